/*
 * Replays typed points as move, line and curve calls on a device context, directly or recorded as
 * a path that is then stroked or filled.
 */
#include "ui/dialogs/PointPath.h"

#include "platform/gui/Brush.h"
#include "platform/gui/DC.h"
#include "platform/gui/Pen.h"

BOOL DrawPointPath(CDC* pDC, const POINT* points, const BYTE* types, int count)
{
    for (int i = 0; i < count; ++i) {
        switch (types[i]) {
        case 2:
        case 3:
            pDC->LineTo(points[i]);
            break;
        case 4:
        case 5:
            // A curve needs points i to i + 2: with a count of 5, one starting at 3 is not drawn.
            // The index moves past its points either way.
            if (i + 2 < count) pDC->PolyBezierTo(points + i, 3);
            i += 2;
            break;
        case POINTPATH_MOVE:
            pDC->MoveTo(points[i]);
            break;
        default:
            break;
        }
    }
    return TRUE;
}

BOOL FillPointPath(CDC* pDC, const POINT* points, const BYTE* types, int count, BOOL bOutline,
                   COLORREF colour)
{
    pDC->BeginPath();
    DrawPointPath(pDC, points, types, count);
    pDC->CloseFigure();
    pDC->EndPath();
    if (bOutline) return pDC->StrokePath();
    CBrush brush(colour);
    CBrush* oldBrush = pDC->SelectObject(&brush);
    CPen* oldPen = static_cast<CPen*>(pDC->SelectStockObject(NULL_PEN));
    const int oldMode = pDC->SetPolyFillMode(WINDING);
    pDC->FillPath();
    pDC->SetPolyFillMode(oldMode);
    pDC->SelectObject(oldPen);
    // The old brush goes back before the local one is destroyed, as a GDI object must not be
    // deleted while selected.
    pDC->SelectObject(oldBrush);
    return TRUE;
}
