#pragma once
// Where the mouse pointer is, in screen coordinates.

#include "platform/gui/GdiTypes.h"

BOOL GetCursorPos(LPPOINT lpPoint);
