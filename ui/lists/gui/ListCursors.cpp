#include "ui/lists/gui/ListCursors.h"

#include "platform/gui/Cursor.h"

HCURSOR LoadListCursor(UINT nId)
{
    switch (nId) {
    case IDC_DRAGGING:
        return LoadThemeCursor(ThemeCursor::ClosedHand);
    // The program's own pictures, the theme's hands should the resources lack them.
    case IDC_CAN_DRAG:
        if (HCURSOR own = LoadResourceCursor(nId)) return own;
        return LoadThemeCursor(ThemeCursor::OpenHand);
    case IDC_FOLLOW_LINK:
        if (HCURSOR own = LoadResourceCursor(nId)) return own;
        return LoadThemeCursor(ThemeCursor::PointingHand);
    case IDC_COLUMN_DIVIDER:
        return LoadThemeCursor(ThemeCursor::SplitHorizontal);
    default:
        return LoadThemeCursor(ThemeCursor::Arrow);
    }
}
