#pragma once
// Shapes from lists of path points: each point has a type that says how the path reaches it.

#include "platform/base/Geometry.h"
#include "platform/base/Types.h"

class CDC;

// Point types.
enum : BYTE
{
    POINTPATH_LINE = 2,   // 2 or 3: a line to the point
    POINTPATH_BEZIER = 4, // 4 or 5: a Bezier curve through this point and the next two
    POINTPATH_MOVE = 6,   // the path moves to the point
};

// Walks the points; other types than 2 to 6 are skipped. TRUE.
BOOL DrawPointPath(CDC* pDC, const POINT* points, const BYTE* types, int count);
// The points as one closed shape: outlined with the current pen, or filled with a solid brush of the
// colour (winding rule, no pen), the DC's pen, brush and fill mode kept. TRUE.
BOOL FillPointPath(CDC* pDC, const POINT* points, const BYTE* types, int count, BOOL bOutline,
                   COLORREF colour);
