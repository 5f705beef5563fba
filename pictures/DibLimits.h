#pragma once
// The sizes of device-independent bitmaps the program accepts from files, and the row arithmetic of their
// pixels, in 64 bits: a header's width, height and colour count come from outside and would overflow
// 32-bit products, so a picture is refused before anything is allocated for it.

#include "platform/base/DibTypes.h"

#include <cstdint>

// Widths and heights above this are refused.
inline constexpr int64_t kMaxDibDimension = 32767;
// Pixel areas above this (256 MB), as stored or as the 32-bit pixels a picture is drawn through, are
// refused.
inline constexpr int64_t kMaxDibPixelBytes = int64_t(256) << 20;

// Bytes of one stored row: the bits of a row padded to a multiple of 4 bytes.
inline int64_t DibStride(int64_t width, int64_t bitsPerPixel)
{
    return (width * bitsPerPixel + 31) / 32 * 4;
}

// The rows of a header, whichever way they are stored.
inline int64_t DibRows(const BITMAPINFOHEADER& header)
{
    return header.biHeight < 0 ? -int64_t(header.biHeight) : int64_t(header.biHeight);
}

// Bits a pixel as planes times bit count.
inline int64_t DibBitsPerPixel(const BITMAPINFOHEADER& header)
{
    return int64_t(header.biBitCount) * header.biPlanes;
}

// biClrUsed when set; else 2 to the bit count up to 15 bits a pixel, and none from 16 on.
int64_t DibHeaderColourCount(const BITMAPINFOHEADER& header);

// Whether a width, height and bit depth stay within the caps above.
bool DibSizeAcceptable(int64_t width, int64_t height, int64_t bitsPerPixel);

// Whether a header is one the program takes: one plane of 1, 4, 8, 16, 24 or 32 bits a pixel, uncompressed
// (or colour masks at 16 and 32 bits), a size within the caps and a colour table no longer than the depth
// allows.
bool DibHeaderAcceptable(const BITMAPINFOHEADER& header);

// Bytes before a packed bitmap's pixels: its information header, the three colour masks that a header
// too short to hold them keeps behind it, and its colour table.
int64_t DibPixelsOffset(const BITMAPINFOHEADER& header);
