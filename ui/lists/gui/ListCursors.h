#pragma once
// The cursors of the list windows and the scrolling window, by their resource numbers.

#include "platform/gui/WndClassRegistry.h"

inline constexpr UINT IDC_DRAGGING = 1200;       // a drawing being dragged
inline constexpr UINT IDC_CAN_DRAG = 1201;       // a drawing that can be dragged
inline constexpr UINT IDC_FOLLOW_LINK = 1202;    // a place of a drawing that leads to another record
inline constexpr UINT IDC_COLUMN_DIVIDER = 1203; // a column edge that can be dragged
inline constexpr UINT IDC_ADD_ITEM = 1208;       // where a Ctrl drag adds an item to a drawing

// The cursor of one of the numbers above or of a rectangle tracker's part (AFX_IDC_TRACK...); the
// arrow for any other. The draggable drawing's and the
// link's are the program's own cursor resources.
// Differs from Windows: the dragging and column divider cursors are the desktop theme's closed hand
// and split cursors.
HCURSOR LoadListCursor(UINT nId);
