/*
 * Recolours the palette of a bitmap resource and makes a bitmap from the result.
 * LoadSysColorBitmap checks the header and palette size against the resource's length, changes
 * matching entries in a copy, and hands that copy to CBitmap. The colours are those of the moment
 * of loading, so a bitmap must be loaded again to follow a later change of scheme.
 */
#include "ui/desktop/SysColorBitmap.h"

#include "platform/base/Resource.h"
#include "platform/gui/Bitmap.h"
#include "ui/drawing/SystemColours.h"

#include <vector>

namespace {

constexpr size_t kInfoHeaderSize = 40;
constexpr DWORD kMostPaletteEntries = 16;

// Put together byte by byte, lowest first, so the offset needs no alignment.
DWORD DwordAt(const BYTE* bytes, size_t offset)
{
    return DWORD(bytes[offset]) | DWORD(bytes[offset + 1]) << 8 | DWORD(bytes[offset + 2]) << 16 |
           DWORD(bytes[offset + 3]) << 24;
}

WORD WordAt(const BYTE* bytes, size_t offset)
{
    return WORD(bytes[offset] | bytes[offset + 1] << 8);
}

} // namespace

HBITMAP LoadSysColorBitmap(HINSTANCE hModule, HRSRC hResource, const CColourMapEntry* map, int entries)
{
    if (!hResource) return nullptr;
    const HGLOBAL loaded = LoadResource(hModule, hResource);
    const BYTE* resource = loaded ? static_cast<const BYTE*>(LockResource(loaded)) : nullptr;
    const size_t size = SizeofResource(hModule, hResource);
    // The header fields read below end at byte 36, so this length check must come before them.
    if (!resource || size < kInfoHeaderSize) return nullptr;

    // The palette is rewritten in a copy of its own, which holds 16 entries at most: a bitmap with a
    // larger colour table is refused rather than written past it.
    const DWORD headerSize = DwordAt(resource, 0);
    const WORD bitsPerPixel = WordAt(resource, 14);
    const DWORD used = DwordAt(resource, 32);
    if (headerSize < kInfoHeaderSize || headerSize > size || (bitsPerPixel != 1 && bitsPerPixel != 4))
        return nullptr;
    // A count of zero means the full palette for the depth: 2 entries for 1 bit, 16 for 4 bits.
    const DWORD paletteEntries = used != 0 ? used : DWORD(1) << bitsPerPixel;
    // The header was found to be no longer than the resource, so the subtraction cannot wrap, and
    // testing the limit of 16 first keeps the multiplication small.
    if (paletteEntries > kMostPaletteEntries || size - headerSize < 4 * paletteEntries) return nullptr;

    std::vector<BYTE> dib(resource, resource + size);
    for (DWORD i = 0; i < paletteEntries; ++i) {
        BYTE* entry = dib.data() + headerSize + 4 * i;
        // Palette entries are blue, green, red, reserved; the map holds colours as red, green, blue.
        const COLORREF colour = RGB(entry[2], entry[1], entry[0]) | COLORREF(entry[3]) << 24;
        for (int m = 0; m < entries; ++m) {
            // The fourth byte takes part in the comparison, so an entry where it is not zero does
            // not match a plain RGB colour.
            if (map[m].m_crColour != colour) continue;
            if (map[m].m_nSysColour >= 0 && map[m].m_nSysColour < SYSTEM_COLOUR_COUNT) {
                const COLORREF replacement = SystemColours[map[m].m_nSysColour];
                entry[0] = GetBValue(replacement);
                entry[1] = GetGValue(replacement);
                entry[2] = GetRValue(replacement);
                entry[3] = 0;
            }
            // The first match ends the search even when its system colour number is out of range;
            // the entry then keeps its own colour.
            break;
        }
    }

    CBitmap bitmap;
    if (!bitmap.CreateFromDib(dib.data(), dib.size())) return nullptr;
    // Detaching keeps the CBitmap's destructor from deleting the handle that is returned.
    return static_cast<HBITMAP>(bitmap.Detach());
}

HBITMAP LoadSysColorBitmapByName(LPCTSTR name, const CColourMapEntry* map, int entries)
{
    const HINSTANCE module = AfxGetInstanceHandle();
    // A name that is not found gives a null resource, which the call answers with null.
    return LoadSysColorBitmap(module, FindResource(module, name, RT_BITMAP), map, entries);
}
