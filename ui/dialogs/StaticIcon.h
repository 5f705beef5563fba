#pragma once
// Icons in icon statics (SS_ICON): the system's message-box icons and the program's own.

#include "platform/base/Types.h"
#include "platform/gui/Icon.h"

class CWnd;

// Shows the icon in the static, at the system's icon size; FALSE when the window is no static or
// there is no such icon (the program's own icon 103 is the application's window icon).
BOOL SetStaticIcon(CWnd* pStatic, UINT nIconId);
