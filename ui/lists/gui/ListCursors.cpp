#include "ui/lists/gui/ListCursors.h"

#include "platform/gui/Cursor.h"

HCURSOR LoadListCursor(UINT nId)
{
    switch (nId) {
    case IDC_DRAGGING:
        return LoadThemeCursor(ThemeCursor::ClosedHand);
    case IDC_CAN_DRAG:
        return LoadThemeCursor(ThemeCursor::OpenHand);
    case IDC_FOLLOW_LINK:
        return LoadThemeCursor(ThemeCursor::PointingHand);
    case IDC_COLUMN_DIVIDER:
        return LoadThemeCursor(ThemeCursor::SplitHorizontal);
    default:
        return LoadThemeCursor(ThemeCursor::Arrow);
    }
}
