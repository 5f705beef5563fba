#pragma once
// Help mode: the click after it asks for help on the control under the mouse. Differs from Windows:
// window managers draw no "?" caption button, so the program enters the mode itself (on Shift+F1); the
// next left click sends WM_HELP (HELPINFO_WINDOW, the clicked window, the mouse's screen position) to
// the window clicked, whose default handling hands it on to its parent. Esc, another button, or the
// application losing the focus ends the mode without help. The click itself reaches no window.

#include "platform/base/Types.h"

// FALSE when the mode is on already.
BOOL EnterContextHelpMode();
void LeaveContextHelpMode();
BOOL IsInContextHelpMode();
