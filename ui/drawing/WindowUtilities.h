#pragma once
// Small window utilities: the error beep on invalid input, the sizes that a window's own scroll bars
// and frame take, and enabling, disabling or hiding a list of dialog controls.

#include "platform/base/Geometry.h"
#include "platform/base/Types.h"

#include <initializer_list>

class CWnd;

// The standard system beep.
void ErrorBeep();

// The width a vertical scroll bar takes inside the window and the height a horizontal one takes: the
// system's scroll-bar sizes, each one less when the window has a border.
CSize GetScrollBarSizes(const CWnd* pWnd);
// The client area's size as it would be without the window's own scroll bars.
CSize GetTrueClientSize(const CWnd* pWnd);
// The window's outer size less its true client size.
CSize GetNonClientSize(const CWnd* pWnd);

// Enables (or disables) the window's child controls with these ids, up to the first 0; an id without
// a control is skipped.
void EnableControls(CWnd* pWnd, BOOL enable, std::initializer_list<int> ids);
// Hides the window's child controls with these ids, up to the first 0; an id without a control is
// skipped.
void HideControls(CWnd* pWnd, std::initializer_list<int> ids);
