/*
 * Orders a rectangle's edges and computes the overlap or bounding box of two, leaving the result
 * in the object called.
 */
#include "platform/base/Geometry.h"

#include <algorithm>

void CRect::NormalizeRect()
{
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
}

BOOL CRect::IntersectRect(const RECT& a, const RECT& b)
{
    // Rectangles that only touch do not overlap: 0..10 and 10..20 give left 10, right 10, which is
    // empty.
    CRect r(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom));
    if (r.IsRectEmpty()) {
        SetRectEmpty();
        return FALSE;
    }
    *this = r;
    return TRUE;
}

BOOL CRect::UnionRect(const RECT& a, const RECT& b)
{
    const CRect ra(a), rb(b);
    // An empty operand is ignored, so its position cannot stretch the union.
    if (ra.IsRectEmpty()) {
        *this = rb;
    } else if (rb.IsRectEmpty()) {
        *this = ra;
    } else {
        SetRect(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom));
    }
    // Reached with an empty result only when both were empty.
    if (IsRectEmpty()) {
        SetRectEmpty();
        return FALSE;
    }
    return TRUE;
}
