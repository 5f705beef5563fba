#pragma once
// SystemParametersInfo: the desktop's settings that windows ask for. Only the work area is known here
// (the primary screen less the panels and docks the desktop keeps for itself), and that menus are not
// flat.

#include "platform/base/Geometry.h"
#include "platform/base/Types.h"

inline constexpr UINT SPI_GETWORKAREA = 0x0030;
inline constexpr UINT SPI_GETFLATMENU = 0x1022;

// For SPI_GETWORKAREA, pvParam is a RECT that receives the work area in screen coordinates (FALSE when
// there is no screen). For SPI_GETFLATMENU, pvParam is a BOOL that receives FALSE: Qt's menus have no
// flat look of their own, and the program draws the classic one. FALSE for any other action.
BOOL SystemParametersInfo(UINT uiAction, UINT uiParam, void* pvParam, UINT fWinIni);

// The desktop work area, where popups and resizable windows stay: 1024 by 768 when there is no screen.
CRect GetWorkArea();

// Tests give the desktop a work area of their choosing; an empty rectangle goes back to the screen's.
void SetWorkAreaForTests(const CRect& rect);
