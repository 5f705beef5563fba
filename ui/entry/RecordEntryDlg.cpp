/*
 * Passes a dialog's idle and paint events on to the selectors in m_selectors, after the base's own
 * idle work.
 */
#include "ui/entry/RecordEntryDlg.h"

#include "platform/gui/PaintDC.h"

IMPLEMENT_DYNAMIC(CRecordDlg, CMyDialog)

CRecordDlg::CRecordDlg(UINT nIDTemplate, CWnd* pParentWnd) : CMyDialog(nIDTemplate, pParentWnd) {}

void CRecordDlg::UpdateControlsOnIdle()
{
    CMyDialog::UpdateControlsOnIdle();
    RefreshSelectors(m_selectors);
}

void CRecordDlg::OnPaint()
{
    CPaintDC dc(this);
    PaintSelectors(m_selectors, &dc);
}
