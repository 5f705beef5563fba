/*
 * Creates bitmaps whose pixel bytes the program can address directly, and copies colour tables and
 * pixels in and out. CreateDIBSection checks the header, builds the section's data and a 32-bit
 * mirror image, and registers both as one bitmap object. The colour table calls reach the section
 * through the bitmap selected into a DC, while GetDIBits takes the bitmap's handle. The section's
 * bytes, not the mirror, are what GetDIBits reads, so painting has to be ended before they are
 * copied.
 */
#include "platform/gui/DibSection.h"

#include "platform/gui/Bitmap.h"
#include "platform/gui/DC.h"
#include "platform/gui/DibSectionData.h"
#include "platform/gui/GdiData.h"

#include <algorithm>
#include <cstring>
#include <cstdlib>

namespace {

// Larger sections are refused rather than risking an allocation that cannot be met (the bitmaps' bound).
constexpr int64_t kMaxSectionPixels = int64_t(1) << 28;
// The red, green and blue layout used when the header brings no masks: 5-5-5 for 16 bits, one byte
// each otherwise.
constexpr DWORD kFiveBitMasks[3] = {0x7C00, 0x03E0, 0x001F};
constexpr DWORD kEightBitMasks[3] = {0xFF0000, 0x00FF00, 0x0000FF};

bool SectionDepth(WORD bits)
{
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

// Rounds a row up to whole 32-bit words: 3 pixels of 24 bits are 72 bits, so (72 + 31) / 32 * 4 =
// 12 bytes.
size_t SectionStride(int64_t width, int64_t bits)
{
    return size_t((width * bits + 31) / 32 * 4);
}

// The section of a handle, or null when it names no DIB section.
CDibSectionData* SectionOf(HGDIOBJ handle)
{
    const CGdiDataPtr data = FindGdiData(handle);
    return data && data->m_nType == OBJ_BITMAP ? data->m_pDib.get() : nullptr;
}

// The returned pointer is borrowed from the bitmap's data and does not keep it alive, so it must
// not be stored.
CDibSectionData* SelectedSection(HDC dc)
{
    CDC* owner = CDC::FromHandle(dc);
    CBitmap* bitmap = owner ? owner->GetCurrentBitmap() : nullptr;
    return bitmap ? SectionOf(bitmap->GetSafeHandle()) : nullptr;
}

} // namespace

HBITMAP CreateDIBSection(HDC, const BITMAPINFO* info, UINT usage, void** bits, HANDLE, DWORD)
{
    // Cleared before any check, so a refused header or failed allocation leaves the caller with
    // null.
    if (bits) *bits = nullptr;
    if (!info || usage != DIB_RGB_COLORS) return nullptr;
    const BITMAPINFOHEADER& header = info->bmiHeader;
    // In 64 bits even the most negative height can be negated; the pixel bound then refuses it.
    const int64_t width = header.biWidth,
                  height = header.biHeight < 0 ? -int64_t(header.biHeight) : header.biHeight;
    const bool masked =
        header.biCompression == BI_BITFIELDS && (header.biBitCount == 16 || header.biBitCount == 32);
    // A padded row takes at most 4 bytes a pixel, so the pixel bound keeps the whole size within
    // 2^30 bytes and biSizeImage cannot overflow.
    if (header.biSize < sizeof(BITMAPINFOHEADER) || header.biPlanes != 1 ||
        !SectionDepth(header.biBitCount) || (header.biCompression != BI_RGB && !masked) || width <= 0 ||
        height <= 0 || width * height > kMaxSectionPixels)
        return nullptr;

    auto dib = std::make_shared<CDibSectionData>();
    dib->m_header = header;
    dib->m_header.biSize = sizeof(BITMAPINFOHEADER);
    dib->m_nStride = SectionStride(width, header.biBitCount);
    dib->m_header.biSizeImage = DWORD(dib->m_nStride * size_t(height));
    // Masks follow the first 40 bytes even when the header is a longer kind, whereas the colour
    // table below starts after the full biSize.
    const BYTE* behind = reinterpret_cast<const BYTE*>(info) + sizeof(BITMAPINFOHEADER);
    if (masked) {
        std::memcpy(dib->m_masks, behind, sizeof dib->m_masks);
    } else {
        const DWORD* defaults = header.biBitCount == 16 ? kFiveBitMasks : kEightBitMasks;
        std::copy(defaults, defaults + 3, dib->m_masks);
    }
    // Above 8 bits a file's colour count only suggests a display palette: the section has no table.
    dib->m_header.biClrUsed = 0;
    if (header.biBitCount <= 8) {
        const DWORD most = DWORD(1) << header.biBitCount;
        // A count of 0 means a full table, 16 entries at 4 bits, and a larger count is cut to
        // that.
        const DWORD colours = header.biClrUsed == 0 ? most : std::min(header.biClrUsed, most);
        const auto* table =
            reinterpret_cast<const RGBQUAD*>(reinterpret_cast<const BYTE*>(info) + header.biSize);
        dib->m_table.assign(table, table + colours);
        dib->m_header.biClrUsed = colours;
    }
    dib->m_pBits.reset(static_cast<BYTE*>(std::calloc(dib->m_header.biSizeImage, 1)));
    if (!dib->m_pBits) return nullptr;

    auto data = std::make_shared<CGdiData>(OBJ_BITMAP);
    // The image is the mirror Qt paints with; its memory is touched only when something paints.
    data->m_image = QImage(int(width), int(height), QImage::Format_RGB32);
    if (data->m_image.isNull()) return nullptr;
    data->m_nBitsPixel = header.biBitCount;
    // Read before `dib` is moved from; the move hands over ownership and the pixel block keeps its
    // address.
    if (bits) *bits = dib->m_pBits.get();
    data->m_pDib = std::move(dib);
    return static_cast<HBITMAP>(RegisterGdiData(std::move(data)));
}

UINT GetDIBColorTable(HDC dc, UINT start, UINT count, RGBQUAD* colours)
{
    const CDibSectionData* dib = SelectedSection(dc);
    if (!dib || !colours || start >= dib->m_table.size()) return 0;
    // The check above keeps `start` below the size, so this cannot wrap: from 16 entries, start 10
    // and count 20 copy 6.
    const UINT copied = std::min<UINT>(count, UINT(dib->m_table.size()) - start);
    std::copy_n(dib->m_table.begin() + start, copied, colours);
    return copied;
}

// Changes the table alone. The pixels keep their indices and take the new colours when their bytes
// are next converted.
UINT SetDIBColorTable(HDC dc, UINT start, UINT count, const RGBQUAD* colours)
{
    CDibSectionData* dib = SelectedSection(dc);
    if (!dib || !colours || start >= dib->m_table.size()) return 0;
    const UINT copied = std::min<UINT>(count, UINT(dib->m_table.size()) - start);
    std::copy_n(colours, copied, dib->m_table.begin() + start);
    return copied;
}

int GetDIBits(HDC, HBITMAP bitmap, UINT start, UINT lines, void* bits, BITMAPINFO* info, UINT usage)
{
    const CGdiDataPtr data = FindGdiData(bitmap);
    if (!data || data->m_nType != OBJ_BITMAP || !info || usage != DIB_RGB_COLORS) return 0;
    // Painting goes to the mirror and reaches the section's bytes only when it ends, so this must
    // come before any pixel is read.
    EndBitmapPainting(*data);
    BITMAPINFOHEADER& header = info->bmiHeader;
    const CDibSectionData* dib = data->m_pDib.get();
    const int width = data->m_image.width(), height = data->m_image.height();
    const WORD depth = header.biBitCount;
    // Palette depths from a section of that depth, whose table and bytes are copied as they are, or one
    // bit from a monochrome bitmap.
    const bool tabled = depth <= 8;
    // Can also be true at 24 or 32 bits, where rows are converted all the same, so later tests
    // pair it with `tabled`.
    const bool sameSection = dib && dib->m_header.biBitCount == depth;
    const bool mono = !dib && depth == 1 && data->m_nBitsPixel == 1;
    if (depth != 24 && depth != 32 && !(tabled && (sameSection || mono))) return 0;

    const size_t stride = SectionStride(width, depth);
    header.biSize = sizeof(BITMAPINFOHEADER);
    header.biWidth = width;
    if (header.biHeight >= 0) header.biHeight = height;
    header.biPlanes = 1;
    header.biCompression = BI_RGB;
    // The size of the whole bitmap, even when fewer rows are asked for.
    header.biSizeImage = DWORD(stride * size_t(height));
    header.biClrUsed = 0;
    if (sameSection && tabled) {
        header.biClrUsed = DWORD(dib->m_table.size());
        // The caller must have left room behind the header for the section's full table, also when
        // `bits` is null.
        std::copy(dib->m_table.begin(), dib->m_table.end(), info->bmiColors);
    } else if (mono) {
        header.biClrUsed = 2;
        info->bmiColors[0] = RGBQUAD{0, 0, 0, 0};
        (&info->bmiColors[0])[1] = RGBQUAD{255, 255, 255, 0};
    }
    // A query for the header alone reports the full height.
    if (!bits) return height;

    const bool topDown = header.biHeight < 0;
    const int first = int(std::min<UINT>(start, UINT(height)));
    // Cut to the bitmap: with height 10, start 8 and 5 lines, rows 8 and 9 are copied and 2 is
    // returned.
    const int last = int(std::min<UINT>(start + lines, UINT(height)));
    BYTE* out = static_cast<BYTE*>(bits);
    for (int fromBottom = first; fromBottom < last; ++fromBottom) {
        // Rows are numbered from the bottom but images from the top, so row 0 is the image's last
        // line.
        const int y = height - 1 - fromBottom;
        BYTE* row = out + stride * size_t(topDown ? y : fromBottom - first);
        if (sameSection && tabled) {
            // Width and depth are the same on both sides, hence the stride too, and padding is
            // copied along.
            std::memcpy(row, dib->Row(y), stride);
            continue;
        }
        // A section is converted from its bytes because the program may have written them since
        // the mirror was made.
        const QImage pixels =
            dib ? DibSectionPixels(*dib, QRect(0, y, width, 1)) : data->m_image.copy(0, y, width, 1);
        const QRgb* in = reinterpret_cast<const QRgb*>(pixels.constScanLine(0));
        if (mono) {
            // Bits are only ever set below, so dark pixels and padding rely on this clearing.
            std::memset(row, 0, stride);
            for (int x = 0; x < width; ++x)
                if (qGray(in[x]) >= 128) row[x / 8] |= BYTE(0x80 >> (x % 8));
            continue;
        }
        const int bytes = depth / 8;
        for (int x = 0; x < width; ++x) {
            row[bytes * x] = BYTE(qBlue(in[x]));
            row[bytes * x + 1] = BYTE(qGreen(in[x]));
            row[bytes * x + 2] = BYTE(qRed(in[x]));
            if (bytes == 4) row[bytes * x + 3] = 0;
        }
    }
    return last - first;
}

BOOL GdiFlush()
{
    return TRUE;
}
