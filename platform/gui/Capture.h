#pragma once
// Mouse capture: while a window holds it, every mouse message goes to that window, wherever the
// pointer is. On Linux the capture is Qt's mouse grab. A window that loses the capture to another
// window (or when the application stops being active) hears WM_CANCELMODE; letting go of it through
// ReleaseCapture, or being destroyed, sends nothing.
//
// ClipCursor cannot confine the pointer on every display server, so while a clip rectangle is set
// the capturing window receives its mouse positions clamped into it instead.

#include "platform/gui/GdiTypes.h"
#include "platform/gui/Messages.h"

// Gives the capture to hWnd; returns the window that held it before, or null.
HWND SetCapture(HWND hWnd);
// FALSE when no window held the capture.
BOOL ReleaseCapture();
// The window holding the capture, or null.
HWND GetCapture();
// Sets (or, with null, clears) the screen rectangle the capturing window's mouse positions stay in.
BOOL ClipCursor(const RECT* lpRect);
