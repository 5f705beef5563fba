#pragma once
// SystemParametersInfo: the desktop's settings that windows ask for. Only the work area is known here:
// the primary screen less the panels and docks the desktop keeps for itself.

#include "platform/base/Geometry.h"
#include "platform/base/Types.h"

inline constexpr UINT SPI_GETWORKAREA = 0x0030;

// For SPI_GETWORKAREA, pvParam is a RECT that receives the work area in screen coordinates. FALSE for
// any other action, or when there is no screen.
BOOL SystemParametersInfo(UINT uiAction, UINT uiParam, void* pvParam, UINT fWinIni);

// The desktop work area, where popups and resizable windows stay: 1024 by 768 when there is no screen.
CRect GetWorkArea();

// Tests give the desktop a work area of their choosing; an empty rectangle goes back to the screen's.
void SetWorkAreaForTests(const CRect& rect);
