/*
 * Lays the view out from m_sizePending: OnSize stores the size and tries at once, and a try that
 * fails keeps it for the WM_LAYOUTVIEWNOW posted by DoDataExchange. LayOutPending passes one
 * rectangle to PlaceStatusBar, which shortens it, and then to PlaceContent. The pane fields must
 * be set before the first exchange, because that is when CreateStatusBar reads them.
 */
#include "ui/views/StatusFormView.h"

#include "platform/gui/DC.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/PaintDC.h"
#include "ui/views/EditReadOnlyCmdUI.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CStatusFormView, CFormView)

BEGIN_MESSAGE_MAP(CStatusFormView, CFormView)
ON_MESSAGE(WM_IDLEUPDATECMDUI, &CStatusFormView::OnIdleUpdateCmdUI)
ON_MESSAGE(WM_LAYOUTVIEWNOW, &CStatusFormView::OnLayoutViewNow)
END_MESSAGE_MAP()

namespace {

// Room beside a label's text in its pane, and above and below the tallest label.
constexpr int kLabelPaneMargin = 4;
constexpr int kLabelBarMargin = 6;

} // namespace

CStatusFormView::CStatusFormView(UINT nIDTemplate) : CFormView(nIDTemplate) {}

void CStatusFormView::SetStatusText(LPCTSTR lpszText)
{
    if (!m_wndStatusBar.m_hWnd) return;
    // The free pane follows the labelled ones: three labels take panes 0 to 2 and the free text
    // goes to 3.
    const int pane = m_wndStatusBar.IsSimple() ? SB_SIMPLEID : m_nPanes;
    m_wndStatusBar.SetText(lpszText, pane, SBT_NOBORDERS);
}

void CStatusFormView::SetPaneText(UINT nPaneId, LPCTSTR lpszText)
{
    if (!m_wndStatusBar.m_hWnd) return;
    // The clamp keeps the loop within m_nPaneIds.
    const int panes = std::clamp(m_nPanes, 0, kMaxLabelledPanes);
    for (int i = 0; i < panes; ++i) {
        if (m_nPaneIds[i] == nPaneId) {
            m_wndStatusBar.SetText(lpszText, i, 0);
            return;
        }
    }
}

BOOL CStatusFormView::PlaceStatusBar(CRect& rc)
{
    if (!m_bStatusBar) return TRUE;
    if (!m_wndStatusBar.m_hWnd) return FALSE;
    const int height = m_wndStatusBar.GetBarHeight();
    m_wndStatusBar.MoveWindow(rc.left, rc.bottom - height, rc.Width(), height, FALSE);
    m_wndStatusBar.Invalidate();
    rc.bottom -= height;
    return TRUE;
}

BOOL CStatusFormView::PlaceContent(CRect&)
{
    return TRUE;
}

void CStatusFormView::CreateStatusBar()
{
    // After a failure the bar has no window, so the next exchange tries again.
    if (!m_wndStatusBar.Create(WS_CHILD | WS_VISIBLE, CRect(), this, kStatusBarId)) return;
    const int panes = std::clamp(m_nPanes, 0, kMaxLabelledPanes);
    if (panes == 0) {
        m_wndStatusBar.SetSimple(TRUE);
        return;
    }
    CClientDC dc(&m_wndStatusBar);
    if (!dc.GetSafeHdc()) {
        m_wndStatusBar.SetSimple(TRUE);
        return;
    }
    // Labels are measured in the bar's own font, otherwise the pane widths would not fit the text.
    // They are only measured here; SetPaneText fills the panes.
    if (CFont* font = m_wndStatusBar.GetFont())
        dc.SelectObject(font);
    else
        dc.SelectStockObject(DEFAULT_GUI_FONT);
    int edges[kMaxLabelledPanes + 1] = {};
    int right = 0;
    int tallest = 0;
    for (int i = 0; i < panes; ++i) {
        CString label;
        label.LoadString(m_nPaneIds[i]);
        const CSize extent = dc.GetTextExtent(label);
        // Edges are running totals: labels 40 and 60 wide give 44 and 108, followed by -1 for the
        // free pane.
        right += extent.cx + kLabelPaneMargin;
        edges[i] = right;
        tallest = std::max<int>(tallest, extent.cy);
    }
    // An edge of -1 stretches the last pane to the right end of the bar.
    edges[panes] = -1;
    m_wndStatusBar.SetParts(panes + 1, edges);
    m_wndStatusBar.SetSimple(FALSE);
    m_wndStatusBar.SetMinHeight(tallest + kLabelBarMargin);
}

void CStatusFormView::DoDataExchange(CDataExchange* pDX)
{
    CFormView::DoDataExchange(pDX);
    if (m_bStatusBar && !m_wndStatusBar.m_hWnd) CreateStatusBar();
    // Posted rather than sent, so the layout runs after the current exchange has returned.
    PostMessage(WM_LAYOUTVIEWNOW);
}

void CStatusFormView::OnSize(UINT nType, int cx, int cy)
{
    CFormView::OnSize(nType, cx, cy);
    m_sizePending = CSize(cx, cy);
    LayOutPending();
}

BOOL CStatusFormView::LayOutPending()
{
    // A zero size stands for nothing pending, which also skips a view sized to nothing.
    if (m_sizePending.cx <= 0 || m_sizePending.cy <= 0) return FALSE;
    CRect rc(0, 0, m_sizePending.cx, m_sizePending.cy);
    if (!PlaceStatusBar(rc) || !PlaceContent(rc)) return FALSE;
    m_sizePending = CSize(0, 0);
    return TRUE;
}

LRESULT CStatusFormView::OnLayoutViewNow(WPARAM, LPARAM)
{
    // The views are updated only after a real layout. An exchange during that update may post this
    // message again, but the size is cleared by then, so the cycle ends.
    if (LayOutPending() && m_pDocument) m_pDocument->UpdateAllViews(nullptr, 0, nullptr);
    return 0;
}

LRESULT CStatusFormView::OnIdleUpdateCmdUI(WPARAM, LPARAM)
{
    CEditReadOnlyCmdUI state;
    UpdateDialogControls(this, TRUE, state);
    return 0;
}
