#pragma once
// What the document form window tells its view about a mouse or key action over a form: which action,
// the box under the pointer and where, and what that box reports at the point (the path of a record it
// leads to, a second text). The view acts on it; in design mode the selected box may act first.

#include "platform/base/String.h"
#include "platform/base/Types.h"

class CFormBox;

enum EFormCanvasEventCode
{
    kCanvasLeftDown = 1,
    kCanvasLeftUp = 2,
    kCanvasRightDown = 3,
    kCanvasRightUp = 4,
    // A double click, or Enter on the selected box.
    kCanvasOpen = 5,
    kCanvasContextMenu = 6,
    // Asked while the pointer moves: whether the link text leads to a record.
    kCanvasLinkProbe = 7,
    // Delete on the selected box.
    kCanvasDelete = 8,
};

// The cursor code a box answers where a record may be linked: the link cursor shows when the link
// leads to one, else the ordinary cursor.
inline constexpr int kCanvasMayLinkCursor = 1209;

// What a box reports at a point of it.
struct SFormHitInfo
{
    CString link;
    CString second;
    // 0 for the window's own cursor, kCanvasMayLinkCursor, or a cursor resource.
    int cursor = 0;
};

struct SFormCanvasEvent
{
    int code = 0;
    // The name of the box hit and the box in the displayed form; empty and none off the boxes.
    CString boxId;
    const CFormBox* box = nullptr;
    // The mouse message's key flags; for a key or a context menu, MK_SHIFT and MK_CONTROL as held.
    UINT keyFlags = 0;
    // In the window's client coordinates; negative for a context menu asked for from the keyboard.
    int x = 0;
    int y = 0;
    // Enter or Delete rather than the mouse: the point is then the box's centre, not where the pointer is.
    BOOL byKey = FALSE;
    SFormHitInfo hit;
};
