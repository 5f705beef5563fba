#pragma once
// The structures and constants of logical palettes, with the values Windows gives them.

#include "platform/gui/GdiTypes.h"

DECLARE_PELLIDOR_HANDLE(HPALETTE);

inline constexpr UINT OBJ_PAL = 5;
inline constexpr int DEFAULT_PALETTE = 15;

struct PALETTEENTRY
{
    BYTE peRed;
    BYTE peGreen;
    BYTE peBlue;
    BYTE peFlags;
};

// A header followed by palNumEntries entries.
struct LOGPALETTE
{
    WORD palVersion; // 0x300
    WORD palNumEntries;
    PALETTEENTRY palPalEntry[1];
};
typedef LOGPALETTE* LPLOGPALETTE;

// Stretch modes (SetStretchBltMode): the layer always drops and repeats whole pixels, as COLORONCOLOR does.
inline constexpr int BLACKONWHITE = 1;
inline constexpr int WHITEONBLACK = 2;
inline constexpr int COLORONCOLOR = 3;
inline constexpr int HALFTONE = 4;
