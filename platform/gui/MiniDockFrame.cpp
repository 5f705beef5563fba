/*
 * Runs the floating window around a control bar, from creation to self-deletion. Create makes the
 * pop-up, moves the bar into it and lets FitToBar size both. A press on the caption starts a drag
 * whose state the three mouse handlers share, and the release hands the bar to the dock site.
 * Destruction tells the site to forget the window before the object deletes itself.
 */
#include "platform/gui/MiniDockFrame.h"

#include "platform/gui/Capture.h"
#include "platform/gui/ControlBar.h"
#include "platform/gui/DockSite.h"
#include "platform/gui/PaintDC.h"
#include "platform/gui/SysColors.h"
#include "platform/gui/WindowStyles.h"

BOOL CMiniDockFrameWnd::Create(CWnd* owner, CPoint screenTopLeft)
{
    CString title;
    m_bar.GetWindowText(title);
    // The one by one size only stands in until FitToBar has measured the bar.
    if (!CreateEx(WS_EX_TOOLWINDOW, nullptr, title, WS_POPUP | WS_BORDER, screenTopLeft.x, screenTopLeft.y, 1,
                  1, owner ? owner->m_hWnd : nullptr, nullptr))
        return FALSE;
    m_bar.SetParent(this);
    FitToBar();
    // SW_SHOWNA shows the window without activating it; a hidden bar leaves its window hidden too.
    if (m_bar.GetStyle() & WS_VISIBLE) ShowWindow(SW_SHOWNA);
    return TRUE;
}

void CMiniDockFrameWnd::FitToBar()
{
    const CSize size = m_bar.CalcFixedLayout(FALSE, TRUE);
    CRect window, client;
    GetWindowRect(&window);
    GetClientRect(&client);
    // The border around the client area stays as the window has it.
    const int extraX = window.Width() - client.Width(), extraY = window.Height() - client.Height();
    // A bar of 200 by 30 in a window with a one-pixel border gets 202 by 46: 30 + 14 for the
    // caption + 2.
    MoveWindow(window.left, window.top, size.cx + extraX, size.cy + kCaptionHeight + extraY);
    m_bar.MoveWindow(0, kCaptionHeight, size.cx, size.cy);
}

CRect CMiniDockFrameWnd::GetCaptionRect() const
{
    CRect client;
    GetClientRect(&client);
    client.bottom = client.top + kCaptionHeight;
    return client;
}

void CMiniDockFrameWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect caption = GetCaptionRect();
    dc.FillSolidRect(&caption, GetSysColor(COLOR_ACTIVECAPTION));
    CString title;
    GetWindowText(title);
    caption.DeflateRect(3, 0);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_CAPTIONTEXT));
    dc.DrawText(title, &caption, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
}

void CMiniDockFrameWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (!GetCaptionRect().PtInRect(point)) {
        CWnd::OnLButtonDown(nFlags, point);
        return;
    }
    // The grab point is kept in the window's own coordinates, border included, so that the window's top
    // left follows the pointer at that distance.
    CRect window;
    GetWindowRect(&window);
    ClientToScreen(&point);
    m_grab = CPoint(point.x - window.left, point.y - window.top);
    m_bDragging = TRUE;
    // With the capture, moves and the release still arrive when the pointer leaves the window.
    SetCapture();
}

void CMiniDockFrameWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    if (!m_bDragging) {
        CWnd::OnMouseMove(nFlags, point);
        return;
    }
    // Client coordinates shift with the window being dragged, so the position is worked out on the
    // screen.
    ClientToScreen(&point);
    CRect window;
    GetWindowRect(&window);
    MoveWindow(point.x - m_grab.x, point.y - m_grab.y, window.Width(), window.Height());
}

void CMiniDockFrameWnd::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (!m_bDragging) {
        CWnd::OnLButtonUp(nFlags, point);
        return;
    }
    // The drag is over before the site acts on the bar.
    m_bDragging = FALSE;
    ReleaseCapture();
    ClientToScreen(&point);
    // Docking closes this window later: the site posts it its end.
    m_site.Drop(m_bar, point, m_grab);
}

void CMiniDockFrameWnd::OnDestroy()
{
    m_site.ForgetFloatingFrame(this);
    CWnd::OnDestroy();
}

void CMiniDockFrameWnd::PostNcDestroy()
{
    // Nothing may touch the object after this, and it must come from new.
    delete this;
}
