#include "pictures/DibFade.h"

#include "pictures/DibLimits.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kUnchangedFadeTolerance = 0.005;

// Fades outside 0..1 are held to the channel's range rather than wrapping round.
BYTE FadeChannel(int value, int full, double fade)
{
    return BYTE(std::clamp(value + int((full - value) * fade), 0, full));
}

void FadeRow16(BYTE* row, int64_t width, double fade)
{
    for (int64_t x = 0; x < width; ++x) {
        BYTE* p = row + 2 * x;
        const int pixel = p[0] | p[1] << 8;
        const int blue = FadeChannel(pixel & 0x1F, 31, fade);
        const int green = FadeChannel(pixel >> 5 & 0x1F, 31, fade);
        const int red = FadeChannel(pixel >> 10 & 0x1F, 31, fade);
        const int faded = (pixel & 0x8000) | red << 10 | green << 5 | blue;
        p[0] = BYTE(faded), p[1] = BYTE(faded >> 8);
    }
}

void FadeRowBgr(BYTE* row, int64_t width, int64_t bytesPerPixel, double fade)
{
    for (int64_t x = 0; x < width; ++x) {
        BYTE* p = row + bytesPerPixel * x;
        for (int channel = 0; channel < 3; ++channel)
            p[channel] = FadeChannel(p[channel], 255, fade);
    }
}

} // namespace

bool FadeChangesPicture(double fade)
{
    return std::fabs(fade - 1.0) > kUnchangedFadeTolerance;
}

void FadeColourTable(RGBQUAD* entries, int count, COLORREF ink, double fade)
{
    const bool inked = ink != kNoInkColour && ink != kNoInkColourAlpha;
    for (int i = 0; i < count; ++i) {
        RGBQUAD& entry = entries[i];
        if (inked && entry.rgbRed == 0 && entry.rgbGreen == 0 && entry.rgbBlue == 0) {
            entry.rgbRed = GetRValue(ink);
            entry.rgbGreen = GetGValue(ink);
            entry.rgbBlue = GetBValue(ink);
        }
        entry.rgbRed = FadeChannel(entry.rgbRed, 255, fade);
        entry.rgbGreen = FadeChannel(entry.rgbGreen, 255, fade);
        entry.rgbBlue = FadeChannel(entry.rgbBlue, 255, fade);
    }
}

void FadePixels(BYTE* pixels, const BITMAPINFOHEADER& header, double fade)
{
    const int64_t bits = DibBitsPerPixel(header);
    if (!pixels || (bits != 16 && bits != 24 && bits != 32)) return;
    const int64_t stride = DibStride(header.biWidth, bits), rows = DibRows(header);
    for (int64_t y = 0; y < rows; ++y) {
        BYTE* row = pixels + stride * y;
        if (bits == 16)
            FadeRow16(row, header.biWidth, fade);
        else
            FadeRowBgr(row, header.biWidth, bits / 8, fade);
    }
}
