/*
 * Replaces the drawing object inside a brush, deleting the old one first so that the brush is free
 * to take the new.
 */
#include "ui/views/BrushColour.h"

void SetBrushColour(CBrush& brush, COLORREF colour)
{
    brush.DeleteObject();
    LOGBRUSH logBrush{};
    if (colour == kHollowBrushColour) {
        logBrush.lbStyle = BS_NULL;
    } else {
        logBrush.lbStyle = BS_SOLID;
        logBrush.lbColor = colour;
    }
    brush.CreateBrushIndirect(&logBrush);
}
