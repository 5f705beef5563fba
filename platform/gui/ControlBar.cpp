/*
 * Lays a bar out inside its parent, draws its face, edges and gripper, and follows a drag by the
 * gripper. Layout comes through WM_SIZEPARENT: the handler reads the free room from
 * AFX_SIZEPARENTPARAMS, takes a strip for the bar and writes back what remains, so bars asked
 * earlier get the outer strips. Painting and hit-testing both use GetGripperRect, so the gripper
 * drawn is the one that can be pressed. A drag lasts from OnLButtonDown to OnLButtonUp under mouse
 * capture, after which the dock site receives the bar.
 */
#include "platform/gui/ControlBar.h"

#include "platform/gui/Capture.h"
#include "platform/gui/Cursor.h"
#include "platform/gui/DC.h"
#include "platform/gui/DockSite.h"
#include "platform/gui/SysColors.h"

#include <algorithm>
#include <cstdlib>

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

BEGIN_MESSAGE_MAP(CControlBar, CWnd)
ON_MESSAGE(WM_SIZEPARENT, &CControlBar::OnSizeParent)
END_MESSAGE_MAP()

namespace {

// The class name of the bars' windows: a window of the program's own, which the bar paints.
constexpr LPCTSTR kControlBarClass = "AfxControlBar";

// An edge is an etched line: a shadow line and a highlight line.
constexpr int kEdge = 2;
// The gripper: two raised lines of three pixels across, side by side, with room around them.
constexpr int kGripperSize = 8;
constexpr int kGripperInset = 3;

struct CEdgeSide
{
    DWORD style;
    UINT flag;
};
constexpr CEdgeSide kEdgeSides[] = {
    {CBRS_BORDER_LEFT, BF_LEFT},
    {CBRS_BORDER_TOP, BF_TOP},
    {CBRS_BORDER_RIGHT, BF_RIGHT},
    {CBRS_BORDER_BOTTOM, BF_BOTTOM},
};

} // namespace

BOOL CControlBar::CreateBar(CWnd* pParentWnd, DWORD dwStyle, const RECT& rect, UINT nID)
{
    // Stored before Create, so that messages arriving while the window is being made already find
    // the bar's style.
    m_dwStyle = dwStyle & CBRS_ALL;
    return Create(kControlBarClass, nullptr, (dwStyle & ~CBRS_ALL) | WS_CHILD, rect, pParentWnd, nID);
}

void CControlBar::CalcInsideRect(CRect& rect) const
{
    if (m_dwStyle & CBRS_BORDER_LEFT) rect.left += kEdge;
    if (m_dwStyle & CBRS_BORDER_TOP) rect.top += kEdge;
    if (m_dwStyle & CBRS_BORDER_RIGHT) rect.right -= kEdge;
    if (m_dwStyle & CBRS_BORDER_BOTTOM) rect.bottom -= kEdge;
    rect.left += m_cxLeftBorder;
    rect.top += m_cyTopBorder;
    rect.right -= m_cxRightBorder;
    rect.bottom -= m_cyBottomBorder;
}

void CControlBar::DrawBorders(CDC* pDC, CRect& rect) const
{
    pDC->FillSolidRect(&rect, GetSysColor(COLOR_BTNFACE));
    for (const CEdgeSide& side : kEdgeSides) {
        // BF_ADJUST shrinks rect after each edge, so the next edge is drawn inside the ones before
        // it.
        if (m_dwStyle & side.style) pDC->DrawEdge(&rect, EDGE_ETCHED, side.flag | BF_ADJUST);
    }
    // The gripper is placed from the client area, not from rect, and rect is not shortened by it;
    // a caller that lays out contents adds GetGripperSize itself.
    const CRect gripper = GetGripperRect();
    if (gripper.IsRectEmpty()) return;
    for (int line = 0; line < 2; ++line) {
        CRect bar = gripper;
        if (IsHorizontal()) {
            // Of the 8 pixels, the first line covers offsets 1 to 3 and the second 4 to 6, which
            // leaves one free pixel on either side.
            bar.left += 1 + 3 * line;
            bar.right = bar.left + 3;
            bar.DeflateRect(0, kGripperInset);
        } else {
            bar.top += 1 + 3 * line;
            bar.bottom = bar.top + 3;
            bar.DeflateRect(kGripperInset, 0);
        }
        pDC->DrawEdge(&bar, BDR_RAISEDINNER, BF_RECT);
    }
}

int CControlBar::GetGripperSize() const
{
    return m_dwDockStyle && !m_bFloating ? kGripperSize : 0;
}

CRect CControlBar::GetGripperRect() const
{
    // Without a window there is no client area to measure, and the empty rectangle also makes
    // every PtInRect test on it fail.
    if (!GetGripperSize() || !m_hWnd) return CRect();
    CRect rect;
    GetClientRect(&rect);
    CalcInsideRect(rect);
    if (IsHorizontal())
        rect.right = rect.left + kGripperSize;
    else
        rect.bottom = rect.top + kGripperSize;
    return rect;
}

void CControlBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (!m_pDockSite || !GetGripperRect().PtInRect(point)) {
        CWnd::OnLButtonDown(nFlags, point);
        return;
    }
    m_bDragging = TRUE;
    m_dragStart = point;
    SetCapture();
}

void CControlBar::OnMouseMove(UINT nFlags, CPoint point)
{
    // Testing m_bDragging first keeps the move cursor while the pointer is off the gripper during
    // a drag.
    if (m_bDragging || GetGripperRect().PtInRect(point)) ::SetCursor(LoadThemeCursor(ThemeCursor::SizeAll));
    CWnd::OnMouseMove(nFlags, point);
}

void CControlBar::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (!m_bDragging) {
        CWnd::OnLButtonUp(nFlags, point);
        return;
    }
    m_bDragging = FALSE;
    ReleaseCapture();
    // A click on the gripper leaves the bar where it is.
    if (std::abs(point.x - m_dragStart.x) < kGripperSize && std::abs(point.y - m_dragStart.y) < kGripperSize)
        return;
    // Reached once the pointer has moved 8 pixels or more along either axis. The drop point goes
    // to the site in screen coordinates, the grab point still in the bar's client coordinates.
    ClientToScreen(&point);
    if (m_pDockSite) m_pDockSite->Drop(*this, point, m_dragStart);
}

LRESULT CControlBar::OnSizeParent(WPARAM, LPARAM lParam)
{
    auto* layout = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
    // A hidden bar takes no room, so the bars after it close the gap.
    if (!layout || !(GetStyle() & WS_VISIBLE)) return 0;

    CRect room(layout->rect);
    const BOOL bHorz = (m_dwStyle & CBRS_ORIENT_HORZ) != 0;
    const CSize size = CalcFixedLayout(layout->bStretch, bHorz);
    // The bar takes its thickness from its side of the room, never more than there is.
    const int cx = std::clamp<int>(size.cx, 0, std::max(0, room.Width()));
    // In a room 400 by 300, a stretched top bar asking for 32767 by 20 gets 400 by 20, and the
    // room left starts at y = 20.
    const int cy = std::clamp<int>(size.cy, 0, std::max(0, room.Height()));
    CRect bar = room;
    if (m_dwStyle & CBRS_ALIGN_TOP) {
        bar.SetRect(room.left, room.top, room.left + cx, room.top + cy);
        room.top += cy;
    } else if (m_dwStyle & CBRS_ALIGN_BOTTOM) {
        bar.SetRect(room.left, room.bottom - cy, room.left + cx, room.bottom);
        room.bottom -= cy;
    } else if (m_dwStyle & CBRS_ALIGN_LEFT) {
        bar.SetRect(room.left, room.top, room.left + cx, room.top + cy);
        room.left += cx;
    } else if (m_dwStyle & CBRS_ALIGN_RIGHT) {
        bar.SetRect(room.right - cx, room.top, room.right, room.top + cy);
        room.right -= cx;
    } else {
        return 0;
    }
    layout->rect = room;
    // A query only reports the room that would remain; the window stays where it is.
    if (!layout->bQuery) MoveWindow(&bar);
    return 0;
}
