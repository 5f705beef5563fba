#pragma once
// Colours as texts in templates and profile entries. A colour holds red in bits 0-7, green in
// 8-15 and blue in 16-23; DEFAULT_COLOUR means that no colour was chosen and the default applies.

#include "platform/base/String.h"
#include "platform/base/Types.h"

inline constexpr COLORREF DEFAULT_COLOUR = 0xFF000000u;

// "Default" for DEFAULT_COLOUR, else "#rrggbb" in lower-case hexadecimal.
CString ColourToHtml(COLORREF colour);
// "Default" in any case, or "#" and exactly six hexadecimal digits; anything else is FALSE.
BOOL ParseHtmlColour(LPCTSTR text, COLORREF& colour);
// Six upper-case hexadecimal digits, red first; DEFAULT_COLOUR writes black, 0xFFFFFFFF white.
CString ColourToHex(COLORREF colour);
