// BMP pictures held in memory: the reader's checks, the copy of the pixel area, the fade and a draw.

#include "fuzz/FuzzPicture.h"
#include "pictures/BmpReader.h"

#include <algorithm>
#include <cstring>

void FuzzOneInput(const BYTE* data, size_t size)
{
    CBmpLayout layout;
    if (!ReadBmpLayout(data, size, layout) || int64_t(layout.m_nImageBytes) > kFuzzMaxPixelBytes) return;
    CFuzzDib dib;
    dib.m_header = layout.m_header;
    if (layout.m_header.biBitCount <= 8) {
        const auto* table = reinterpret_cast<const RGBQUAD*>(layout.m_pInfo + layout.m_header.biSize);
        dib.m_table.assign(table, table + DibHeaderColourCount(layout.m_header));
    }
    if (layout.m_header.biCompression == BI_BITFIELDS) {
        std::memcpy(dib.m_masks, layout.m_pInfo + sizeof(BITMAPINFOHEADER), sizeof dib.m_masks);
        dib.m_bMasked = true;
    }
    dib.m_pixels.assign(layout.m_nImageBytes, 0);
    if (layout.m_nPixelBytes) std::memcpy(dib.m_pixels.data(), layout.m_pPixels, layout.m_nPixelBytes);
    FuzzDrawSmall(dib);
}

std::vector<FuzzBytes> FuzzSeeds()
{
    return {FuzzSeedImage(13, 7, 1, kImageTypeBmp), FuzzSeedImage(9, 5, 4, kImageTypeBmp),
            FuzzSeedImage(31, 3, 8, kImageTypeBmp), FuzzSeedImage(17, 11, 24, kImageTypeBmp)};
}
