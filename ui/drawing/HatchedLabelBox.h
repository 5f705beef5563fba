#pragma once
// A hatched rectangle or ellipse with a short bold label in its middle, drawn over a one-pixel halo in
// the background colour: the preview of a form box, and an ancestor box too small for its contents
// ("Too Small To Show").

#include "platform/base/Geometry.h"
#include "platform/base/Types.h"

class CDC;

// The label colour 0xFF000000 draws the label in the line colour. A label that does not fit the
// rectangle at `pointSize` is drawn at eight tenths of it, whether or not it fits then. A null or
// empty label draws the shape alone. The DC's modes, colours and objects are restored.
void DrawHatchedLabelBox(CDC* dc, const RECT& rect, LPCTSTR label, int pointSize, BOOL ellipse,
                         COLORREF lineColour, COLORREF backgroundColour, COLORREF labelColour);
