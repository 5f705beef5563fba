#pragma once
// DIB sections: bitmaps whose pixels the program reads and writes itself in the device-independent
// layout (see DibSectionData.h) of 1, 4 or 8 bits with a colour table, 16 bits as 5-5-5 or colour
// masks, 24 or 32 bits, and the calls that describe them, read and write their colour tables and copy
// any bitmap's pixels out into that layout.

#include "platform/gui/GdiTypes.h"

typedef void* HANDLE;

inline constexpr UINT DIB_RGB_COLORS = 0;
inline constexpr UINT DIB_PAL_COLORS = 1;

// What GetObject gives for a DIB section when asked for this much.
struct DIBSECTION
{
    BITMAP dsBm; // bmBits the pixels, bmWidthBytes the padded row
    BITMAPINFOHEADER dsBmih;
    DWORD dsBitfields[3];
    HANDLE dshSection;
    DWORD dsOffset;
};

// A section of the header's size and depth, its colour table (DIB_RGB_COLORS only) or masks taken from
// `info` as they stand behind the header, its pixels zeroed and returned through `bits`. Null for a
// compressed (run-length) or malformed header, a depth other than 1, 4, 8, 16, 24 or 32, or a size the
// layer refuses. The DC, section and offset are not needed here.
HBITMAP CreateDIBSection(HDC dc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section = nullptr,
                         DWORD offset = 0);

// Copies `count` colour-table entries from `start` of the DIB section selected into the memory DC; the
// number copied (0 when the DC holds no palette section).
UINT GetDIBColorTable(HDC dc, UINT start, UINT count, RGBQUAD* colours);
UINT SetDIBColorTable(HDC dc, UINT start, UINT count, const RGBQUAD* colours);

// Copies rows `start` to `start + lines` of the bitmap (counted from the bottom) into `bits` in the layout
// `info` asks for: 24 or 32 bits from any bitmap, or the section's own depth, with its colour table, from
// a palette section; the header's size fields are filled in. With null `bits` only the header is
// filled. The number of rows copied, 0 on failure.
int GetDIBits(HDC dc, HBITMAP bitmap, UINT start, UINT lines, void* bits, BITMAPINFO* info, UINT usage);

// Drawing is never batched here: TRUE.
BOOL GdiFlush();
