#pragma once
// A text drawn inside a rectangle at one of the nine places of PlaceRectInRect (centre, a side's middle
// or a corner), measured first with the same drawing flags.

#include "platform/base/Geometry.h"
#include "platform/base/Types.h"

class CDC;

// Measures the text (empty when null) with the flags, places a box of its size, cut to the
// rectangle's, at `position` inside the rectangle and draws the text there with the flags.
void DrawTextPlaced(CDC* dc, const CRect& rect, LPCTSTR text, int position, UINT flags);
// Centred.
void DrawTextInRect(CDC* dc, const CRect& rect, LPCTSTR text, UINT flags);
