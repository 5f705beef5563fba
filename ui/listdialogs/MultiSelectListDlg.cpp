/*
 * Shows the caller's items in a multiple-selection list and reports the chosen ones.
 * m_selectedTexts serves both ways: OnInitDialog selects the rows it names, and OnOK empties it
 * and refills it from the selected rows.
 */
#include "ui/listdialogs/MultiSelectListDlg.h"

#include "resources/text_dialogs.h"
#include "text/TextTransform.h"
#include "ui/listdialogs/ListDialogFilling.h"
#include "ui/controls/gui/ListCtrlHelper.h"

#include <vector>

BEGIN_MESSAGE_MAP(CMultiSelectListDlg, CMyDialog)
ON_BN_CLICKED(IDC_SELECT_ALL, &CMultiSelectListDlg::OnSelectAll)
END_MESSAGE_MAP()

CMultiSelectListDlg::CMultiSelectListDlg(UINT nIDTemplate, CWnd* pParent) : CMyDialog(nIDTemplate, pParent) {}

void CMultiSelectListDlg::DoDataExchange(CDataExchange* pDX)
{
    CMyDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_MULTI_LIST, m_list);
}

BOOL CMultiSelectListDlg::OnInitDialog()
{
    CMyDialog::OnInitDialog();
    FillSelectionList(m_list, m_items, m_itemValues, m_bTextsOnly);
    CListCtrlHelper helper(&m_list, nullptr);
    BOOL bCurrentSet = FALSE;
    for (int i = 0; i < m_selectedTexts.GetSize(); ++i) {
        // A list without its own store has only the system's search, which matches the beginning.
        const int row = m_list.m_bOwnStore ? m_list.FindStringExact(-1, m_selectedTexts[i])
                                           : m_list.CListBox::FindString(-1, m_selectedTexts[i]);
        // A text that is not in the list is skipped without notice.
        if (row < 0) continue;
        helper.Select(row);
        if (!bCurrentSet) {
            // The caret goes to the first entry of m_selectedTexts that was found, which need not
            // be the topmost selected row.
            m_list.SetCaretIndex(row);
            bCurrentSet = TRUE;
        }
    }
    GotoDlgCtrl(&m_list);
    if (GetDlgItem(IDC_MULTI_PROMPT)) SetDlgItemText(IDC_MULTI_PROMPT, m_strPrompt);
    // FALSE keeps the focus that GotoDlgCtrl gave to the list.
    return FALSE;
}

void CMultiSelectListDlg::OnOK()
{
    m_selectedTexts.RemoveAll();
    m_selectedPositions.RemoveAll();
    std::vector<int> rows;
    CListCtrlHelper(&m_list, nullptr).GetSelectedRows(&rows);
    for (const int row : rows) {
        CString text;
        m_list.GetItemText(row, text);
        if (text.IsEmpty()) continue;
        m_selectedTexts.Add(text);
        // The position is found by looking the text up in m_items, not taken from the row number.
        // Both arrays grow together, so equal indexes belong to the same choice.
        m_selectedPositions.Add(DWORD(FindString(m_items, text, TRUE)));
    }
    CMyDialog::OnOK();
}

void CMultiSelectListDlg::OnSelectAll()
{
    // Row -1 makes the list box select all its rows.
    m_list.SetSel(-1, TRUE);
}
