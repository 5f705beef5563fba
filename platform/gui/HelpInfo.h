#pragma once
// What WM_HELP carries: the control (or menu item) the user asked help for and where the mouse was.

#include "platform/gui/GdiTypes.h"
#include "platform/gui/Messages.h"

inline constexpr int HELPINFO_WINDOW = 0x0001;
inline constexpr int HELPINFO_MENUITEM = 0x0002;

struct HELPINFO
{
    UINT cbSize;
    int iContextType;
    int iCtrlId;
    HWND hItemHandle;
    DWORD_PTR dwContextId;
    POINT MousePos; // screen coordinates
};
typedef HELPINFO* LPHELPINFO;
