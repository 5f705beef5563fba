/*
 * Turns a binary netpbm picture in memory into bottom-up bitmap rows. The text header is parsed
 * first, then the size caps and the length of the data are checked, and only then is the target
 * asked for memory, so a refused picture costs no pixel buffer. After that each row is converted
 * straight into the target's bytes, with no step left that can fail.
 */
#include "pictures/NetpbmReader.h"

#include "pictures/DibLimits.h"

#include <cstdint>
#include <algorithm>
#include <cstring>
#include <vector>

namespace {

bool IsNetpbmSpace(BYTE ch)
{
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\v' || ch == '\f';
}

// Reads one decimal header number after white space and comments; FALSE past the end, for a number
// that is not there or one beyond the caps (so it cannot overflow).
bool ReadNetpbmNumber(const BYTE* data, size_t size, size_t& pos, int64_t& value)
{
    while (pos < size) {
        if (data[pos] == '#') {
            // Stops on the line break without taking it; the next turn of the outer loop skips it
            // as white space.
            while (pos < size && data[pos] != '\n' && data[pos] != '\r')
                ++pos;
        } else if (IsNetpbmSpace(data[pos])) {
            ++pos;
        } else {
            break;
        }
    }
    if (pos >= size || data[pos] < '0' || data[pos] > '9') return false;
    value = 0;
    while (pos < size && data[pos] >= '0' && data[pos] <= '9') {
        value = value * 10 + (data[pos++] - '0');
        // Checked after every digit, so value is within the cap before each multiplication and a
        // long run of digits cannot overflow.
        if (value > kMaxDibDimension) return false;
    }
    return true;
}

} // namespace

bool DecodeNetpbmMemory(const BYTE* data, size_t size, const NetpbmPixelTarget& target)
{
    if (!data || size < 3 || data[0] != 'P' || (data[1] != '4' && data[1] != '5' && data[1] != '6'))
        return false;
    const char kind = char(data[1]);
    size_t pos = 2;
    int64_t width = 0, height = 0, maxValue = 1;
    if (!ReadNetpbmNumber(data, size, pos, width) || !ReadNetpbmNumber(data, size, pos, height)) return false;
    // P4 has no maximum in its header, so maxValue keeps its 1.
    if (kind != '4' && !ReadNetpbmNumber(data, size, pos, maxValue)) return false;
    // One white-space byte ends the header; the samples follow.
    if (pos >= size || !IsNetpbmSpace(data[pos])) return false;
    // Exactly one byte is skipped, since the first sample may itself look like white space: a grey
    // of 10 is a line feed.
    ++pos;
    if (width <= 0 || height <= 0 || maxValue <= 0 || maxValue > 255) return false;

    const int bits = kind == '4' ? 1 : kind == '5' ? 8 : 24;
    if (!DibSizeAcceptable(width, height, bits)) return false;
    // Source rows are packed to whole bytes only, while stride is padded to four: a P4 row 10
    // pixels wide takes 2 bytes here and 4 in the bitmap.
    const int64_t sourceRow = kind == '4' ? (width + 7) / 8 : width * (bits / 8);
    if (int64_t(size - pos) < sourceRow * height) return false;

    BITMAPINFOHEADER header{};
    header.biSize = sizeof(BITMAPINFOHEADER);
    header.biWidth = LONG(width);
    header.biHeight = LONG(height);
    header.biPlanes = 1;
    header.biBitCount = WORD(bits);
    const int64_t stride = DibStride(width, bits);
    header.biSizeImage = DWORD(stride * height);
    std::vector<RGBQUAD> table;
    if (kind == '4') {
        table = {RGBQUAD{0, 0, 0, 0}, RGBQUAD{255, 255, 255, 0}};
    } else if (kind == '5') {
        for (int i = 0; i < 256; ++i)
            table.push_back(RGBQUAD{BYTE(i), BYTE(i), BYTE(i), 0});
    }
    header.biClrUsed = DWORD(table.size());
    // The table is local to this function, so the target must copy the entries it wants to keep.
    BYTE* pixels = target(header, table.empty() ? nullptr : table.data());
    if (!pixels) return false;

    for (int64_t y = 0; y < height; ++y) {
        const BYTE* in = data + pos + y * sourceRow;
        // The first source row lands in the last bitmap row. Clearing the whole stride also zeroes
        // the padding bytes.
        BYTE* out = pixels + (height - 1 - y) * stride;
        std::memset(out, 0, size_t(stride));
        if (kind == '4') {
            // A set bit is black in a bitmap and white (entry 1) in the table.
            for (int64_t i = 0; i < sourceRow; ++i)
                out[i] = BYTE(~in[i]);
            // Inverting also set the unused low bits of the last byte. At width 10 the mask is
            // 0xC0, which keeps the two real pixels and clears the other six bits.
            if (width % 8) out[sourceRow - 1] &= BYTE(0xFF << (8 - width % 8));
        } else if (kind == '5') {
            // Samples above the maximum are clipped, then stretched to 0..255: with a maximum of
            // 100, a sample of 50 becomes 127.
            for (int64_t x = 0; x < width; ++x)
                out[x] = BYTE(std::min<int64_t>(in[x], maxValue) * 255 / maxValue);
        } else {
            for (int64_t x = 0; x < width; ++x)
                for (int c = 0; c < 3; ++c)
                    out[x * 3 + c] = BYTE(std::min<int64_t>(in[x * 3 + 2 - c], maxValue) * 255 / maxValue);
        }
    }
    return true;
}
