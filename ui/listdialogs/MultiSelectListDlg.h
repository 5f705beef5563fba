#pragma once
// Choosing any number of entries from a list: the caller fills the items (and their values), the
// entries to show selected and a prompt, runs the dialog and reads what was chosen after OK.

#include "platform/base/Array.h"
#include "platform/base/String.h"
#include "ui/controls/gui/MyListBox.h"
#include "ui/dialogs/MyDialog.h"

class CMultiSelectListDlg : public CMyDialog
{
public:
    CMultiSelectListDlg(UINT nIDTemplate, CWnd* pParent);

    BOOL OnInitDialog() override;

    CStringArray m_items;
    // Handed to the list with the items (unless m_bTextsOnly).
    CDWordArray m_itemValues;
    // Before the dialog runs, the entries to show selected; after OK, the entries chosen in list order.
    CStringArray m_selectedTexts;
    // After OK, each chosen text's position in m_items.
    CDWordArray m_selectedPositions;
    // The list is filled with the texts alone and keeps no item store of its own.
    BOOL m_bTextsOnly = FALSE;
    // Shown above the list when the template has a place for it.
    CString m_strPrompt;
    CMyListBox m_list;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnSelectAll();

    DECLARE_MESSAGE_MAP()
};
