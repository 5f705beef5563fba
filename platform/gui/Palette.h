#pragma once
// CPalette: a logical palette. Every surface here holds true colour, so a palette changes no drawing:
// selecting and realising one only answers as Windows does on a true-colour display.

#include "platform/gui/GdiObject.h"
#include "platform/gui/PaletteTypes.h"

class CDC;

class CPalette : public CGdiObject
{
    DECLARE_DYNAMIC(CPalette)
public:
    // FALSE for a null palette or one of no entries.
    BOOL CreatePalette(const LOGPALETTE* palette);
    // The 256-entry palette of evenly spread colours; the DC is not needed.
    BOOL CreateHalftonePalette(CDC* dc);
    int GetEntryCount() const;
    UINT GetPaletteEntries(UINT start, UINT count, PALETTEENTRY* entries) const;

    operator HPALETTE() const { return static_cast<HPALETTE>(m_hObject); }
    static CPalette* FromHandle(HPALETTE handle)
    {
        return static_cast<CPalette*>(CGdiObject::FromHandle(handle));
    }
};
