#pragma once
// What a popup (calendar, palette, calculator) posts to the button that opened it when it closes.

#include "platform/base/Types.h"

// The popup accepted: wParam and lParam carry the value the popup chose.
inline constexpr UINT WM_POPUPRESULT = 0x040E;
// The popup closed without a value; wParam and lParam are 0.
inline constexpr UINT WM_POPUPCANCEL = 0x040F;
