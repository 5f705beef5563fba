// Blits: copying pixels between DCs and filling with the brush, combined with what is there by a raster
// operation.

#include "platform/gui/DCImpl.h"
#include "platform/gui/DibSectionData.h"

#include <QPixmap>

#include <optional>

namespace {

bool PatternOnly(DWORD rop)
{
    return rop == PATCOPY || rop == PATINVERT || rop == PATAND || rop == DSTINVERT || rop == BLACKNESS ||
           rop == WHITENESS;
}

// How a raster operation with a source combines with the destination; NOTSRCCOPY inverts the source
// first.
std::optional<QPainter::CompositionMode> SourceMode(DWORD rop)
{
    switch (rop) {
    case SRCCOPY:
    case NOTSRCCOPY:
        return QPainter::CompositionMode_Source;
    case SRCPAINT:
        return QPainter::RasterOp_SourceOrDestination;
    case SRCAND:
        return QPainter::RasterOp_SourceAndDestination;
    case SRCINVERT:
        return QPainter::RasterOp_SourceXorDestination;
    case SRCERASE:
        return QPainter::RasterOp_SourceAndNotDestination;
    case NOTSRCERASE:
        return QPainter::RasterOp_NotSourceAndNotDestination;
    case MERGEPAINT:
        return QPainter::RasterOp_NotSourceOrDestination;
    default:
        return std::nullopt;
    }
}

bool CombinesWithDestination(QPainter::CompositionMode mode)
{
    return mode != QPainter::CompositionMode_Source;
}

// A copy of the source's pixels in `rect` (device pixels), or a null image when the source cannot be read.
QImage ReadPixels(const CDC::CImpl& source, const QRect& rect)
{
    if (source.m_surface == ESurface::Memory && source.m_state.m_bitmap) {
        CGdiData& bitmap = *source.m_state.m_bitmap;
        if (!bitmap.m_pDib) return bitmap.m_image.copy(rect);
        EndBitmapPainting(bitmap);
        return DibSectionPixels(*bitmap.m_pDib, rect);
    }
    if (source.m_surface != ESurface::Device || !source.m_pDevice) return QImage();
    const QRect onSurface = source.m_toSurface.mapRect(rect);
    if (source.m_pDevice->devType() == QInternal::Image)
        return static_cast<const QImage*>(source.m_pDevice)
            ->copy(onSurface)
            .convertToFormat(QImage::Format_RGB32);
    if (source.m_pDevice->devType() == QInternal::Pixmap)
        return static_cast<const QPixmap*>(source.m_pDevice)
            ->copy(onSurface)
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    return QImage();
}

// Monochrome to colour: black takes the destination's text colour, white its background colour. Colour to
// monochrome: the source's background colour becomes white, all else black.
void ConvertColours(QImage& pixels, const CDC::CImpl& source, const CDC::CImpl& destination)
{
    const bool fromMono = source.IsMonochrome(), toMono = destination.IsMonochrome();
    if (fromMono == toMono) return;
    const QRgb fore = destination.Colour(destination.m_state.m_textColour).rgb();
    const QRgb back = destination.Colour(destination.m_state.m_bkColour).rgb();
    const COLORREF key = source.m_state.m_bkColour;
    const QRgb keyRgb = qRgb(GetRValue(key), GetGValue(key), GetBValue(key));
    for (int y = 0; y < pixels.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(pixels.scanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            if (fromMono)
                row[x] = qGray(row[x]) >= 128 ? back : fore;
            else
                row[x] = (row[x] & 0xFFFFFF) == (keyRgb & 0xFFFFFF) ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
        }
    }
}

// The pixels from `corner` over a width and height that may be negative: a negative extent runs back from
// the corner's own pixel, as in StretchBlt(width - 1, 0, -width, ...), which mirrors into 0..width-1.
QRect ExtentBox(QPoint corner, int width, int height)
{
    const int left = width < 0 ? corner.x() + width + 1 : corner.x();
    const int top = height < 0 ? corner.y() + height + 1 : corner.y();
    return QRect(left, top, std::abs(width), std::abs(height));
}

// The pixels with those of one colour made transparent.
QImage WithoutNeutralPixels(const QImage& pixels, QRgb neutral)
{
    QImage out = pixels.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if ((row[x] & 0xFFFFFF) == neutral) row[x] = 0;
    }
    return out;
}

} // namespace

BOOL CDC::PatBlt(int x, int y, int width, int height, DWORD rop)
{
    CImpl& d = *m_pImpl;
    QPainter* p = PatternOnly(rop) ? d.Painter() : nullptr;
    if (!p) return FALSE;
    const QRect box = d.ToDeviceRect(x, y, x + width, y + height);
    if ((rop == PATINVERT || rop == PATAND || rop == DSTINVERT) && !d.CanCombine(*p)) return FALSE;
    d.Prepare(*p, Qt::NoPen, d.RealizeBrush(*d.m_state.m_brush));
    switch (rop) {
    case PATCOPY:
        p->drawRect(box);
        break;
    case PATINVERT:
        p->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        p->drawRect(box);
        break;
    case PATAND:
        p->setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        p->drawRect(box);
        break;
    case DSTINVERT:
        p->setCompositionMode(QPainter::RasterOp_NotDestination);
        p->fillRect(box, Qt::black);
        break;
    default:
        p->fillRect(box, d.Colour(rop == WHITENESS ? RGB(255, 255, 255) : RGB(0, 0, 0)));
        break;
    }
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    return TRUE;
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int xSource, int ySource, DWORD rop)
{
    return StretchBlt(x, y, width, height, source, xSource, ySource, width, height, rop);
}

BOOL CDC::StretchBlt(int x, int y, int width, int height, CDC* source, int xSource, int ySource,
                     int sourceWidth, int sourceHeight, DWORD rop)
{
    if (PatternOnly(rop)) return PatBlt(x, y, width, height, rop);
    const std::optional<QPainter::CompositionMode> mode = SourceMode(rop);
    if (!mode || !source || !source->m_hDC || !m_hDC) return FALSE;
    CImpl& d = *m_pImpl;
    const CImpl& s = *source->m_pImpl;

    // Corners before normalising: opposite signs of the two widths (or heights) mirror the picture.
    const QPoint d1 = d.ToDevice(x, y), d2 = d.ToDevice(x + width, y + height);
    const QPoint s1 = s.ToDevice(xSource, ySource),
                 s2 = s.ToDevice(xSource + sourceWidth, ySource + sourceHeight);
    const int dw = d2.x() - d1.x(), dh = d2.y() - d1.y(), sw = s2.x() - s1.x(), sh = s2.y() - s1.y();
    if (dw == 0 || dh == 0 || sw == 0 || sh == 0) return TRUE;
    const QRect targetBox = ExtentBox(d1, dw, dh), sourceBox = ExtentBox(s1, sw, sh);

    QImage pixels = ReadPixels(s, sourceBox);
    if (pixels.isNull()) return FALSE;
    ConvertColours(pixels, s, d);
    if (rop == NOTSRCCOPY) pixels.invertPixels();
    if (pixels.size() != targetBox.size())
        pixels = pixels.scaled(targetBox.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if ((dw < 0) != (sw < 0) || (dh < 0) != (sh < 0))
        pixels = pixels.mirrored((dw < 0) != (sw < 0), (dh < 0) != (sh < 0));

    QPainter* p = d.Painter();
    if (!p) return FALSE;
    if (CombinesWithDestination(*mode) && !d.CanCombine(*p)) {
        // A PDF or printer cannot combine with what it has drawn: AND with white and OR with black
        // leave the destination as it is, so those pixels are left out and the rest drawn over it,
        // which is exactly what the mask pair of a transparent picture needs.
        if (rop != SRCAND && rop != SRCPAINT) return FALSE;
        p->setCompositionMode(QPainter::CompositionMode_SourceOver);
        p->drawImage(targetBox.topLeft(), WithoutNeutralPixels(pixels, rop == SRCAND ? 0xFFFFFF : 0));
        return TRUE;
    }
    p->setCompositionMode(*mode);
    p->drawImage(targetBox.topLeft(), pixels);
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    return TRUE;
}

BOOL CDC::DrawQImage(int x, int y, const QImage& image)
{
    CImpl& d = *m_pImpl;
    QPainter* p = image.isNull() ? nullptr : d.Painter();
    if (!p) return FALSE;
    const QRect box = d.ToDeviceRect(x, y, x + d.ToLogicalX(image.width()), y + d.ToLogicalY(image.height()));
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    p->drawImage(box, image);
    return TRUE;
}
