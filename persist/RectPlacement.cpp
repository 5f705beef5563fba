/*
 * Does its arithmetic on copies, leaving the caller's rectangles unchanged.
 */
#include "persist/RectPlacement.h"

CPoint RectCentre(const RECT& rect)
{
    return CPoint((rect.right - rect.left) / 2 + rect.left, (rect.bottom - rect.top) / 2 + rect.top);
}

CRect KeepRectInside(const RECT& rect, const RECT& bounds)
{
    CRect moved(rect);
    if (moved.right > bounds.right) moved.OffsetRect(bounds.right - moved.right, 0);
    if (moved.bottom > bounds.bottom) moved.OffsetRect(0, bounds.bottom - moved.bottom);
    // Left comes after right so that it wins: 0..120 in bounds 0..100 moves to -20..100, then back
    // to 0..120.
    if (moved.left < bounds.left) moved.OffsetRect(bounds.left - moved.left, 0);
    if (moved.top < bounds.top) moved.OffsetRect(0, bounds.top - moved.top);
    return moved;
}
