#pragma once
// Where and how a merge item's value is drawn: its font, anchor, device and rectangle, the device's
// resolution and the zoom, and the colour. The item fills it from its own fields and the box's drawing.

#include "platform/base/Geometry.h"
#include "platform/base/Types.h"
#include "platform/gui/GdiTypes.h"

class CDC;

struct SMergeDrawInputs
{
    // The item's font; null when it has none, which draws in the system font.
    const LOGFONT* pFont = nullptr;
    // The font's average character width and height in device units at zoom 1:1.
    int fontWidth = 0;
    int fontHeight = 0;
    // Where a text block sits in its rectangle: 0 centre, 1 north, 2 south, 3 east, 4 west, 5 north-east,
    // 6 north-west, 7 south-east, 8 south-west.
    int anchor = 0;
    CDC* pDC = nullptr;
    // The item's rectangle in device units, any frame taken off.
    CRect rect;
    int pixelsPerInchX = 96;
    int pixelsPerInchY = 96;
    int zoomNumX = 1;
    int zoomNumY = 1;
    int zoomDenX = 1;
    int zoomDenY = 1;
    COLORREF colour = 0;
};
