/*
 * Turns scroll bar, key, wheel and drag input into a new scroll position and shifts the window's
 * contents to match. The position has no member of its own: it lives in the two scroll bars, whose
 * ranges UpdateBars sets when the totals or the window's size change. Bars, keys and wheel end in
 * OnScrollBy, which clamps the move and hands it to ScrollToPosition; dragging calls
 * ScrollToPosition directly. A drag starts in BeginDrag, passes through OnDragMove, and leaves by
 * EndDragCapture before OnEndDrag or OnCancelDrag is called.
 */
#include "ui/lists/gui/ScrollWnd.h"

#include "platform/gui/Capture.h"
#include "platform/gui/Cursor.h"
#include "platform/gui/CursorPos.h"
#include "platform/gui/DialogUnits.h"
#include "platform/gui/Keys.h"
#include "platform/gui/MessageMap.h"
#include "platform/gui/PaintDC.h"
#include "platform/gui/SystemMetrics.h"
#include "ui/lists/gui/ListCursors.h"
#include "ui/lists/gui/ListFonts.h"

#include <algorithm>
#include <climits>

IMPLEMENT_DYNAMIC(CScrollWnd, CWnd)

namespace {

constexpr int kTenth = 10;
// The wheel delta Windows reports for one full notch; finer wheels send parts of it.
constexpr int kWheelNotch = 120;
// The desktop's "scroll a page a notch" setting.
constexpr int kWheelPageScroll = -1;

// Raising the upper bound to at least `low` keeps std::clamp defined when a limit comes out
// negative: 5 clamped to 0..-1 gives 0.
int Clamp64(long long value, int low, int high)
{
    return int(std::clamp<long long>(value, low, std::max(low, high)));
}

} // namespace

// --- Sizes and positions ---

void CScrollWnd::SetScrollSizes(int cxTotal, int cyTotal, SIZE sizePage, SIZE sizeLine)
{
    m_cxTotal = cxTotal;
    m_cyTotal = cyTotal;
    // Pages come before lines because a line of 0 is taken from the page just stored: a total of
    // 1000 with nothing given makes a page of 100 and a line of 10.
    m_cxPage = sizePage.cx ? sizePage.cx : cxTotal / kTenth;
    m_cyPage = sizePage.cy ? sizePage.cy : cyTotal / kTenth;
    m_cxLine = sizeLine.cx ? sizeLine.cx : m_cxPage / kTenth;
    m_cyLine = sizeLine.cy ? sizeLine.cy : m_cyPage / kTenth;
    // Without a window the sizes are only stored; a later OnSize applies them to the bars.
    if (!m_hWnd) return;
    UpdateBars();
    Invalidate(TRUE);
}

CPoint CScrollWnd::GetScrollPosition() const
{
    return CPoint(GetScrollPos(SB_HORZ), GetScrollPos(SB_VERT));
}

void CScrollWnd::ScrollToPosition(int x, int y)
{
    const CPoint old = GetScrollPosition();
    x = std::clamp(x, 0, std::max(0, GetScrollLimit(SB_HORZ)));
    y = std::clamp(y, 0, std::max(0, GetScrollLimit(SB_VERT)));
    SetScrollPos(SB_HORZ, x);
    SetScrollPos(SB_VERT, y);
    CRect client;
    GetClientRect(&client);
    const int dx = old.x - x;
    const int dy = old.y - y;
    if (dx == 0 && dy == 0) return;
    // The contents move against the position: going from 100 to 130 gives dx = -30, a shift to the
    // left. A move as long as the client area leaves no pixels to reuse, so everything is painted
    // again.
    if (std::abs(dx) < client.Width() && std::abs(dy) < client.Height())
        ScrollWindow(dx, dy);
    else
        Invalidate(TRUE);
}

BOOL CScrollWnd::IsBarUsable(int nBar) const
{
    return (GetStyle() & (nBar == SB_VERT ? WS_VSCROLL : WS_HSCROLL)) != 0;
}

BOOL CScrollWnd::OnScrollBy(CSize sizeScroll)
{
    const CPoint old = GetScrollPosition();
    // Added in 64 bits, since a large step on top of the position could overflow an int. An axis
    // without a bar keeps its position.
    const int x = IsBarUsable(SB_HORZ)
                      ? Clamp64(static_cast<long long>(old.x) + sizeScroll.cx, 0, GetScrollLimit(SB_HORZ))
                      : old.x;
    const int y = IsBarUsable(SB_VERT)
                      ? Clamp64(static_cast<long long>(old.y) + sizeScroll.cy, 0, GetScrollLimit(SB_VERT))
                      : old.y;
    if (x == old.x && y == old.y) return FALSE;
    ScrollToPosition(x, y);
    // Paints the uncovered strip at once, so the drawing keeps up with a held key or a tracked
    // thumb.
    UpdateWindow();
    return TRUE;
}

void CScrollWnd::UpdateBars()
{
    // Showing or hiding a bar resizes the client area, which comes back here through OnSize; the
    // flag stops that nested call.
    if (m_bInUpdateBars || !m_hWnd) return;
    m_bInUpdateBars = TRUE;
    const int barWidth = GetSystemMetrics(SM_CXVSCROLL);
    const int barHeight = GetSystemMetrics(SM_CYHSCROLL);
    CRect client;
    GetClientRect(&client);
    const DWORD style = GetStyle();
    // The client area as it would be without bars.
    const int width = client.Width() + (style & WS_VSCROLL ? barWidth : 0);
    const int height = client.Height() + (style & WS_HSCROLL ? barHeight : 0);
    bool horizontal = m_cxTotal > width;
    bool vertical = m_cyTotal > height;
    // One bar takes room from the other axis and may make the second necessary. With a 500 x 400
    // drawing, a 500 x 300 area and bars of 17, the height needs a bar, which leaves 483 of the
    // width, so both are shown.
    if (vertical && !horizontal) horizontal = m_cxTotal > width - barWidth;
    if (horizontal && !vertical) vertical = m_cyTotal > height - barHeight;
    // A window no larger than the bars themselves gets none.
    if (width <= barWidth || height <= barHeight) horizontal = vertical = false;

    const CPoint position = GetScrollPosition();
    ShowScrollBar(SB_HORZ, horizontal);
    ShowScrollBar(SB_VERT, vertical);
    const int pageX = width - (vertical ? barWidth : 0);
    const int pageY = height - (horizontal ? barHeight : 0);
    // With a maximum of total - 1 and the visible size as page, the bar's last position is total -
    // page: 500 wide with 483 visible scrolls to 17 at most. An axis without a bar gets an empty
    // range, which returns its position to 0.
    SCROLLINFO info{sizeof(SCROLLINFO),
                    SIF_RANGE | SIF_PAGE,
                    0,
                    horizontal ? m_cxTotal - 1 : 0,
                    UINT(horizontal ? pageX : 0),
                    0,
                    0};
    SetScrollInfo(SB_HORZ, &info);
    info.nMax = vertical ? m_cyTotal - 1 : 0;
    info.nPage = UINT(vertical ? pageY : 0);
    SetScrollInfo(SB_VERT, &info);
    m_bInUpdateBars = FALSE;
    // The bars kept the old positions within their new ranges; a position that had to move leaves the
    // drawing to be painted again.
    if (GetScrollPosition() != position) Invalidate(TRUE);
}

// --- Dragging and cursors ---

UINT CScrollWnd::ModifierFlags()
{
    // A negative key state means the key is down. The result uses the same MK_ bits as mouse
    // messages, so GetCursorAt and CanScrollDrag can be given either.
    return (GetKeyState(VK_SHIFT) < 0 ? MK_SHIFT : 0) | (GetKeyState(VK_CONTROL) < 0 ? MK_CONTROL : 0);
}

void CScrollWnd::BeginDrag(UINT nFlags, int x, int y, int nMode, const CRect& rectClip)
{
    if (nMode == 0) return;
    SetCapture();
    // The drag state is complete before UpdateCursor, which picks the dragging cursor by this
    // flag, and before OnBeginDrag, where a subclass may read it.
    m_bDragging = TRUE;
    m_ptDragStart = m_ptDragLast = CPoint(x, y);
    m_nDragMode = nMode;
    UpdateCursor();
    if (!rectClip.IsRectEmpty()) {
        // ClipCursor works in screen coordinates, so a copy of the client rectangle is converted.
        CRect screen(rectClip);
        ClientToScreen(&screen);
        ::ClipCursor(&screen);
    }
    OnBeginDrag(nFlags, x, y);
}

void CScrollWnd::UpdateCursor()
{
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    const UINT cursor = m_bDragging ? IDC_DRAGGING : GetCursorAt(point.x, point.y, ModifierFlags());
    ::SetCursor(cursor ? LoadListCursor(cursor) : LoadCursor(nullptr, IDC_ARROW));
}

void CScrollWnd::EndDragCapture()
{
    ::ReleaseCapture();
    // Cleared before UpdateCursor so that the cursor is chosen by position again. The end and
    // cancel hooks run after this and already find the drag over.
    m_bDragging = FALSE;
    ::ClipCursor(nullptr);
    UpdateCursor();
}

void CScrollWnd::OnPrepareDC(CDC* pDC)
{
    pDC->SetMapMode(MM_TEXT);
}

UINT CScrollWnd::GetCursorAt(int x, int y, UINT nFlags)
{
    return CanScrollDrag(x, y, nFlags) ? IDC_CAN_DRAG : 0;
}

// The position and keys are ignored here: a drag can start anywhere as soon as the drawing exceeds
// the client area on one axis.
BOOL CScrollWnd::CanScrollDrag(int, int, UINT)
{
    CRect client;
    GetClientRect(&client);
    return client.Width() < m_cxTotal || client.Height() < m_cyTotal;
}

void CScrollWnd::OnBeginDrag(UINT, int, int) {}

void CScrollWnd::OnDragMove(UINT, int x, int y, int lastX, int lastY)
{
    if (m_nDragMode != kScrollDragMode) return;
    CRect client;
    GetClientRect(&client);
    const CPoint position = GetScrollPosition();
    // The drawing follows the pointer: at position 100, a pointer going from 50 to 40 gives 110.
    // The upper bound is 0 on an axis where the drawing fits.
    const int newX = std::clamp(position.x + lastX - x, 0, std::max(0, m_cxTotal - client.Width()));
    const int newY = std::clamp(position.y + lastY - y, 0, std::max(0, m_cyTotal - client.Height()));
    ScrollToPosition(newX, newY);
    UpdateWindow();
}

void CScrollWnd::OnEndDrag(UINT, int, int) {}

void CScrollWnd::OnCancelDrag() {}

// --- Messages ---

BOOL CScrollWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // A plain border is exchanged for the sunken client edge before the window exists.
    if (cs.style & WS_BORDER) {
        cs.style &= ~LONG(WS_BORDER);
        cs.dwExStyle |= WS_EX_CLIENTEDGE;
    }
    return CWnd::PreCreateWindow(cs);
}

BOOL CScrollWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    switch (message) {
    // Asks a surrounding dialog to leave the arrow keys to this window instead of moving the focus
    // with them.
    case WM_GETDLGCODE:
        *pResult = DLGC_WANTARROWS;
        return TRUE;
    case WM_SETCURSOR:
        // Outside the client area, as over the scroll bars, the default handling sets the cursor.
        if (LOWORD(DWORD(lParam)) != HTCLIENT) break;
        UpdateCursor();
        *pResult = TRUE;
        return TRUE;
    // The system ends the drag here, for instance when a modal dialog opens, so subclasses get
    // OnCancelDrag and not OnEndDrag.
    case WM_CANCELMODE:
        if (!m_bDragging) break;
        EndDragCapture();
        OnCancelDrag();
        *pResult = 0;
        return TRUE;
    default:
        break;
    }
    return CWnd::OnWndMsg(message, wParam, lParam, pResult);
}

void CScrollWnd::OnPaint()
{
    CPaintDC dc(this);
    OnPrepareDC(&dc);
    OnDraw(&dc);
}

void CScrollWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    UpdateBars();
}

void CScrollWnd::OnScroll(int nBar, UINT nSBCode)
{
    const int line = nBar == SB_VERT ? m_cyLine : m_cxLine;
    const int page = nBar == SB_VERT ? m_cyPage : m_cxPage;
    const int position = nBar == SB_VERT ? GetScrollPosition().y : GetScrollPosition().x;
    long long target = position;
    switch (nSBCode) {
    case SB_LINEUP:
        target -= line;
        break;
    case SB_LINEDOWN:
        target += line;
        break;
    case SB_PAGEUP:
        target -= page;
        break;
    case SB_PAGEDOWN:
        target += page;
        break;
    case SB_THUMBTRACK: {
        // The scroll message carries only 16 bits of the thumb position; asking the bar gives all
        // 32, which drawings over 65535 pixels need.
        SCROLLINFO info{sizeof(SCROLLINFO), SIF_TRACKPOS, 0, 0, 0, 0, 0};
        if (GetScrollInfo(nBar, &info, SIF_TRACKPOS)) target = info.nTrackPos;
        break;
    }
    case SB_TOP:
        target = 0;
        break;
    case SB_BOTTOM:
        target = INT_MAX;
        break;
    default:
        return;
    }
    // Bounded so that the step fits an int even for SB_BOTTOM, whose target is INT_MAX; OnScrollBy
    // then cuts it to the real limit.
    const int delta = int(std::clamp<long long>(target - position, INT_MIN / 2, INT_MAX / 2));
    OnScrollBy(nBar == SB_VERT ? CSize(0, delta) : CSize(delta, 0));
}

void CScrollWnd::OnHScroll(UINT nSBCode, UINT, CScrollBar*)
{
    OnScroll(SB_HORZ, nSBCode);
}

void CScrollWnd::OnVScroll(UINT nSBCode, UINT, CScrollBar*)
{
    OnScroll(SB_VERT, nSBCode);
}

void CScrollWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Shift turns the page, Home and End keys to the horizontal axis; the arrow keys have their
    // own.
    const int pageBar = GetKeyState(VK_SHIFT) < 0 ? SB_HORZ : SB_VERT;
    switch (nChar) {
    case VK_LEFT:
        OnScroll(SB_HORZ, SB_LINEUP);
        break;
    case VK_RIGHT:
        OnScroll(SB_HORZ, SB_LINEDOWN);
        break;
    case VK_UP:
        OnScroll(SB_VERT, SB_LINEUP);
        break;
    case VK_DOWN:
        OnScroll(SB_VERT, SB_LINEDOWN);
        break;
    case VK_PRIOR:
        OnScroll(pageBar, SB_PAGEUP);
        break;
    case VK_NEXT:
        OnScroll(pageBar, SB_PAGEDOWN);
        break;
    case VK_HOME:
        OnScroll(pageBar, SB_TOP);
        break;
    case VK_END:
        OnScroll(pageBar, SB_BOTTOM);
        break;
    default:
        CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
        break;
    }
}

BOOL CScrollWnd::OnMouseWheel(UINT nFlags, short zDelta, CPoint)
{
    if (nFlags & (MK_SHIFT | MK_CONTROL)) return FALSE;
    // The wheel moves the vertical axis, or the horizontal one when there is no vertical bar.
    const bool vertical = IsBarUsable(SB_VERT);
    if (!vertical && !IsBarUsable(SB_HORZ)) return FALSE;
    const int page = vertical ? m_cyPage : m_cxPage;
    const int line = vertical ? m_cyLine : m_cxLine;
    const int lines = GetWheelScrollLines();
    // Rolling away from the user is a positive delta and moves up: 120 at 3 lines of 20 pixels
    // gives -60. A single message never moves more than a page.
    int move = 0;
    if (lines == kWheelPageScroll)
        move = zDelta > 0 ? -page : page;
    else
        move = std::clamp(MulDiv(-zDelta, lines, kWheelNotch) * line, -page, page);
    OnScrollBy(vertical ? CSize(0, move) : CSize(move, 0));
    return TRUE;
}

void CScrollWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (m_bDragging) {
        CWnd::OnLButtonDown(nFlags, point);
        return;
    }
    // Clicking takes the focus even when no drag can start, so that the keys scroll this window
    // afterwards.
    SetFocus();
    if (!CanScrollDrag(point.x, point.y, nFlags)) {
        CWnd::OnLButtonDown(nFlags, point);
        return;
    }
    CRect client;
    GetClientRect(&client);
    BeginDrag(nFlags, point.x, point.y, kScrollDragMode, client);
}

void CScrollWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    if (!m_bDragging) {
        CWnd::OnMouseMove(nFlags, point);
        return;
    }
    OnDragMove(nFlags, point.x, point.y, m_ptDragLast.x, m_ptDragLast.y);
    // Updated after the hook, so each OnDragMove gets the step since the previous move, not since
    // the start.
    m_ptDragLast = point;
}

void CScrollWnd::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (!m_bDragging) {
        CWnd::OnLButtonUp(nFlags, point);
        return;
    }
    EndDragCapture();
    OnEndDrag(nFlags, point.x, point.y);
}
