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
    SizeNWSE,        // a rectangle's top-left or bottom-right corner that can be dragged
    SizeNESW,        // a top-right or bottom-left corner
    SizeNS,          // a top or bottom edge
    SizeWE,          // a left or right edge
    SizeAll,         // a rectangle that can be moved
};
HCURSOR LoadThemeCursor(ThemeCursor shape);
// The program's own cursor of the resource number, its picture drawn by the program; null when the
// resources have none of that number.
HCURSOR LoadResourceCursor(UINT id);

// Shows the cursor over the window whose WM_SETCURSOR is being handled; otherwise over the window
// holding the capture, else the window under the pointer. Null gives that window its class cursor.
// Returns the cursor set before.
HCURSOR SetCursor(HCURSOR hCursor);
// The cursor set last.
HCURSOR GetCursor();
