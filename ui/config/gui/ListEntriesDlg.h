#pragma once
// The editor of a plain list of texts (a record selector's entries, the values always offered for a
// field, the autocompletion terms): add, update and delete entries, move them where the dialog has
// the buttons, and delete them all; duplicates are refused.

#include "ui/controls/gui/MyListBox.h"
#include "ui/dialogs/MyDialog.h"

class CFont;

class CListEntriesDlg : public CMyDialog
{
    DECLARE_DYNAMIC(CListEntriesDlg)
public:
    CListEntriesDlg(UINT nIDTemplate, CWnd* pParent = nullptr);

    CFont* m_pListFont = nullptr;
    // In: the entries shown; out after OK: the rows in list order.
    CStringArray m_entries;
    CString m_strSingular;
    CString m_strPlural;
    // Characters an entry may hold; empty for any.
    CString m_strAllowedChars;
    // An entry equal to another ignoring case is a duplicate; off, only an exactly equal one is.
    BOOL m_bCaseInsensitiveUnique = TRUE;

    CMyListBox m_list;

    void ModifyEntry(int row);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void OnAdd();
    void OnUpdate();
    void OnDelete();
    void OnDeleteAll();
    void OnMoveUp();
    void OnMoveDown();
    void OnSelectionChange();

    DECLARE_MESSAGE_MAP()

private:
    BOOL IsDuplicate(const CString& text) const;
    // Asks for an entry; FALSE when cancelled.
    BOOL PromptEntry(CString& text, const CString& caption, const CString& prompt, LPCTSTR okText);
    void WarnDuplicate(const CString& text);
    int PlaceRow(const CString& text, int row);
    void MoveRow(int step);
    void UpdateButtons();

    BOOL m_bMoveButtons = FALSE;
    CString m_strSingularLower, m_strSingularTitle;
};
