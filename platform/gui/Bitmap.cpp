/*
 * Creates bitmaps from raw bits, packed DIBs and resources, and gives access to their pixels.
 * Whatever the source depth, the pixels are held as a 32-bit RGB image, with the depth to report
 * recorded beside it in a CGdiData. Resource loading goes through CreateFromDib, which decodes and
 * checks the bytes first, so rejected input returns FALSE before new data is attached. The reading
 * methods find that data again through the object's handle.
 */
#include "platform/gui/Bitmap.h"

#include "platform/base/Resource.h"
#include "platform/gui/DC.h"
#include "platform/gui/DibSectionData.h"
#include "platform/gui/GdiData.h"

#include <limits>

IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)

namespace {

// Larger bitmaps are refused rather than risking an allocation that cannot be met.
constexpr qint64 kMaxPixels = qint64(1) << 28;

// Each side is limited before the multiplication, so the product stays below 2^62 and cannot
// overflow. 16384 x 16384 is exactly the limit and passes; one more column fails.
bool SizeAcceptable(qint64 width, qint64 height)
{
    return width > 0 && height > 0 && width <= 0x7FFF'FFFF && height <= 0x7FFF'FFFF &&
           width * height <= kMaxPixels;
}

QImage NewImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // QImage leaves new pixels uninitialised, so they are set to opaque black here. A null image
    // means that the allocation failed, and callers must test for it.
    if (!image.isNull()) image.fill(0xFF000000u);
    return image;
}

DWORD ReadDword(const BYTE* p)
{
    // Built from single bytes, so the address needs no alignment. The casts come before the shifts
    // to keep a high last byte out of a signed int.
    return DWORD(p[0]) | DWORD(p[1]) << 8 | DWORD(p[2]) << 16 | DWORD(p[3]) << 24;
}

WORD ReadWord(const BYTE* p)
{
    return WORD(p[0] | p[1] << 8);
}

constexpr DWORD kBiRgb = 0;

// A packed DIB: a BITMAPINFOHEADER (or a later header that begins with one), the colour table, and rows
// from the bottom up (top down when the height is negative), each a multiple of 4 bytes.
QImage ImageFromDib(const BYTE* dib, size_t size, WORD* bitsPerPixel)
{
    // 40 bytes cover all the header fields read below, so they need no bounds checks of their own.
    if (!dib || size < 40) return QImage();
    const DWORD headerSize = ReadDword(dib);
    const LONG width = LONG(ReadDword(dib + 4));
    const LONG rawHeight = LONG(ReadDword(dib + 8));
    const WORD planes = ReadWord(dib + 12);
    const WORD bitCount = ReadWord(dib + 14);
    const DWORD compression = ReadDword(dib + 16);
    const DWORD coloursUsed = ReadDword(dib + 32);
    if (headerSize < 40 || headerSize > size || planes != 1 || compression != kBiRgb) return QImage();
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32)
        return QImage();
    const bool topDown = rawHeight < 0;
    // Widened before it is negated, because the lowest 32-bit value has no positive 32-bit
    // counterpart.
    const qint64 height = topDown ? -qint64(rawHeight) : qint64(rawHeight);
    if (!SizeAcceptable(width, height)) return QImage();

    size_t tableEntries = 0;
    if (bitCount <= 8) {
        const size_t maxEntries = size_t(1) << bitCount;
        // Zero colours used means a full table. The cap of 2^bitCount, at most 256, keeps the copy
        // below inside its array.
        tableEntries = coloursUsed == 0 ? maxEntries : std::min<size_t>(coloursUsed, maxEntries);
    }
    const size_t tableOffset = headerSize;
    const size_t bitsOffset = tableOffset + tableEntries * 4;
    // Rounds a row up to whole 32-bit units. Five pixels of 24 bits are 120 bits, which makes 4
    // units or 16 bytes, of which 15 hold pixels.
    const size_t stride = (size_t(width) * bitCount + 31) / 32 * 4;
    // The first test must come first: without it the unsigned subtraction could wrap round and let
    // a short buffer pass.
    if (bitsOffset > size || stride * size_t(height) > size - bitsOffset) return QImage();

    // Zero-filled to the full 256 entries, so a pixel index beyond a short colour table still
    // reads a defined value.
    QRgb table[256] = {};
    for (size_t i = 0; i < tableEntries; ++i) {
        const BYTE* q = dib + tableOffset + i * 4;
        table[i] = qRgb(q[2], q[1], q[0]);
    }
    QImage image = NewImage(int(width), int(height));
    if (image.isNull()) return QImage();
    for (qint64 y = 0; y < height; ++y) {
        // In a bottom-up DIB of 3 rows, output row 0 comes from stored row 2.
        const BYTE* row = dib + bitsOffset + stride * size_t(topDown ? y : height - 1 - y);
        QRgb* out = reinterpret_cast<QRgb*>(image.scanLine(int(y)));
        for (LONG x = 0; x < width; ++x) {
            switch (bitCount) {
            case 1:
                // The leftmost pixel is the highest bit of its byte: x = 0 shifts by 7, x = 7 by
                // 0.
                out[x] = table[(row[x / 8] >> (7 - x % 8)) & 1];
                break;
            case 4:
                // Even columns take the high half of the byte, odd columns the low half.
                out[x] = table[(row[x / 2] >> (x % 2 ? 0 : 4)) & 0x0F];
                break;
            case 8:
                out[x] = table[row[x]];
                break;
            case 16: {
                const WORD v = ReadWord(row + 2 * x);
                // Five bits a channel, with the top bit ignored. Scaling by 255 / 31 takes 31 to
                // 255 and 16 to 131.
                out[x] = qRgb((v >> 10 & 0x1F) * 255 / 31, (v >> 5 & 0x1F) * 255 / 31, (v & 0x1F) * 255 / 31);
                break;
            }
            case 24:
                out[x] = qRgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
                break;
            default:
                // The fourth byte is ignored, and qRgb makes the pixel opaque.
                out[x] = qRgb(row[4 * x + 2], row[4 * x + 1], row[4 * x]);
                break;
            }
        }
    }
    // A two-colour black-and-white bitmap stays monochrome, as a resource bitmap of one bit a pixel does.
    const bool mono = bitCount == 1 && tableEntries == 2 &&
                      ((table[0] == qRgb(0, 0, 0) && table[1] == qRgb(255, 255, 255)) ||
                       (table[1] == qRgb(0, 0, 0) && table[0] == qRgb(255, 255, 255)));
    *bitsPerPixel = mono ? 1 : 32;
    return image;
}

} // namespace

BOOL CBitmap::CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits)
{
    if (!SizeAcceptable(width, height) || planes != 1) return FALSE;
    const bool understood = bitsPerPixel == 1 || bitsPerPixel == 24 || bitsPerPixel == 32;
    // The depth matters only when there are bits to decode. Without bits, other depths are
    // accepted too and give a black image with that depth recorded.
    if (bits && !understood) return FALSE;
    QImage image = NewImage(width, height);
    if (image.isNull()) return FALSE;
    if (bits) {
        const BYTE* data = static_cast<const BYTE*>(bits);
        // Rows here are padded to 2 bytes, not to 4 as in a DIB, and run from the top down. Nine
        // pixels of 1 bit take 2 bytes. No buffer size is passed, so the caller must supply stride
        // times height bytes.
        const size_t stride = (size_t(width) * bitsPerPixel + 15) / 16 * 2;
        for (int y = 0; y < height; ++y) {
            const BYTE* row = data + stride * size_t(y);
            QRgb* out = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < width; ++x) {
                if (bitsPerPixel == 1)
                    out[x] = (row[x / 8] >> (7 - x % 8)) & 1 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
                else if (bitsPerPixel == 24)
                    out[x] = qRgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
                else
                    out[x] = qRgb(row[4 * x + 2], row[4 * x + 1], row[4 * x]);
            }
        }
    }
    auto data = std::make_shared<CGdiData>(OBJ_BITMAP);
    data->m_image = std::move(image);
    data->m_nBitsPixel = WORD(bitsPerPixel == 1 ? 1 : bitsPerPixel);
    return AttachNewData(std::move(data));
}

BOOL CBitmap::CreateBitmapIndirect(const BITMAP* bitmap)
{
    if (!bitmap) return FALSE;
    return CreateBitmap(bitmap->bmWidth, bitmap->bmHeight, bitmap->bmPlanes, bitmap->bmBitsPixel,
                        bitmap->bmBits);
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height)
{
    if (width < 0 || height < 0) return FALSE;
    // A zero width or height is not an error: it gives a monochrome bitmap of one pixel. Negative
    // sizes fail.
    if (width == 0 || height == 0) return CreateBitmap(1, 1, 1, 1, nullptr);
    bool mono = false;
    if (dc) {
        BITMAP selected{};
        // The new bitmap is monochrome only if the one now selected in the DC is; with no DC or no
        // selected bitmap it gets 32 bits.
        if (CBitmap* current = dc->GetCurrentBitmap(); current && current->GetBitmap(&selected))
            mono = selected.bmBitsPixel == 1;
    }
    return CreateBitmap(width, height, 1, mono ? 1 : 32, nullptr);
}

BOOL CBitmap::CreateFromDib(const BYTE* dib, size_t size)
{
    // ImageFromDib writes the depth only when it succeeds. It sets 1 for a pure black-and-white
    // DIB and 32 for the rest, so an 8-bit source reports 32.
    WORD bitsPerPixel = 32;
    QImage image = ImageFromDib(dib, size, &bitsPerPixel);
    if (image.isNull()) return FALSE;
    auto data = std::make_shared<CGdiData>(OBJ_BITMAP);
    data->m_image = std::move(image);
    data->m_nBitsPixel = bitsPerPixel;
    return AttachNewData(std::move(data));
}

BOOL CBitmap::LoadBitmap(UINT id)
{
    return LoadBitmap(MAKEINTRESOURCE(id));
}

BOOL CBitmap::LoadBitmap(LPCTSTR name)
{
    const HINSTANCE module = AfxGetResourceHandle();
    const HRSRC resource = FindResource(module, name, RT_BITMAP);
    if (!resource) return FALSE;
    const HGLOBAL loaded = LoadResource(module, resource);
    const BYTE* bytes = static_cast<const BYTE*>(LockResource(loaded));
    return bytes ? CreateFromDib(bytes, SizeofResource(module, resource)) : FALSE;
}

CSize CBitmap::GetSize() const
{
    // Without data behind the handle the size is that of a default CSize, not an error.
    const CGdiDataPtr data = FindGdiData(m_hObject);
    return data ? CSize(data->m_image.width(), data->m_image.height()) : CSize();
}

const QImage& CBitmap::GetQImage() const
{
    // Allocated once and never deleted, so the reference returned for a missing bitmap stays valid
    // even while statics are destroyed at exit.
    static const QImage* empty = new QImage;
    const CGdiDataPtr data = FindGdiData(m_hObject);
    if (!data || data->m_nType != OBJ_BITMAP) return *empty;
    EndBitmapPainting(*data);
    RefreshDibMirror(*data);
    // The data lives as long as the handle, which this object holds.
    return data->m_image;
}
