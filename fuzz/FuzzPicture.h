#pragma once
// What the picture readers' fuzz targets share: decoded bitmap bytes kept in memory, "drawn" by sampling
// every pixel of a small image through the bitmap's own layout (these targets link no Qt; the same rows,
// strides and tables are read as the layer's drawing reads them, which the GUI half's targets of
// gui/FuzzGui.h exercise themselves), and seeds made by the program's own image writers.

#include "fuzz/FuzzTarget.h"
#include "pictures/DibFade.h"
#include "pictures/DibLimits.h"
#include "pictures/ImageFile.h"
#include "pictures/ImageStream.h"
#include "tests/pictures/BmpFixtures.h"

#include <cstdio>
#include <vector>

// Pictures whose pixels need more than this are left undrawn: the caps allow 256 MB, and filling that much
// under the sanitizers for every such input would leave the fuzzer nothing but time-outs.
inline constexpr int64_t kFuzzMaxPixelBytes = int64_t(16) << 20;

// A picture as the readers leave it: header, table and pixels.
struct CFuzzDib
{
    BITMAPINFOHEADER m_header{};
    std::vector<RGBQUAD> m_table;
    std::vector<BYTE> m_pixels;
    DWORD m_masks[3] = {};
    bool m_bMasked = false;
};

// Fades the picture as a load with a fade would, then samples a 16 x 16 image from it; the sum keeps the
// reads from being optimised away.
inline unsigned FuzzDrawSmall(CFuzzDib& dib)
{
    const int64_t bits = DibBitsPerPixel(dib.m_header), width = dib.m_header.biWidth;
    const int64_t rows = DibRows(dib.m_header), stride = DibStride(width, bits);
    if (width <= 0 || rows <= 0 || int64_t(dib.m_pixels.size()) < stride * rows) return 0;
    if (dib.m_table.empty())
        FadePixels(dib.m_pixels.data(), dib.m_header, 0.5, dib.m_bMasked ? dib.m_masks : nullptr);
    else
        FadeColourTable(dib.m_table.data(), int(dib.m_table.size()), RGB(255, 0, 0), 0.5);
    unsigned sum = 0;
    constexpr int kSide = 16;
    for (int y = 0; y < kSide; ++y) {
        const BYTE* row = dib.m_pixels.data() + stride * (rows - 1 - y * rows / kSide);
        for (int x = 0; x < kSide; ++x) {
            const int64_t px = x * width / kSide;
            unsigned index = 0;
            if (bits <= 8) {
                const int64_t bit = px * bits;
                index = (row[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
                sum += index < dib.m_table.size() ? dib.m_table[index].rgbRed : 0;
            } else {
                sum += row[px * (bits / 8)];
            }
        }
    }
    return sum;
}

// The image written by the program's own writer, as bytes.
inline FuzzBytes FuzzImageBytes(CImageFile& image, int type)
{
    FILE* file = std::tmpfile();
    if (!file) return {};
    FuzzBytes bytes;
    if (image.SaveToFileHandle(file, type)) {
        bytes.resize(size_t(std::ftell(file)));
        std::rewind(file);
        if (std::fread(bytes.data(), 1, bytes.size(), file) != bytes.size()) bytes.clear();
    }
    std::fclose(file);
    return bytes;
}

// An image of the given depth with a grey palette and a gradient of pixels.
inline FuzzBytes FuzzSeedImage(int width, int height, int bits, int type)
{
    CImageFile image;
    if (!image.Create(width, height, bits, type)) return {};
    if (RGBQUAD* palette = image.GetPalette())
        for (int i = 0; i < image.GetPaletteSize(); ++i)
            palette[i] = RGBQUAD{BYTE(i), BYTE(i), BYTE(i), 0};
    for (int i = 0; i < image.GetStride() * height; ++i)
        image.GetBits()[i] = BYTE(i * 37);
    return FuzzImageBytes(image, type);
}

// A picture file made by the tests' fixtures, as bytes.
inline FuzzBytes FuzzPictureBytes(const std::string& file)
{
    return FuzzBytes(file.begin(), file.end());
}
