#pragma once
// CTerminologyDlg: the user changes the program's words. It lists every editable term with its value,
// shows its default and a comment, and lets the user set a value, reset one term or all of them, and
// choose whether the terms are saved with the database. It works on its own copies: the caller fills
// the arrays, runs the dialog and after OK reads the values and the flag.

#include "platform/base/Array.h"
#include "platform/base/String.h"
#include "text/NamedStringMap.h"
#include "ui/controls/gui/MyButton.h"
#include "ui/controls/gui/MyEdit.h"
#include "ui/controls/gui/MyListBox.h"
#include "ui/dialogs/MyDialog.h"
#include "ui/dialogs/MyStatic.h"

class CTerminologyDlg : public CMyDialog
{
public:
    explicit CTerminologyDlg(CWnd* pParent = nullptr);

    // Index i is term i in every array; all five are of one length.
    CStringArray m_keys;
    CStringArray m_labels;
    CStringArray m_comments;
    CStringArray m_values;
    // Set for a term whose value is typed in Title Case (the table derives its other case forms).
    CArray<int, int> m_caseForms;
    // Term key to its default value.
    CNamedStringMap m_defaults;
    int m_bSaveWithDatabase = FALSE;

    // The default of the key, or the key itself when it has none.
    CString GetDefault(const CString& key) const;

    CMyListBox m_list;
    CMyStatic m_name, m_default, m_comment;
    CMyEdit m_value;
    CMyButton m_resetTerm, m_resetAll;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    // Fills the list with every term's row and selects the given row.
    void Refill(int nRow);
    // The selected term's value becomes the text, its row follows, and with bToEdit the edit too.
    void SetValue(const CString& text, BOOL bToEdit);
    CString RowText(int nTerm) const;
    int SelectedTerm() const;

    void OnSelChange();
    void OnValueChange();
    void OnResetTerm();
    void OnResetAll();

    // Greater than 0 while the dialog updates its own controls; their notifications are ignored.
    int m_nBusy = 0;

    DECLARE_MESSAGE_MAP()
};
