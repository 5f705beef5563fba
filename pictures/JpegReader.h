#pragma once
// Decoding a JPEG into the bytes of a device-independent bitmap: 8 bits a pixel with a 256-entry grey
// table for one component, else 24 bits in blue, green, red order; rows bottom-up, 4-byte padded. A
// four-component (CMYK) image becomes blue = K * Y / 255, green = K * M / 255, red = K * C / 255 as the
// library delivers its samples. Sizes beyond DibLimits.h are refused before decoding, and a progressive
// image of endless scans is stopped.

#include "platform/base/DibTypes.h"

#include <cstddef>
#include <cstdio>
#include <functional>

// Scans of a progressive image after which decoding gives up.
inline constexpr int kMaxJpegScans = 1000;

// Given the header of the bitmap (biSizeImage set) and its colour table (256 entries, or null for 24
// bits), returns where its pixels go (biSizeImage bytes) or null to give up. Must not throw.
using JpegPixelTarget = std::function<BYTE*(const BITMAPINFOHEADER& header, const RGBQUAD* table)>;

// FALSE when the data is not a JPEG the library can decode, breaks a cap, or the target gave no pixels;
// the target's pixels are then left partly written for the caller to drop. Data that ends early decodes
// what is there (the rest of the picture stays as the library leaves it); no data at all fails.
bool DecodeJpegMemory(const BYTE* data, size_t size, const JpegPixelTarget& target);
// The same from an open file, read from where it stands. A size to fit (none by default) lets the library
// decode at a half, a quarter or an eighth of the picture's size, the smallest whose pixels still fill a
// picture of the picture's proportions fitted into that size: thumbnails decode a fraction of a photo.
bool DecodeJpegFile(FILE* file, const JpegPixelTarget& target, int fitWidth = 0, int fitHeight = 0);
// The denominator of that reduction (1, 2, 4 or 8) for a picture of the size given.
int JpegReductionToFit(long long width, long long height, int fitWidth, int fitHeight);
