#pragma once
// CRectTracker: a rectangle on a window that the user can see selected, move and resize with the
// mouse. It draws its border and handles, tells which part of it lies under a point, shows the cursor
// of that part, and tracks a drag of a handle, of the whole rectangle or of a new rubber band.
//
// Differs from Windows: tracking runs its own event loop with the window holding the mouse capture,
// ends when the left button is let go (the new rectangle kept) or on Escape or a lost capture (the old
// one kept), and repaints the window as the rectangle follows the mouse instead of drawing an inverted
// outline. The cursors are the desktop theme's resize and move shapes.

#include "platform/gui/GdiTypes.h"

class CDC;
class CWnd;

// The resource numbers of the tracker's cursors: corners top-left/bottom-right and top-right/
// bottom-left, edges top/bottom and left/right, and the inside.
inline constexpr UINT AFX_IDC_TRACKNWSE = 30983;
inline constexpr UINT AFX_IDC_TRACKNESW = 30984;
inline constexpr UINT AFX_IDC_TRACKNS = 30985;
inline constexpr UINT AFX_IDC_TRACKWE = 30986;
inline constexpr UINT AFX_IDC_TRACK4WAY = 30987;

class CRectTracker
{
public:
    enum StyleFlags
    {
        solidLine = 1,
        dottedLine = 2,
        hatchedBorder = 4,
        resizeInside = 8,
        resizeOutside = 16,
        hatchInside = 32,
    };
    enum TrackerHit
    {
        hitNothing = -1,
        hitTopLeft = 0,
        hitTopRight = 1,
        hitBottomRight = 2,
        hitBottomLeft = 3,
        hitTop = 4,
        hitRight = 5,
        hitBottom = 6,
        hitLeft = 7,
        hitMiddle = 8,
    };
    static constexpr int kDefaultHandleSize = 6;

    CRectTracker() = default;
    CRectTracker(LPCRECT rect, UINT style);
    virtual ~CRectTracker() = default;

    // The border as the style asks (a hatched band outside the rectangle, a solid or dotted line on
    // it), then the eight handles when the style has them.
    void Draw(CDC* pDC) const;
    // The rectangle with all that is drawn outside it.
    void GetTrueRect(LPRECT rect) const;
    // One of the eight handles (inside or outside the rectangle as the style says), hitMiddle inside
    // the rectangle, else hitNothing.
    int HitTest(CPoint point) const;
    // The cursor of the part under the pointer in the window's client area; FALSE (nothing set) off the
    // tracker or outside the client area.
    BOOL SetCursor(CWnd* pWnd, UINT nHitTest) const;
    // Drags the part of the tracker under `point` (a client point of pWnd) until the left button is
    // let go; TRUE with m_rect the new rectangle when it changed. A rectangle dragged inside out is
    // always turned the right way round.
    BOOL Track(CWnd* pWnd, CPoint point);
    // Drags a new rectangle from `point`; TRUE with m_rect the dragged rectangle, normalised, unless it
    // was cancelled or is empty.
    BOOL TrackRubberBand(CWnd* pWnd, CPoint point);

    // The rectangle a drag of part `hit` from `start` to `point` makes of `original`, normalised.
    static CRect DraggedRect(int hit, const CRect& original, CPoint start, CPoint point);
    // The cursor resource number of a part (AFX_IDC_TRACK...), 0 for hitNothing.
    static UINT GetCursorId(int hit);

    CRect m_rect;
    UINT m_nStyle = 0;
    int m_nHandleSize = kDefaultHandleSize;
    // The colours of the line, of the hatched border's lines and the ground between them, and of the
    // handles' outline and their inside (one unit in from the outline); a program may set its own. The
    // hatch's yellow on blue is plain to see on paper and on pictures alike.
    COLORREF m_lineColour = RGB(0, 0, 0);
    COLORREF m_hatchColour = RGB(255, 255, 0);
    COLORREF m_hatchBackground = RGB(0, 0, 255);
    COLORREF m_handleOutline = RGB(0, 0, 0);
    COLORREF m_handleFill = RGB(0, 0, 0);

protected:
    // Called as the tracked rectangle changes; the base repaints where the old and the new one lie.
    virtual void OnChangedRect(const CRect& rectOld);

private:
    // The handle's square for the style; empty for a style without handles.
    CRect GetHandleRect(int hit) const;
    BOOL TrackHandle(int hit, CWnd* pWnd, CPoint point);

    CWnd* m_pTrackingWnd = nullptr;
};
