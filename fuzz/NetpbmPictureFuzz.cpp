// Netpbm pictures as a PDF page renderer writes them: the header with its comments and caps, the three
// binary kinds and the rows, then the fade and a draw.

#include "fuzz/FuzzPicture.h"
#include "pictures/NetpbmReader.h"

#include <string>

void FuzzOneInput(const BYTE* data, size_t size)
{
    CFuzzDib dib;
    const bool decoded =
        DecodeNetpbmMemory(data, size, [&](const BITMAPINFOHEADER& header, const RGBQUAD* table) -> BYTE* {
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
    const auto bytes = [](const std::string& header, size_t samples) {
        FuzzBytes seed(header.begin(), header.end());
        for (size_t i = 0; i < samples; ++i)
            seed.push_back(BYTE(i * 37));
        return seed;
    };
    return {bytes("P4\n# page 1\n13 5\n", 2 * 5), bytes("P5\n9 4\n255\n", 9 * 4),
            bytes("P6 7 3 200\n", 7 * 3 * 3)};
}
