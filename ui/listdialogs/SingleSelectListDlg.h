#pragma once
// Choosing one entry from a list: the caller fills the items, a prompt and the entry to start on, runs
// the dialog and reads the chosen text after OK. A double click chooses as OK does. Without a prompt
// the list takes the prompt's room.

#include "platform/base/Array.h"
#include "platform/base/String.h"
#include "ui/controls/gui/MyListBox.h"
#include "ui/dialogs/MyDialog.h"

class CSingleSelectListDlg : public CMyDialog
{
public:
    CSingleSelectListDlg(UINT nIDTemplate, CWnd* pParent);

    BOOL OnInitDialog() override;

    CStringArray m_items;
    CDWordArray m_itemValues;
    BOOL m_bTextsOnly = FALSE;
    CString m_strPrompt;
    // The entry selected when the dialog opens (the first entry when empty or not in the list).
    CString m_strInitial;
    // After OK, the selected entry's text; empty when the list had none.
    CString m_strChosen;
    CMyListBox m_list;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnListDoubleClick();

    DECLARE_MESSAGE_MAP()

private:
    // Selects the initial entry when the list holds it, else the first entry.
    void SelectInitialEntry();
};
