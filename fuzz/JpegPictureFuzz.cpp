// JPEG pictures held in memory: the decoder with its caps, scan limit and premature-end rule, the fade
// and a draw.

#include "fuzz/FuzzPicture.h"
#include "pictures/JpegReader.h"

void FuzzOneInput(const BYTE* data, size_t size)
{
    CFuzzDib dib;
    const bool decoded =
        DecodeJpegMemory(data, size, [&](const BITMAPINFOHEADER& header, const RGBQUAD* table) -> BYTE* {
            if (header.biSizeImage > kFuzzMaxPixelBytes) return nullptr;
            dib.m_header = header;
            if (table) dib.m_table.assign(table, table + header.biClrUsed);
            dib.m_pixels.assign(header.biSizeImage, 0);
            return dib.m_pixels.data();
        });
    if (decoded) FuzzDrawSmall(dib);
}

std::vector<FuzzBytes> FuzzSeeds()
{
    return {FuzzSeedImage(16, 16, 8, kImageTypeJpeg), FuzzSeedImage(33, 9, 24, kImageTypeJpeg)};
}
