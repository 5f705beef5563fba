/*
 * Draws a text with two DrawText calls, one that measures and one that paints, and works out the
 * box between them.
 */
#include "forms/gui/TextPlacement.h"

#include "platform/gui/DC.h"
#include "ui/dialogs/RectPlacement.h"

void DrawTextPlaced(CDC* dc, const CRect& rect, LPCTSTR text, int position, UINT flags)
{
    const CString shown = text ? text : "";
    CRect measured = rect;
    // DT_CALCRECT draws nothing. Starting from the whole rectangle gives wrapped text its width to
    // break at.
    const int height = dc->DrawText(shown, &measured, flags | DT_CALCRECT);
    CRect box = PlaceRectInRect(measured.Width(), height, rect.left, rect.top, rect.right, rect.bottom, 0, 0,
                                position);
    dc->DrawText(shown, &box, flags);
}

void DrawTextInRect(CDC* dc, const CRect& rect, LPCTSTR text, UINT flags)
{
    DrawTextPlaced(dc, rect, text, PlaceCentre, flags);
}
