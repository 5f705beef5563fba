/*
 * Fits a popup into the work area by shifting its rectangle one edge at a time.
 */
#include "ui/controls/gui/PlacePopupRect.h"

#include "platform/gui/SystemParameters.h"

CRect PlacePopupRect(int x, int y, int, int yAbove, int cx, int cy)
{
    CRect rect(x, y, x + cx, y + cy);
    const CRect area = GetWorkArea();
    if (rect.right > area.right) rect.OffsetRect(area.right - rect.right, 0);
    if (rect.left < area.left) rect.OffsetRect(area.left - rect.left, 0);
    // With the area's bottom at 1000, y = 950, cy = 100 and yAbove = 930, the bottom would be
    // 1050, so the popup takes 830 to 930.
    if (rect.bottom > area.bottom) rect = CRect(rect.left, yAbove - cy, rect.right, yAbove);

    // A popup larger than the work area keeps its top-left corner inside it.
    if (rect.bottom > area.bottom) rect.OffsetRect(0, area.bottom - rect.bottom);
    if (rect.right > area.right) rect.OffsetRect(area.right - rect.right, 0);
    // Top and left are corrected last, so they win when the popup is too large.
    if (rect.top < area.top) rect.OffsetRect(0, area.top - rect.top);
    if (rect.left < area.left) rect.OffsetRect(area.left - rect.left, 0);
    return rect;
}
