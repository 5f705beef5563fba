#pragma once
// Decoding the netpbm pictures a PDF page renderer writes (P4 bitmaps, P5 grey maps and P6 colour maps,
// binary, up to 8 bits a sample) into the bytes of a device-independent bitmap: 1 bit a pixel with a
// black and white table, 8 bits with a 256-entry grey table, or 24 bits in blue, green, red order; rows
// bottom-up, 4-byte padded. The header's size is checked against DibLimits.h before anything is
// allocated, since the page size comes from the PDF.

#include "platform/base/DibTypes.h"

#include <cstddef>
#include <functional>

// Given the header of the bitmap (biSizeImage set) and its colour table (biClrUsed entries, or null for
// 24 bits), returns where its pixels go (biSizeImage bytes) or null to give up. Must not throw.
using NetpbmPixelTarget = std::function<BYTE*(const BITMAPINFOHEADER& header, const RGBQUAD* table)>;

// FALSE when the data is no binary P4, P5 or P6 picture of samples up to 255, breaks a cap, ends before
// its last row or the target gave no pixels; the pixels are then left partly written for the caller to
// drop.
bool DecodeNetpbmMemory(const BYTE* data, size_t size, const NetpbmPixelTarget& target);
