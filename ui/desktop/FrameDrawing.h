#pragma once
// Frames, shadows and clipped fills with brushes, for box borders in forms, pictures and the form
// designer. Rectangles exclude their right and bottom edges; a fill whose brush is missing (null)
// draws nothing.

#include "platform/base/Geometry.h"
#include "platform/base/Types.h"

class CBrush;
class CDC;

// Fills the part of the rectangle inside the clipping rectangle.
void FillRectClipped(CDC* dc, const RECT& rect, CBrush* brush, const RECT& clip);
// Fills the intersection of two rectangles of one coordinate space, moved by minus the origin (where
// the DC's origin lies in that space).
void FillIntersection(CDC* dc, const RECT& a, const RECT& b, POINT origin, CBrush* brush);

// The frame around (outside) the rectangle, with a width for each side. Equal opposite widths give a
// bevel: light top and left, dark bottom and right. A right (bottom) width above the left (top) one
// gives a plain frame in the light brush and, for the extra width, a drop shadow in the dark brush,
// offset by the left (top) width; the corners the offset leaves are filled with the shadow-gap brush
// (typically the background), or left alone without one.
void DrawFrame(CDC* dc, const RECT& rect, CBrush* light, CBrush* dark, CBrush* shadowGap, int leftWidth,
               int topWidth, int rightWidth, int bottomWidth);
// DrawFrame with every fill kept inside the clipping rectangle; no clipping without one.
void DrawFrameClipped(CDC* dc, const RECT& rect, CBrush* light, CBrush* dark, CBrush* shadowGap,
                      int leftWidth, int topWidth, int rightWidth, int bottomWidth, const RECT* clip);
// One brush all round: the horizontal width on the left and right, the vertical width at the top and
// bottom.
void DrawUniformFrame(CDC* dc, const RECT& rect, CBrush* brush, int horizontalWidth, int verticalWidth,
                      const RECT* clip);
// DrawFrame around the rectangle shrunk by the widths, so that the frame lies inside the rectangle.
void DrawInsetFrame(CDC* dc, const RECT& rect, CBrush* light, CBrush* dark, CBrush* shadowGap, int leftWidth,
                    int topWidth, int rightWidth, int bottomWidth);
void DrawInsetUniformFrame(CDC* dc, const RECT& rect, CBrush* brush, int horizontalWidth, int verticalWidth);
