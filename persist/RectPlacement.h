#pragma once
// Small rectangle calculations: the centre of a box, and moving a pop-up window's rectangle so that it
// stays on the screen (calculator and calendar drop-downs, hint windows).

#include "platform/base/Geometry.h"

// ((right - left) / 2 + left, (bottom - top) / 2 + top), the divisions truncating toward zero, so that
// (-5, -5, 0, 0) has its centre at (-3, -3).
CPoint RectCentre(const RECT& rect);

// The rectangle moved, keeping its size, to lie inside the bounds: first back from the right and
// bottom edges, then forward from the left and top edges, so that a rectangle larger than the bounds
// ends aligned with their left or top edge and sticks out on the right or at the bottom.
CRect KeepRectInside(const RECT& rect, const RECT& bounds);
