#pragma once
// Where a drop-down popup opens: below its button, inside the desktop work area.

#include "platform/base/Geometry.h"

// The popup's rectangle of cx by cy with its top-left corner at (x, y) (the button's bottom-left
// corner, or its top-right corner for buttons that open to the side), moved left or right into the
// work area; when it would leave the bottom of the work area it opens above the button instead, its
// bottom at yAbove (the button's top). Last, it is kept inside the work area. xOther is not used.
CRect PlacePopupRect(int x, int y, int xOther, int yAbove, int cx, int cy);
