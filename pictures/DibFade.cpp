/*
 * Lightens a bitmap in place by moving each colour channel part of the way to its full value.
 * FadeColourTable does this for palette entries, and FadePixels walks the stored rows of deeper
 * pictures, choosing a row function by depth and masks. All of them share FadeChannel for the
 * arithmetic.
 */
#include "pictures/DibFade.h"

#include "pictures/DibLimits.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

constexpr double kUnchangedFadeTolerance = 0.005;

// Fades outside 0..1 are held to the channel's range rather than wrapping round.
int FadeChannel(int value, int full, double fade)
{
    // The cast drops the fraction: value 100 of 255 at fade 0.5 gives 100 + 77 = 177. At fade 1.5
    // the sum is 332 and is held to 255.
    return std::clamp(value + int((full - value) * fade), 0, full);
}

void FadeRow16(BYTE* row, int64_t width, double fade)
{
    for (int64_t x = 0; x < width; ++x) {
        BYTE* p = row + 2 * x;
        const int pixel = p[0] | p[1] << 8;
        const int blue = FadeChannel(pixel & 0x1F, 31, fade);
        const int green = FadeChannel(pixel >> 5 & 0x1F, 31, fade);
        const int red = FadeChannel(pixel >> 10 & 0x1F, 31, fade);
        // The top bit belongs to no channel and is carried over. A black pixel at fade 0.5 gets 15
        // in each channel, so 0x0000 becomes 0x3DEF.
        const int faded = (pixel & 0x8000) | red << 10 | green << 5 | blue;
        p[0] = BYTE(faded), p[1] = BYTE(faded >> 8);
    }
}

void FadeRowBgr(BYTE* row, int64_t width, int64_t bytesPerPixel, double fade)
{
    for (int64_t x = 0; x < width; ++x) {
        BYTE* p = row + bytesPerPixel * x;
        for (int channel = 0; channel < 3; ++channel)
            p[channel] = BYTE(FadeChannel(p[channel], 255, fade));
    }
}

// A pixel of 2 or 4 bytes with each masked channel faded toward its full value.
void FadeRowMasked(BYTE* row, int64_t width, int bytes, const DWORD* masks, double fade)
{
    for (int64_t x = 0; x < width; ++x) {
        BYTE* p = row + bytes * x;
        DWORD pixel = 0;
        for (int b = 0; b < bytes; ++b)
            pixel |= DWORD(p[b]) << (8 * b);
        // Starts from the bits outside the masks; the loop then adds the faded channels to them.
        DWORD faded = pixel & ~(masks[0] | masks[1] | masks[2]);
        for (int channel = 0; channel < 3; ++channel) {
            const DWORD mask = masks[channel];
            // An empty mask would give a shift of 32, which is undefined for a DWORD.
            if (mask == 0) continue;
            const int shift = std::countr_zero(mask);
            // Mask 0x07E0 has shift 5 and full value 63. The cap keeps a mask of all 32 bits from
            // becoming -1 as an int, an upper bound below the lower one in std::clamp.
            const int full = int(std::min<DWORD>(mask >> shift, 0xFFFF));
            const int value = int(std::min<DWORD>((pixel & mask) >> shift, DWORD(full)));
            faded |= (DWORD(FadeChannel(value, full, fade)) << shift) & mask;
        }
        for (int b = 0; b < bytes; ++b)
            p[b] = BYTE(faded >> (8 * b));
    }
}

} // namespace

bool FadeChangesPicture(double fade)
{
    // The fade functions below do not make this test themselves, and at 1.0 they would take
    // channels to full value, so a caller has to ask first.
    return std::fabs(fade - 1.0) > kUnchangedFadeTolerance;
}

void FadeColourTable(RGBQUAD* entries, int count, COLORREF ink, double fade)
{
    const bool inked = ink != kNoInkColour && ink != kNoInkColourAlpha;
    for (int i = 0; i < count; ++i) {
        RGBQUAD& entry = entries[i];
        // The ink goes in before the fade and is lightened with the rest: black with ink 200, 0, 0
        // at fade 0.5 ends as 227, 127, 127.
        if (inked && entry.rgbRed == 0 && entry.rgbGreen == 0 && entry.rgbBlue == 0) {
            entry.rgbRed = GetRValue(ink);
            entry.rgbGreen = GetGValue(ink);
            entry.rgbBlue = GetBValue(ink);
        }
        entry.rgbRed = BYTE(FadeChannel(entry.rgbRed, 255, fade));
        entry.rgbGreen = BYTE(FadeChannel(entry.rgbGreen, 255, fade));
        entry.rgbBlue = BYTE(FadeChannel(entry.rgbBlue, 255, fade));
    }
}

void FadePixels(BYTE* pixels, const BITMAPINFOHEADER& header, double fade, const DWORD* masks)
{
    const int64_t bits = DibBitsPerPixel(header);
    // Palette depths are left alone because their pixels are indices, not colours.
    if (!pixels || (bits != 16 && bits != 24 && bits != 32)) return;
    const bool masked = masks && header.biCompression == BI_BITFIELDS && bits != 24;
    // The stride includes padding that the row functions do not touch: 5 pixels of 24 bits use 15
    // of 16 bytes. Rows are treated alike, so top-down or bottom-up storage makes no difference.
    const int64_t stride = DibStride(header.biWidth, bits), rows = DibRows(header);
    for (int64_t y = 0; y < rows; ++y) {
        BYTE* row = pixels + stride * y;
        if (masked)
            FadeRowMasked(row, header.biWidth, int(bits / 8), masks, fade);
        else if (bits == 16)
            FadeRow16(row, header.biWidth, fade);
        else
            FadeRowBgr(row, header.biWidth, bits / 8, fade);
    }
}
