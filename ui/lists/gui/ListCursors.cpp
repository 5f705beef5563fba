#include "ui/lists/gui/ListCursors.h"

#include "platform/gui/Cursor.h"
#include "platform/gui/RectTracker.h"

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
    case IDC_ADD_ITEM:
        if (HCURSOR own = LoadResourceCursor(nId)) return own;
        return LoadThemeCursor(ThemeCursor::Arrow);
    case AFX_IDC_TRACKNWSE:
        return LoadThemeCursor(ThemeCursor::SizeNWSE);
    case AFX_IDC_TRACKNESW:
        return LoadThemeCursor(ThemeCursor::SizeNESW);
    case AFX_IDC_TRACKNS:
        return LoadThemeCursor(ThemeCursor::SizeNS);
    case AFX_IDC_TRACKWE:
        return LoadThemeCursor(ThemeCursor::SizeWE);
    case AFX_IDC_TRACK4WAY:
        return LoadThemeCursor(ThemeCursor::SizeAll);
    default:
        return LoadThemeCursor(ThemeCursor::Arrow);
    }
}
