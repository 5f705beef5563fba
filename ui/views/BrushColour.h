#pragma once
// Re-makes a brush in another colour, for painters that keep one brush and change its colour.

#include "platform/gui/Brush.h"

// The colour that asks for a brush that fills nothing.
inline constexpr COLORREF kHollowBrushColour = 0xFFFFFFFF;

// Deletes the brush's object and makes a solid brush of `colour`, or a hollow one for
// kHollowBrushColour.
void SetBrushColour(CBrush& brush, COLORREF colour);
