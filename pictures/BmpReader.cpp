#include "pictures/BmpReader.h"

#include "pictures/DibLimits.h"
#include "pictures/LittleEndian.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr size_t kPixelOffsetAt = 10;
constexpr size_t kMaskBytes = 12;

} // namespace

bool ReadBmpLayout(const BYTE* data, size_t size, CBmpLayout& layout)
{
    layout = CBmpLayout();
    if (!data || size < kBmpFileHeaderSize || WORD(data[0] | data[1] << 8) != kBmpSignature) return false;
    const size_t pixelOffset = ReadLittleEndian32(data + kPixelOffsetAt);
    const BYTE* info = data + kBmpFileHeaderSize;
    const size_t infoBytes = size - kBmpFileHeaderSize;
    if (infoBytes < 4) return false;
    const DWORD headerSize = ReadLittleEndian32(info);
    if (headerSize < sizeof(BITMAPINFOHEADER) || infoBytes < sizeof(BITMAPINFOHEADER)) return false;
    BITMAPINFOHEADER header;
    std::memcpy(&header, info, sizeof header);
    if (!DibHeaderAcceptable(header)) return false;

    // The header and a colour table of the colour count behind it; and the three colour masks, which lie
    // at bytes 40 to 52 of the information header whatever its size (behind a 40-byte header, inside a
    // longer one), whole.
    int64_t needed = int64_t(headerSize) + DibHeaderColourCount(header) * 4;
    if (header.biCompression == BI_BITFIELDS)
        needed = std::max<int64_t>(needed, int64_t(sizeof header + kMaskBytes));
    if (int64_t(infoBytes) < needed) return false;

    const size_t imageBytes = size_t(DibStride(header.biWidth, DibBitsPerPixel(header)) * DibRows(header));
    layout.m_header = header;
    layout.m_pInfo = info;
    layout.m_nInfoBytes = infoBytes;
    layout.m_nImageBytes = imageBytes;
    if (pixelOffset < size) {
        layout.m_pPixels = data + pixelOffset;
        layout.m_nPixelBytes = std::min(imageBytes, size - pixelOffset);
    }
    return true;
}
