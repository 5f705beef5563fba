#pragma once
// The modifier keys held down, and the window that hosts another: what a page or control needs to open
// a dialog or popup of its own over the right window.

#include "platform/base/Types.h"

class CWnd;

// MK_SHIFT when a Shift key is down, plus MK_CONTROL when a Control key is down.
UINT ModifierKeyFlags(BOOL shiftDown, BOOL controlDown);
UINT GetModifierKeyFlags();

// The window that hosts pWnd: the first of it and its parents that is a frame window, or a dialog or
// property sheet that is no child window; else the outermost parent. Null for null.
CWnd* FindTopLevelHost(CWnd* pWnd);
