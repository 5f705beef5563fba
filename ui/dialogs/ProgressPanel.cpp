/*
 * Keeps copies of bitmaps with the resolution read from their headers and turns their pixel sizes
 * into sizes on the screen. GetSize and Draw both measure through NaturalSize, so the space
 * reserved matches what is painted as long as both get the same screen resolution.
 */
#include "ui/dialogs/ProgressPanel.h"

#include "platform/gui/Bitmap.h"
#include "platform/gui/DC.h"

#include <algorithm>
#include <cmath>

namespace {

// Where a bitmap's header keeps its resolution, in pixels per metre each way.
constexpr size_t kPixelsPerMetreXOffset = 24;
constexpr size_t kPixelsPerMetreYOffset = 28;
constexpr size_t kDibHeaderSize = 40;
constexpr double kMetresPerInch = 0.0254;

int HeaderDotsPerInch(const BYTE* dib, size_t offset)
{
    // Put together byte by byte, low byte first, so the data needs no particular alignment.
    const LONG perMetre = LONG(DWORD(dib[offset]) | DWORD(dib[offset + 1]) << 8 |
                               DWORD(dib[offset + 2]) << 16 | DWORD(dib[offset + 3]) << 24);
    // 11811 pixels per metre give 299.9994, rounded to 300. Zero or a negative value becomes 0,
    // which ScaledToScreen takes as unknown.
    return perMetre > 0 ? int(std::lround(perMetre * kMetresPerInch)) : 0;
}

int ScaledToScreen(int pixels, int pictureDpi, int screenDpi)
{
    if (pictureDpi <= 0 || screenDpi <= 0) return pixels;
    // 600 pixels taken at 300 dots per inch become 192 on a screen of 96.
    return int(std::lround(double(pixels) * screenDpi / pictureDpi));
}

} // namespace

BOOL CProgressPanel::AddItem(const BYTE* dib, size_t size)
{
    // The size check also covers the resolution fields read below, which end at byte 32.
    if (!dib || size < kDibHeaderSize) return FALSE;
    CBitmap bitmap;
    if (!bitmap.CreateFromDib(dib, size)) return FALSE;
    Item item;
    // A deep copy, so that the item does not depend on the local bitmap, which goes at the end of
    // this method.
    item.image = bitmap.GetQImage().copy();
    item.dotsPerInch =
        CSize(HeaderDotsPerInch(dib, kPixelsPerMetreXOffset), HeaderDotsPerInch(dib, kPixelsPerMetreYOffset));
    m_items.push_back(std::move(item));
    return TRUE;
}

CSize CProgressPanel::NaturalSize(CSize pixels, CSize pictureDpi, CSize screenDpi)
{
    return CSize(ScaledToScreen(pixels.cx, pictureDpi.cx, screenDpi.cx),
                 ScaledToScreen(pixels.cy, pictureDpi.cy, screenDpi.cy));
}

CSize CProgressPanel::GetSize(CSize screenDpi) const
{
    CSize size;
    for (const Item& item : m_items) {
        const CSize natural =
            NaturalSize(CSize(item.image.width(), item.image.height()), item.dotsPerInch, screenDpi);
        size.cx = std::max(size.cx, natural.cx);
        size.cy += natural.cy;
    }
    return size;
}

// Each item keeps its scaled image, so a repaint at the same resolution does not scale again.
void CProgressPanel::Draw(CDC* pDC, CPoint topLeft, CSize screenDpi)
{
    CPoint at = topLeft;
    for (Item& item : m_items) {
        const CSize natural =
            NaturalSize(CSize(item.image.width(), item.image.height()), item.dotsPerInch, screenDpi);
        // A very small picture can round to nothing: 1 pixel at 300 dots per inch is 0.32 on a
        // screen of 96.
        if (natural.cx <= 0 || natural.cy <= 0) continue;
        // Scaled once, smoothly: a picture taken at a printer's resolution loses its detail when
        // pixels are merely dropped.
        if (item.shown.size() != QSize(natural.cx, natural.cy))
            item.shown =
                item.image.scaled(natural.cx, natural.cy, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        pDC->DrawQImage(at.x, at.y, item.shown);
        at.y += natural.cy;
    }
}
