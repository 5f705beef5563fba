// Picking one row of an index's records.

#include "ui/entry/SelectFromListDlg.h"

#include "platform/gui/Messages.h"
#include "resources/select_dialogs.h"
#include "store/indexes/RecordIndex.h"

IMPLEMENT_DYNAMIC(CSelectFromListDlg, CMyDialog)

CSelectFromListDlg::CSelectFromListDlg(UINT nIDTemplate, CWnd* pParentWnd)
    : CMyDialog(nIDTemplate, pParentWnd)
{
    m_list.Register(IDC_SELECT_FROM_LIST);
}

BOOL CSelectFromListDlg::OnInitDialog()
{
    if (!m_pIndex || m_pIndex->GetCount() == 0) {
        EndDialog(kNothingToPick);
        return FALSE;
    }
    // The index is set before the base OnInitDialog, because that runs the first DoDataExchange,
    // which reads the row count and selects a row.
    m_list.SetIndex(m_pIndex, m_strListKey);
    m_list.SyncSelection(FALSE);
    CMyDialog::OnInitDialog();
    m_list.SetFocus();
    // FALSE tells the dialog manager to leave the focus on the list, where it was just set.
    return FALSE;
}

void CSelectFromListDlg::DoDataExchange(CDataExchange* pDX)
{
    CMyDialog::DoDataExchange(pDX);
    if (!m_list.GetSafeHwnd()) return;
    if (pDX->m_bSaveAndValidate) {
        m_nRow = m_list.GetCurSel();
        return;
    }
    // With no row chosen yet the first one is shown, but m_nRow stays -1 until the dialog saves.
    ShowRow(m_nRow == -1 && m_list.GetRowCount() > 0 ? 0 : m_nRow);
}

void CSelectFromListDlg::ShowRow(int nRow)
{
    // A row outside the index, such as 7 among 5 records, leaves the current record alone.
    if (m_pIndex && nRow >= 0 && nRow < m_pIndex->GetCount()) m_list.SetCurrentRecord(m_pIndex->GetAt(nRow));
    m_list.SyncSelection(FALSE);
}

BOOL CSelectFromListDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
    if (hdr->idFrom == IDC_SELECT_FROM_LIST && hdr->code == LWN_ACTIVATE) {
        // Posted rather than sent, so that this notification returns to the list before OK is
        // handled.
        PostMessage(WM_COMMAND, IDOK, 0);
        *pResult = 0;
        return TRUE;
    }
    return CMyDialog::OnNotify(wParam, lParam, pResult);
}

int CSelectFromListDlg::GetCurrentRow()
{
    return m_list.GetSafeHwnd() && m_list.GetRowCount() > 0 ? m_list.GetCurSel() : m_nRow;
}

void CSelectFromListDlg::SelectRow(int nRow)
{
    m_nRow = nRow;
    if (m_list.GetSafeHwnd()) ShowRow(nRow);
}

int CSelectFromListDlg::GetSelectedRecord() const
{
    // Reads the stored row and not the list, so it still works once the list window is gone.
    return m_pIndex && m_nRow >= 0 && m_nRow < m_pIndex->GetCount() ? m_pIndex->GetAt(m_nRow) : kNoRecord;
}
