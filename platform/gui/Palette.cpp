/*
 * Palettes are stored as plain lists of entries in shared GDI data, built from the caller's table
 * or computed, and read back through the object's handle.
 */
#include "platform/gui/Palette.h"

#include "platform/gui/GdiData.h"

IMPLEMENT_DYNAMIC(CPalette, CGdiObject)

namespace {

constexpr WORD kHalftoneEntries = 256;
constexpr int kCubeLevels = 6; // 216 colours of six levels each, then greys

} // namespace

BOOL CPalette::CreatePalette(const LOGPALETTE* palette)
{
    if (!palette || palette->palNumEntries == 0) return FALSE;
    auto data = std::make_shared<CGdiData>(OBJ_PAL);
    // Reads palNumEntries entries from the one-element array that ends the structure, so the
    // caller's memory must really hold that many.
    data->m_palette.assign(palette->palPalEntry, palette->palPalEntry + palette->palNumEntries);
    return AttachNewData(std::move(data));
}

BOOL CPalette::CreateHalftonePalette(CDC*)
{
    auto data = std::make_shared<CGdiData>(OBJ_PAL);
    // Six levels in steps of 51 run from 0 to 255 exactly, since 5 * 51 = 255.
    for (int r = 0; r < kCubeLevels; ++r)
        for (int g = 0; g < kCubeLevels; ++g)
            for (int b = 0; b < kCubeLevels; ++b)
                data->m_palette.push_back(PALETTEENTRY{BYTE(r * 51), BYTE(g * 51), BYTE(b * 51), 0});
    const int greys = kHalftoneEntries - int(data->m_palette.size());
    for (int i = 0; i < greys; ++i) {
        // The 216 cube colours leave 40 greys, from 1 * 255 / 41 = 6 up to 40 * 255 / 41 = 248;
        // black and white are already in the cube.
        const BYTE level = BYTE((i + 1) * 255 / (greys + 1));
        data->m_palette.push_back(PALETTEENTRY{level, level, level, 0});
    }
    return AttachNewData(std::move(data));
}

int CPalette::GetEntryCount() const
{
    const CGdiDataPtr data = FindGdiData(m_hObject);
    return data && data->m_nType == OBJ_PAL ? int(data->m_palette.size()) : 0;
}

UINT CPalette::GetPaletteEntries(UINT start, UINT count, PALETTEENTRY* entries) const
{
    const CGdiDataPtr data = FindGdiData(m_hObject);
    if (!data || data->m_nType != OBJ_PAL || !entries || start >= data->m_palette.size()) return 0;
    // Cut to what is left: of 256 entries, start 250 and count 10 copy 6.
    const UINT copied = std::min<UINT>(count, UINT(data->m_palette.size()) - start);
    std::copy_n(data->m_palette.begin() + start, copied, entries);
    return copied;
}
