#pragma once
// Command images that follow the user's colour scheme: a 16-colour bitmap resource whose palette
// colours are replaced by current system colours before it becomes a bitmap for the screen.

#include "platform/base/Types.h"
#include "platform/gui/GdiTypes.h"

// A palette colour (0x00BBGGRR) and the system colour number that takes its place. Command images use
// black for the button text (18), 0x808080 for the button shadow (16), 0xC0C0C0 for the button face
// (15) and white for the button highlight (20).
struct CColourMapEntry
{
    COLORREF m_crColour;
    int m_nSysColour;
};

// The bitmap resource with every palette entry that equals a map colour (the first that matches)
// replaced by that number's colour in the SystemColours table. Only bitmaps of up to 16 palette
// entries are taken (1 or 4 bits a pixel); a larger palette, a malformed resource or a bitmap that
// cannot be made gives null. The caller owns the bitmap: attach it to a CBitmap.
HBITMAP LoadSysColorBitmap(HINSTANCE hModule, HRSRC hResource, const CColourMapEntry* map, int entries);
// The same for a bitmap resource of the program, by name or MAKEINTRESOURCE number.
HBITMAP LoadSysColorBitmapByName(LPCTSTR name, const CColourMapEntry* map, int entries);
