#pragma once
// The cursor a window shows under the pointer. A window of the program's own hears WM_SETCURSOR
// (HTCLIENT, WM_MOUSEMOVE) before each WM_MOUSEMOVE while no window holds the capture, and shows the
// cursor its handler sets with SetCursor; unhandled, it shows its class cursor.

#include "platform/gui/WndClassRegistry.h"

// Differs from Windows: the program's cursor resources are cursors of the desktop theme, by shape.
enum class ThemeCursor
{
    Arrow,
    OpenHand,        // something can be dragged
    ClosedHand,      // something is being dragged
    SplitHorizontal, // a divider that moves left and right
    DragCopy,        // a drop here copies
    NoDrop,          // nothing can be dropped here
    PointingHand,    // a click here follows a link
};
HCURSOR LoadThemeCursor(ThemeCursor shape);

// Shows the cursor over the window whose WM_SETCURSOR is being handled; otherwise over the window
// holding the capture, else the window under the pointer. Null gives that window its class cursor.
// Returns the cursor set before.
HCURSOR SetCursor(HCURSOR hCursor);
// The cursor set last.
HCURSOR GetCursor();
