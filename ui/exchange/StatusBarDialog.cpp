#include "ui/exchange/StatusBarDialog.h"

#include "persist/ValueRestorer.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/SystemParameters.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CStatusBarDialog, CMyDialog)

BEGIN_MESSAGE_MAP(CStatusBarDialog, CMyDialog)
ON_MESSAGE(WM_IDLEUPDATECMDUI, &CStatusBarDialog::OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

CStatusBarDialog::CStatusBarDialog(UINT nIDTemplate, CWnd* pParentWnd, const UINT* lpIndicators,
                                   int nIndicatorCount)
    : CMyDialog(nIDTemplate, pParentWnd)
{
    if (lpIndicators && nIndicatorCount > 0) {
        m_indicators.assign(lpIndicators, lpIndicators + nIndicatorCount);
        m_nIndicatorCount = nIndicatorCount;
    }
}

CStatusBarDialog::~CStatusBarDialog()
{
    m_wndStatusBar.DestroyWindow();
    if (m_hWnd) DestroyWindow();
}

void CStatusBarDialog::DoDataExchange(CDataExchange* pDX)
{
    CMyDialog::DoDataExchange(pDX);
    if (pDX->m_bSaveAndValidate) return;
    GetClientRect(&m_rcFree);
    if (m_wndStatusBar.m_hWnd) return;
    m_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR);
    if (m_nIndicatorCount > 0) {
        m_wndStatusBar.SetIndicators(m_indicators.data(), m_nIndicatorCount);
        m_wndStatusBar.SetPaneInfo(0, m_indicators[0], SBPS_STRETCH, 0);
    }
}

BOOL CStatusBarDialog::OnInitDialog()
{
    const BOOL result = CMyDialog::OnInitDialog();
    const CRect area = GetWorkArea();
    m_minMaxInfo.ptMinTrackSize.x = std::max<LONG>(m_sizeInitial.cx, area.Width() * 2 / 3);
    m_minMaxInfo.ptMinTrackSize.y = std::max<LONG>(m_sizeInitial.cy, area.Height() * 2 / 3);
    // A dialog bigger than the work area keeps its first size as it may grow, too.
    m_minMaxInfo.ptMaxTrackSize.x = std::max(m_minMaxInfo.ptMaxTrackSize.x, m_minMaxInfo.ptMinTrackSize.x);
    m_minMaxInfo.ptMaxTrackSize.y = std::max(m_minMaxInfo.ptMaxTrackSize.y, m_minMaxInfo.ptMinTrackSize.y);
    m_bUseMinMaxInfo = TRUE;
    ApplyMinMaxInfo();
    m_bReady = TRUE;
    return result;
}

void CStatusBarDialog::OnSize(UINT nType, int cx, int cy)
{
    if (!m_bReady || m_nSizeGuard > 0) return;
    const CValueRestorer guard(m_nSizeGuard); // a handler may throw
    ++m_nSizeGuard;
    CMyDialog::OnSize(nType, cx, cy);
    LayoutBars();
    Invalidate(TRUE);
}

void CStatusBarDialog::LayoutBars()
{
    if (m_nLayoutBarsGuard > 0) return;
    const CValueRestorer guard(m_nLayoutBarsGuard);
    ++m_nLayoutBarsGuard;
    RepositionBars(AFX_IDW_CONTROLBAR_FIRST, AFX_IDW_CONTROLBAR_LAST, 0, reposQuery, &m_rcFree);
    RepositionBars(AFX_IDW_CONTROLBAR_FIRST, AFX_IDW_CONTROLBAR_LAST, 0, reposDefault, nullptr, nullptr,
                   TRUE);
    LayoutControls();
}

void CStatusBarDialog::LayoutControls() {}

void CStatusBarDialog::UpdateControls()
{
    UpdateDialogControls(this, FALSE);
}

LRESULT CStatusBarDialog::OnIdleUpdateCmdUI(WPARAM, LPARAM)
{
    SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
    UpdateControls();
    return 0;
}

void CStatusBarDialog::SetStatusText(LPCTSTR lpszText)
{
    if (m_wndStatusBar.m_hWnd) m_wndStatusBar.SetPaneText(0, lpszText, TRUE);
}
