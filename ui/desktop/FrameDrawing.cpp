/*
 * Paints frames as sets of filled rectangles. The frame functions all end in DrawFrameClipped,
 * which splits the border into strips and passes each one to Fill, where the clipping and the
 * check for a missing brush are done. The inset versions first shrink the rectangle and then draw
 * around what is left. FillIntersection stands apart, since it also shifts its result into the
 * DC's coordinates.
 */
#include "ui/desktop/FrameDrawing.h"

#include "platform/gui/Brush.h"
#include "platform/gui/DC.h"

namespace {

void Fill(CDC* dc, const CRect& rect, CBrush* brush, const RECT* clip)
{
    if (!brush) return;
    CRect area(rect);
    // An empty intersection means the strip lies wholly outside the clip.
    if (clip && !area.IntersectRect(area, *clip)) return;
    if (!area.IsRectEmpty()) dc->FillRect(&area, brush);
}

} // namespace

void FillRectClipped(CDC* dc, const RECT& rect, CBrush* brush, const RECT& clip)
{
    Fill(dc, CRect(rect), brush, &clip);
}

void FillIntersection(CDC* dc, const RECT& a, const RECT& b, POINT origin, CBrush* brush)
{
    CRect common;
    if (!brush || !common.IntersectRect(a, b)) return;
    // The intersection is taken before the shift, as both rectangles are in the outer space: a
    // common left edge of 120 with an origin of 100 is filled from 20.
    common.OffsetRect(-origin.x, -origin.y);
    dc->FillRect(&common, brush);
}

void DrawFrame(CDC* dc, const RECT& rect, CBrush* light, CBrush* dark, CBrush* shadowGap, int leftWidth,
               int topWidth, int rightWidth, int bottomWidth)
{
    DrawFrameClipped(dc, rect, light, dark, shadowGap, leftWidth, topWidth, rightWidth, bottomWidth, nullptr);
}

void DrawFrameClipped(CDC* dc, const RECT& rect, CBrush* light, CBrush* dark, CBrush* shadowGap,
                      int leftWidth, int topWidth, int rightWidth, int bottomWidth, const RECT* clip)
{
    const int l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
    const int wl = leftWidth, wt = topWidth;
    int wr = rightWidth, wb = bottomWidth;

    // Width beyond the opposite side's becomes a shadow, and that side is drawn light like a plain frame.
    int xr = 0;
    // With a left width of 1 and a right width of 3, the right side becomes 1 wide and light, and
    // xr keeps the other 2 for the shadow. The bottom is worked out separately in the same way.
    CBrush* rightBrush = dark;
    if (wr > wl) {
        xr = wr - wl;
        wr = wl;
        rightBrush = light;
    }
    int xb = 0;
    CBrush* bottomBrush = dark;
    if (wb > wt) {
        xb = wb - wt;
        wb = wt;
        bottomBrush = light;
    }

    // The four strips meet without overlapping: the top one holds both upper corners, the left one
    // the lower left corner and the bottom one the lower right.
    Fill(dc, CRect(l - wl, t - wt, r + wr, t), light, clip);
    Fill(dc, CRect(l - wl, t, l, b + wb), light, clip);
    Fill(dc, CRect(l, b, r + wr, b + wb), bottomBrush, clip);
    Fill(dc, CRect(r, t, r + wr, b), rightBrush, clip);
    // The shadow begins level with the inner rectangle's top, so the piece beside the top strip is
    // the gap.
    if (xr > 0) {
        Fill(dc, CRect(r + wr, t - wt, r + wr + xr, t), shadowGap, clip);
        Fill(dc, CRect(r + wr, t, r + wr + xr, b + wb), dark, clip);
    }
    if (xb > 0) {
        Fill(dc, CRect(l - wl, b + wb, l, b + wb + xb), shadowGap, clip);
        // Reaches across xr as well, so that the two shadows join at the lower right corner.
        Fill(dc, CRect(l, b + wb, r + wr + xr, b + wb + xb), dark, clip);
    }
}

void DrawUniformFrame(CDC* dc, const RECT& rect, CBrush* brush, int horizontalWidth, int verticalWidth,
                      const RECT* clip)
{
    // Opposite widths are equal here, so no shadow arises and the null gap brush is never needed.
    DrawFrameClipped(dc, rect, brush, brush, nullptr, horizontalWidth, verticalWidth, horizontalWidth,
                     verticalWidth, clip);
}

void DrawInsetFrame(CDC* dc, const RECT& rect, CBrush* light, CBrush* dark, CBrush* shadowGap, int leftWidth,
                    int topWidth, int rightWidth, int bottomWidth)
{
    // For a rectangle from 0 to 100 with widths 1 and 3, the inner one runs from 1 to 97; the
    // right side then fills 97 to 98 and its shadow 98 to 100.
    CRect inner(rect);
    inner.DeflateRect(leftWidth, topWidth, rightWidth, bottomWidth);
    DrawFrame(dc, inner, light, dark, shadowGap, leftWidth, topWidth, rightWidth, bottomWidth);
}

void DrawInsetUniformFrame(CDC* dc, const RECT& rect, CBrush* brush, int horizontalWidth, int verticalWidth)
{
    DrawInsetFrame(dc, rect, brush, brush, nullptr, horizontalWidth, verticalWidth, horizontalWidth,
                   verticalWidth);
}
