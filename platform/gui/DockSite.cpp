/*
 * Keeps a frame's control bars in ordered rows along its four sides or in small floating windows
 * of their own, and moves them between the two. Drop asks HitTest for a side and row, then calls
 * Dock or Float, which update the lists and the bar's style and ask the frame to lay itself out.
 * Layout places the visible docked bars and records the area that HitTest measures against, so no
 * drop can dock until it has run. FormatPlace and RestorePlace turn a bar's place into text and
 * back.
 */
#include "platform/gui/DockSite.h"

#include "platform/gui/ControlBar.h"
#include "platform/gui/FrameWnd.h"
#include "platform/gui/MiniDockFrame.h"
#include "platform/gui/WindowStyles.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <iterator>

namespace {

// This order is shared by the names, the inner borders, the row lists and the depths in HitTest,
// so they must change together. It is also the order in which Layout hands out space.
constexpr DWORD kSides[] = {CBRS_ALIGN_TOP, CBRS_ALIGN_BOTTOM, CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT};
// RestorePlace reads these words back into an eight-character buffer, so a name may have at most
// seven letters.
constexpr const char* kSideNames[] = {"top", "bottom", "left", "right"};
// A docked bar draws the edge that faces the frame's view.
constexpr DWORD kInnerBorders[] = {CBRS_BORDER_BOTTOM, CBRS_BORDER_TOP, CBRS_BORDER_RIGHT, CBRS_BORDER_LEFT};

int SideIndex(DWORD side)
{
    const auto* found = std::find(std::begin(kSides), std::end(kSides), side);
    return found == std::end(kSides) ? -1 : int(found - std::begin(kSides));
}

// Looks at the bar's own style bit, so a bar still counts as shown while its frame is hidden.
bool Shows(const CControlBar& bar)
{
    return bar.m_hWnd && (bar.GetStyle() & WS_VISIBLE) != 0;
}

bool IsAcross(DWORD side)
{
    return (side & CBRS_ORIENT_HORZ) != 0;
}

// How far a bar docked at the side reaches in from the frame's edge.
int Thickness(CControlBar& bar, DWORD side)
{
    const CSize size = bar.CalcFixedLayout(TRUE, IsAcross(side));
    return IsAcross(side) ? size.cy : size.cx;
}

} // namespace

// Affects later docking only; bars already in a row stay there.
void CDockSite::EnableDocking(DWORD sides)
{
    m_dwSides = sides & CBRS_ALIGN_ANY;
}

std::vector<CControlBar*>* CDockSite::Rows(DWORD side)
{
    const int index = SideIndex(side);
    return index < 0 ? nullptr : &m_rows[index];
}

const std::vector<CControlBar*>* CDockSite::Rows(DWORD side) const
{
    const int index = SideIndex(side);
    return index < 0 ? nullptr : &m_rows[index];
}

// Clears the bar from all four sides, which keeps it in at most one row, as GetSide expects.
void CDockSite::Unlink(const CControlBar& bar)
{
    for (std::vector<CControlBar*>& rows : m_rows)
        std::erase(rows, &bar);
}

void CDockSite::RecalcFrame()
{
    if (auto* frame = dynamic_cast<CFrameWnd*>(&m_frame); frame && frame->m_hWnd) frame->RecalcLayout();
}

BOOL CDockSite::Dock(CControlBar& bar, DWORD side, int row)
{
    std::vector<CControlBar*>* rows = Rows(side);
    if (!rows || !(m_dwSides & side) || !(bar.GetDockingSides() & side)) return FALSE;
    if (CMiniDockFrameWnd* window = GetFloatingFrame(bar)) {
        // The bar must leave the floating window first, since destroying a window destroys its
        // children.
        bar.SetParent(&m_frame);
        // Forgotten at once, so that GetFloatingFrame no longer finds the window while its close
        // message waits.
        ForgetFloatingFrame(window);
        window->ShowWindow(SW_HIDE);
        // The window may be handling the drop that docks the bar: it ends once that is over.
        window->PostMessage(WM_CLOSE);
    }
    // Comes before the row is applied, because HitTest counts rows without the moving bar. With A,
    // B, C docked, moving A to row 1 gives B, A, C.
    Unlink(bar);
    bar.m_pDockSite = this;
    bar.m_bFloating = FALSE;
    bar.SetBarStyle((bar.GetBarStyle() & ~CBRS_ALL) | side | kInnerBorders[SideIndex(side)]);
    bar.SetOwner(&m_frame);
    // A negative row, or one past the end, puts the bar innermost.
    const auto at = row < 0 ? rows->size() : std::min(size_t(row), rows->size());
    rows->insert(rows->begin() + std::ptrdiff_t(at), &bar);
    if (bar.m_hWnd) bar.Invalidate();
    RecalcFrame();
    return TRUE;
}

BOOL CDockSite::Float(CControlBar& bar, CPoint screenTopLeft)
{
    if (!bar.GetDockingSides() || !bar.m_hWnd) return FALSE;
    // A bar that already floats keeps its window and size and just moves.
    if (CMiniDockFrameWnd* window = GetFloatingFrame(bar)) {
        CRect rect;
        window->GetWindowRect(&rect);
        window->MoveWindow(screenTopLeft.x, screenTopLeft.y, rect.Width(), rect.Height());
        return TRUE;
    }
    Unlink(bar);
    bar.m_pDockSite = this;
    bar.m_bFloating = TRUE;
    // Its window draws the frame around it.
    bar.SetBarStyle(bar.GetBarStyle() & ~CBRS_BORDER_ANY);
    bar.SetOwner(&m_frame);
    // A window whose making fails has deleted itself.
    auto* window = new CMiniDockFrameWnd(*this, bar);
    if (!window->Create(&m_frame, screenTopLeft)) {
        bar.m_bFloating = FALSE;
        return FALSE;
    }
    // Listed only after creation succeeds, so the list never holds a window that has deleted
    // itself.
    m_floating.push_back(window);
    bar.Invalidate();
    RecalcFrame();
    return TRUE;
}

void CDockSite::Drop(CControlBar& bar, CPoint screen, CPoint grab)
{
    int row = -1;
    if (const DWORD side = HitTest(bar, screen, row)) {
        Dock(bar, side, row);
        return;
    }
    // `grab` is where the bar was held, measured from its corner: a drop at (300, 200) held at
    // (20, 5) puts the corner at (280, 195).
    Float(bar, CPoint(screen.x - grab.x, screen.y - grab.y));
}

// `side` must be one of the four in kSides, as the row list is used without a null check.
// `without` leaves out the bar being dragged, so its own thickness does not widen the zone.
int CDockSite::SideThickness(DWORD side, const CControlBar* without) const
{
    int thickness = 0;
    for (CControlBar* bar : *Rows(side))
        if (bar != without && Shows(*bar)) thickness += Thickness(*bar, side);
    return thickness;
}

DWORD CDockSite::HitTest(const CControlBar& bar, CPoint screen, int& row) const
{
    row = -1;
    // The area is empty until Layout has first run, and then nothing can be hit.
    if (m_area.IsRectEmpty() || !m_frame.m_hWnd) return 0;
    CPoint point = screen;
    m_frame.ScreenToClient(&point);
    CRect reach = m_area;
    reach.InflateRect(kDockSlop, kDockSlop);
    if (!reach.PtInRect(point)) return 0;
    // The nearest side whose docked bars, and a little more, the point lies within.
    const int depths[] = {point.y - m_area.top, m_area.bottom - point.y, point.x - m_area.left,
                          m_area.right - point.x};
    DWORD side = 0;
    int depth = INT_MAX;
    for (int i = 0; i < 4; ++i) {
        if (!(m_dwSides & kSides[i]) || !(bar.GetDockingSides() & kSides[i])) continue;
        // Depths are slightly negative when the point lies just outside the area. On a tie the
        // earlier side stays, so a corner equally near top and left docks at the top.
        if (depths[i] > SideThickness(kSides[i], &bar) + kDockSlop || depths[i] >= depth) continue;
        side = kSides[i];
        depth = depths[i];
    }
    if (!side) return 0;
    // Before the first row whose middle lies deeper than the point.
    row = 0;
    int reached = 0;
    for (CControlBar* docked : *Rows(side)) {
        if (docked == &bar) continue;
        const int thickness = Shows(*docked) ? Thickness(*docked, side) : 0;
        // With two rows of 30, depth 10 gives row 0, depth 20 gives row 1 and depth 50 gives row
        // 2. Hidden bars add no thickness but still count, so the result matches positions in the
        // list.
        if (depth < reached + thickness / 2) break;
        reached += thickness;
        ++row;
    }
    return side;
}

// The row counts hidden bars as well, and `row` is left untouched when the bar is not docked.
DWORD CDockSite::GetSide(const CControlBar& bar, int* row) const
{
    for (int i = 0; i < 4; ++i) {
        const auto found = std::find(m_rows[i].begin(), m_rows[i].end(), &bar);
        if (found == m_rows[i].end()) continue;
        if (row) *row = int(found - m_rows[i].begin());
        return kSides[i];
    }
    return 0;
}

CMiniDockFrameWnd* CDockSite::GetFloatingFrame(const CControlBar& bar) const
{
    for (CMiniDockFrameWnd* window : m_floating)
        if (&window->GetBar() == &bar) return window;
    return nullptr;
}

// Hiding leaves the bar in its row or floating window, so showing it again brings it back to the
// same place. The floating window is shown without being activated.
void CDockSite::ShowBar(CControlBar& bar, BOOL show)
{
    if (!bar.m_hWnd) return;
    bar.ShowWindow(show ? SW_SHOW : SW_HIDE);
    if (CMiniDockFrameWnd* window = GetFloatingFrame(bar)) window->ShowWindow(show ? SW_SHOWNA : SW_HIDE);
    RecalcFrame();
}

// `area` comes in as the space to share and goes out as what the bars leave over. Top and bottom
// bars take the full width first: in 800 x 600, a top bar of 30 leaves a left bar 570 high.
void CDockSite::Layout(CRect& area)
{
    m_area = area;
    for (const DWORD side : kSides) {
        for (CControlBar* bar : *Rows(side)) {
            if (!Shows(*bar)) continue;
            const int room = IsAcross(side) ? area.Height() : area.Width();
            // Never more than the space left, so the area cannot turn inside out: a bar of 30 in a
            // room of 20 gets 20.
            const int thickness = std::clamp(Thickness(*bar, side), 0, std::max(room, 0));
            CRect place = area;
            if (side == CBRS_ALIGN_TOP) {
                // Moves the area's edge inward and ends the bar exactly there, so the next bar
                // starts where this one stops.
                place.bottom = area.top += thickness;
            } else if (side == CBRS_ALIGN_BOTTOM) {
                place.top = area.bottom -= thickness;
            } else if (side == CBRS_ALIGN_LEFT) {
                place.right = area.left += thickness;
            } else {
                place.left = area.right -= thickness;
            }
            bar->MoveWindow(&place);
        }
    }
}

// Gives text such as "top 1" or "float 120 80", the latter in screen coordinates, and an empty
// string for a bar that is neither docked nor floating.
CString CDockSite::FormatPlace(const CControlBar& bar) const
{
    CString text;
    int row = 0;
    if (const DWORD side = GetSide(bar, &row)) {
        text.Format("%s %d", kSideNames[SideIndex(side)], row);
    } else if (CMiniDockFrameWnd* window = GetFloatingFrame(bar)) {
        CRect rect;
        window->GetWindowRect(&rect);
        text.Format("float %d %d", int(rect.left), int(rect.top));
    }
    return text;
}

BOOL CDockSite::RestorePlace(CControlBar& bar, const CString& text)
{
    char word[8] = {};
    int first = 0, second = 0;
    char extra = 0;
    // The last field only catches trailing text: it raises the count to 4, which neither form
    // accepts.
    const int read = std::sscanf(text, "%7s %d %d %c", word, &first, &second, &extra);
    if (read == 3 && std::strcmp(word, "float") == 0) return Float(bar, CPoint(first, second));
    // A negative row is refused here because Dock would take it to mean the end.
    if (read != 2 || first < 0) return FALSE;
    for (int i = 0; i < 4; ++i)
        if (std::strcmp(word, kSideNames[i]) == 0) return Dock(bar, kSides[i], first);
    return FALSE;
}

// Docked bars are not reached. The list is walked directly, so handling the message must not dock
// or float a bar.
void CDockSite::SendToFloatingBars(UINT message, WPARAM wParam, LPARAM lParam) const
{
    for (CMiniDockFrameWnd* window : m_floating)
        window->GetBar().SendMessage(message, wParam, lParam);
}

// Drops the pointer without closing the window, and does nothing if it is not listed.
void CDockSite::ForgetFloatingFrame(const CMiniDockFrameWnd* frame)
{
    std::erase(m_floating, frame);
}
