#pragma once
// Reading a BMP file held in memory: the file header, the information header with its colour table or
// colour masks, and the pixel area, checked against the caps of DibLimits.h before anything is made.

#include "platform/base/DibTypes.h"

#include <cstddef>

// The file header in front of the information header: "BM", the file size, two reserved words and the
// pixel offset.
constexpr DWORD kBmpFileHeaderSize = 14;
constexpr WORD kBmpSignature = 0x4D42; // "BM"

struct CBmpLayout
{
    BITMAPINFOHEADER m_header{};
    // The information header as it stands in the buffer, with the colour table (or masks) behind it.
    const BYTE* m_pInfo = nullptr;
    // How many bytes the buffer holds from the information header on: from 16 bits a colour table only
    // suggests a palette and may be cut short.
    size_t m_nInfoBytes = 0;
    // The pixels to copy into the bitmap and how many of them the buffer holds: the image size or what
    // is left from the pixel offset to the end, whichever is less (0 when the offset lies beyond it).
    const BYTE* m_pPixels = nullptr;
    size_t m_nPixelBytes = 0;
    // The full image size, ((width * bits + 31) / 32) * 4 * |height|.
    size_t m_nImageBytes = 0;
};

// FALSE for fewer than 14 bytes, no "BM", an information header shorter than 40 bytes (the core header),
// a depth other than 1, 4, 8, 16, 24 or 32 bits, compression (run-length among it), sizes beyond the
// caps, or fewer bytes than the header and its colour table need.
bool ReadBmpLayout(const BYTE* data, size_t size, CBmpLayout& layout);
