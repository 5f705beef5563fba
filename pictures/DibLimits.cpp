#include "pictures/DibLimits.h"

namespace {

constexpr int64_t kLargestIndexedBits = 15;
constexpr int64_t kLargestTabledBits = 8;
constexpr int64_t kMasksBytes = 12;
constexpr int64_t kHeaderWithMasksBytes = 52;
constexpr int64_t kDrawingBytesPerPixel = 4;

bool DepthKnown(int64_t bits)
{
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

} // namespace

int64_t DibHeaderColourCount(const BITMAPINFOHEADER& header)
{
    if (header.biClrUsed != 0) return header.biClrUsed;
    return header.biBitCount <= kLargestIndexedBits ? int64_t(1) << header.biBitCount : 0;
}

bool DibSizeAcceptable(int64_t width, int64_t height, int64_t bitsPerPixel)
{
    if (width <= 0 || height <= 0 || width > kMaxDibDimension || height > kMaxDibDimension) return false;
    // A picture is kept as stored and drawn through 32-bit pixels: each copy stays within the cap, which
    // a small file's header could otherwise take past it (an 8-bit picture draws through four times its
    // stored bytes, a 1-bit one 32 times).
    return DibStride(width, bitsPerPixel) * height <= kMaxDibPixelBytes &&
           width * height * kDrawingBytesPerPixel <= kMaxDibPixelBytes;
}

bool DibHeaderAcceptable(const BITMAPINFOHEADER& header)
{
    const int64_t bits = DibBitsPerPixel(header);
    if (header.biSize < sizeof(BITMAPINFOHEADER) || header.biPlanes != 1 || !DepthKnown(bits)) return false;
    const bool masked = header.biCompression == BI_BITFIELDS && (bits == 16 || bits == 32);
    if (header.biCompression != BI_RGB && !masked) return false;
    if (!DibSizeAcceptable(header.biWidth, DibRows(header), bits)) return false;
    // A table longer than the depth can index is refused; from 16 bits a table only suggests a palette.
    const int64_t colours = DibHeaderColourCount(header);
    return bits > kLargestTabledBits ? colours <= 256 : colours <= (int64_t(1) << bits);
}

int64_t DibPixelsOffset(const BITMAPINFOHEADER& header)
{
    const bool masksBehind = header.biCompression == BI_BITFIELDS && header.biSize < kHeaderWithMasksBytes;
    return int64_t(header.biSize) + (masksBehind ? kMasksBytes : 0) + 4 * DibHeaderColourCount(header);
}
