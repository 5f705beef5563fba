/*
 * Small helpers for painting and placing windows: solid fills, a raised border and a child's
 * position.
 */
#include "ui/desktop/WindowDrawing.h"

#include "platform/gui/Brush.h"
#include "platform/gui/DC.h"
#include "platform/gui/SysColors.h"
#include "platform/gui/Wnd.h"
#include "ui/drawing/SystemColours.h"

void FillRectSolid(CDC* dc, int left, int top, int width, int height, COLORREF colour)
{
    CBrush brush(colour);
    CBrush* previous = dc->SelectObject(&brush);
    dc->PatBlt(left, top, width, height, PATCOPY);
    // The local brush must be out of the DC before it is destroyed on return.
    dc->SelectObject(previous);
}

void FillRectSolidCorners(CDC* dc, int left, int top, int right, int bottom, COLORREF colour)
{
    // Right and bottom are exclusive: 10 to 30 fills 20 pixels.
    FillRectSolid(dc, left, top, right - left, bottom - top, colour);
}

void DrawRaisedFrame(CDC* dc, const RECT& rect)
{
    // Two rings of one pixel each; the inside is left unpainted.
    CRect ring(rect);
    dc->Draw3dRect(&ring, SystemColours[COLOR_3DLIGHT], SystemColours[COLOR_3DDKSHADOW]);
    ring.DeflateRect(1, 1);
    dc->Draw3dRect(&ring, SystemColours[COLOR_BTNHIGHLIGHT], SystemColours[COLOR_BTNSHADOW]);
}

CRect GetChildRectInParent(const CWnd* pChild)
{
    CRect rect;
    pChild->GetWindowRect(&rect);
    // Without a parent the rectangle stays in screen coordinates.
    if (const CWnd* parent = pChild->GetParent()) parent->ScreenToClient(&rect);
    return rect;
}
