#pragma once
// The bytes behind a DIB section: its header, colour masks and colour table, and its pixels in the
// device-independent layout (rows bottom-up unless the height is negative, each padded to 4 bytes;
// blue, green, red order), which callers write straight into. The bitmap's 32-bit image is a mirror of
// them for painting: made from the bytes when a painter begins on it, written back when it ends.
// Internal to the drawing layer.

#include "platform/gui/GdiTypes.h"

#include <QImage>
#include <QRect>

#include <cstdlib>
#include <memory>
#include <vector>

// The pixels come from calloc: a large block is fresh zeroed memory from the system, which a decoder
// then writes once, rather than memory cleared by hand first.
struct CDibBitsFree
{
    void operator()(BYTE* bits) const { std::free(bits); }
};

struct CDibSectionData
{
    BITMAPINFOHEADER m_header{};  // biSizeImage always set
    DWORD m_masks[3] = {};        // red, green, blue, for 16 and 32 bits
    std::vector<RGBQUAD> m_table; // 2, 16 or 256 entries (or fewer) up to 8 bits
    std::unique_ptr<BYTE[], CDibBitsFree> m_pBits;
    size_t m_nStride = 0;

    int Width() const { return m_header.biWidth; }
    int Height() const { return m_header.biHeight < 0 ? -m_header.biHeight : m_header.biHeight; }
    // The stored row that shows as row `y` from the top.
    BYTE* Row(int y) const
    {
        return m_pBits.get() + m_nStride * size_t(m_header.biHeight < 0 ? y : Height() - 1 - y);
    }
};

struct CGdiData;

// The pixels of `rect` (inside the section) as a 32-bit image.
QImage DibSectionPixels(const CDibSectionData& dib, const QRect& rect);
// Makes the bitmap's image show its bytes again.
void RefreshDibMirror(CGdiData& bitmap);
// Writes what was painted on the bitmap's image back into its bytes; palette sections take the nearest
// entry of their table.
void StoreDibMirror(CGdiData& bitmap);
