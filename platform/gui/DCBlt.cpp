// Blits: copying pixels between DCs and filling with the brush, combined with what is there by a raster
// operation.

#include "platform/gui/DCImpl.h"
#include "platform/gui/DibSectionData.h"

#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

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

// The largest source or target box, in pixels, that a blit scales whole (128 MB of 32-bit pixels).
constexpr int64_t kLargestWholeBlitPixels = int64_t(1) << 25;

// The pixels from `corner` over a width and height that may be negative: a negative extent runs back from
// the corner's own pixel, as in StretchBlt(width - 1, 0, -width, ...), which mirrors into 0..width-1. In
// 64 bits, as a box from a file's numbers may reach beyond what a QRect holds.
struct CExtentBox
{
    int64_t left, top, width, height;

    CExtentBox(QPoint corner, int64_t w, int64_t h)
        : left(w < 0 ? corner.x() + w + 1 : corner.x()), top(h < 0 ? corner.y() + h + 1 : corner.y()),
          width(std::abs(w)), height(std::abs(h))
    {
    }
    int64_t Area() const { return width * height; }
    QRect Rect() const { return QRect(int(left), int(top), int(width), int(height)); }
    // The part of `bounds` the box covers.
    QRect Within(const QRect& bounds) const
    {
        const int64_t l = std::max<int64_t>(left, bounds.left()), t = std::max<int64_t>(top, bounds.top()),
                      r = std::min<int64_t>(left + width - 1, bounds.right()),
                      b = std::min<int64_t>(top + height - 1, bounds.bottom());
        return l > r || t > b ? QRect() : QRect(QPoint(int(l), int(t)), QPoint(int(r), int(b)));
    }
};

// The source's readable pixels in device pixels, or none when the source cannot be read.
std::optional<QRect> ReadableBounds(const CDC::CImpl& source)
{
    if (source.m_surface == ESurface::Memory && source.m_state.m_bitmap)
        return source.m_state.m_bitmap->m_image.rect();
    if (source.m_surface != ESurface::Device || !source.m_pDevice) return std::nullopt;
    const int type = source.m_pDevice->devType();
    if (type != QInternal::Image && type != QInternal::Pixmap) return std::nullopt;
    const QRect surface(0, 0, source.m_pDevice->width(), source.m_pDevice->height());
    return source.m_toSurface.inverted().mapRect(surface);
}

// Where a blit can change pixels, in device pixels: the surface, cut to the clipping's bounds. A device
// without an extent of its own (a picture being recorded) takes the blit whole, up to what an image holds.
QRect DrawableBounds(const CDC::CImpl& destination)
{
    QRect surface = destination.Bounds();
    if (destination.m_surface == ESurface::Device && destination.m_pDevice) {
        // A device's capabilities may describe only its printable part: the whole surface is what
        // bounds the drawing.
        const QRect device(0, 0, destination.m_pDevice->width(), destination.m_pDevice->height());
        constexpr int kUnbounded = 1 << 29;
        surface = device.isEmpty() ? QRect(-kUnbounded, -kUnbounded, 2 * kUnbounded, 2 * kUnbounded)
                                   : destination.m_toSurface.inverted().mapRect(device);
    }
    return destination.m_state.m_clip ? surface.intersected(destination.m_state.m_clip->boundingRect())
                                      : surface;
}

// Which source pixel each target pixel takes along one axis. This is the nearest-neighbour choice of Qt's
// own scaling (16.16 fixed point from the pixel centres), so a blit cut to what is visible draws the very
// pixels the whole scaled picture did; in 64 bits, where Qt's 32 wrap for huge extents.
class CAxisSampling
{
public:
    // `target` and `source` are positive extents; `mirrored` when the two ran in opposite directions.
    CAxisSampling(int64_t target, int64_t source, bool mirrored) : m_target(target), m_mirrored(mirrored)
    {
        const double step = double(source) / double(target);
        m_step = int64_t(65536 * step);
        m_first = int64_t(std::ceil(0.5 * step * 65536)) - 1;
    }

    // The source offset from the source box's start for a target offset from the target box's start.
    int64_t operator()(int64_t target) const
    {
        const int64_t scaled = m_mirrored ? m_target - 1 - target : target;
        return (m_first + scaled * m_step) >> 16;
    }

private:
    int64_t m_target;
    bool m_mirrored;
    int64_t m_step = 0;
    int64_t m_first = 0;
};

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

// The source box scaled (and mirrored) to the whole target box, or a null image when the source cannot be
// read.
QImage WholePixels(const CDC::CImpl& source, const CExtentBox& sourceBox, const CExtentBox& targetBox,
                   bool mirrorX, bool mirrorY)
{
    QImage pixels = ReadPixels(source, sourceBox.Rect());
    if (pixels.isNull()) return pixels;
    const QSize size(int(targetBox.width), int(targetBox.height));
    if (pixels.size() != size) pixels = pixels.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (mirrorX || mirrorY) pixels = pixels.mirrored(mirrorX, mirrorY);
    return pixels;
}

// The pixels of `visible`, a part of the target box, as the source box scaled (and mirrored) to the target
// box gives them. Only the source pixels they take are read, cut to the source's readable bounds; the
// pixels outside those are black. A null image when they cannot be read.
QImage SampledPixels(const CDC::CImpl& source, const QRect& readable, const CExtentBox& sourceBox,
                     const CExtentBox& targetBox, const QRect& visible, bool mirrorX, bool mirrorY)
{
    const CAxisSampling across(targetBox.width, sourceBox.width, mirrorX);
    const CAxisSampling down(targetBox.height, sourceBox.height, mirrorY);
    // The source column of each visible column and row of each visible row, in 64 bits: the boxes may
    // reach beyond what an int holds.
    std::vector<int64_t> columns(size_t(visible.width())), rows(size_t(visible.height()));
    for (int i = 0; i < visible.width(); ++i)
        columns[size_t(i)] = sourceBox.left + across(visible.left() - targetBox.left + i);
    for (int i = 0; i < visible.height(); ++i)
        rows[size_t(i)] = sourceBox.top + down(visible.top() - targetBox.top + i);
    const auto [left, right] = std::minmax_element(columns.begin(), columns.end());
    const auto [top, bottom] = std::minmax_element(rows.begin(), rows.end());
    const int64_t readLeft = std::max<int64_t>(*left, readable.left()),
                  readRight = std::min<int64_t>(*right, readable.right()),
                  readTop = std::max<int64_t>(*top, readable.top()),
                  readBottom = std::min<int64_t>(*bottom, readable.bottom());

    QImage pixels(visible.size(), QImage::Format_RGB32);
    if (pixels.isNull()) return pixels;
    pixels.fill(0xFF000000u);
    if (readLeft > readRight || readTop > readBottom) return pixels;
    const QRect read{QPoint(int(readLeft), int(readTop)), QPoint(int(readRight), int(readBottom))};
    QImage taken = ReadPixels(source, read);
    if (taken.isNull()) return QImage();
    // A device mapped to its surface at another scale gives its pixels at that scale.
    if (taken.size() != read.size()) taken = taken.scaled(read.size());
    taken = std::move(taken).convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < visible.height(); ++y) {
        const int64_t row = rows[size_t(y)];
        if (row < readTop || row > readBottom) continue;
        const QRgb* from = reinterpret_cast<const QRgb*>(taken.constScanLine(int(row - readTop)));
        QRgb* to = reinterpret_cast<QRgb*>(pixels.scanLine(y));
        for (int x = 0; x < visible.width(); ++x) {
            const int64_t column = columns[size_t(x)];
            if (column >= readLeft && column <= readRight) to[x] = from[column - readLeft];
        }
    }
    return pixels;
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
    const int64_t dw = int64_t(d2.x()) - d1.x(), dh = int64_t(d2.y()) - d1.y(), sw = int64_t(s2.x()) - s1.x(),
                  sh = int64_t(s2.y()) - s1.y();
    if (dw == 0 || dh == 0 || sw == 0 || sh == 0) return TRUE;
    const CExtentBox targetBox(d1, dw, dh), sourceBox(s1, sw, sh);
    const bool mirrorX = (dw < 0) != (sw < 0), mirrorY = (dh < 0) != (sh < 0);

    // A blit of an ordinary size scales the whole source box, as the pages and their PDFs have always
    // been drawn. Boxes too large for that (their numbers may come from a file) make only the part of
    // the target that can land, so the memory follows the destination's size and never those numbers.
    QRect at;
    QImage pixels;
    if (targetBox.Area() <= kLargestWholeBlitPixels && sourceBox.Area() <= kLargestWholeBlitPixels) {
        at = targetBox.Rect();
        pixels = WholePixels(s, sourceBox, targetBox, mirrorX, mirrorY);
    } else {
        const std::optional<QRect> readable = ReadableBounds(s);
        if (!readable) return FALSE;
        at = targetBox.Within(DrawableBounds(d));
        if (at.isEmpty()) return TRUE;
        pixels = SampledPixels(s, *readable, sourceBox, targetBox, at, mirrorX, mirrorY);
    }
    if (pixels.isNull()) return FALSE;
    ConvertColours(pixels, s, d);
    if (rop == NOTSRCCOPY) pixels.invertPixels();

    QPainter* p = d.Painter();
    if (!p) return FALSE;
    if (CombinesWithDestination(*mode) && !d.CanCombine(*p)) {
        // A PDF or printer cannot combine with what it has drawn: AND with white and OR with black
        // leave the destination as it is, so those pixels are left out and the rest drawn over it,
        // which is exactly what the mask pair of a transparent picture needs.
        if (rop != SRCAND && rop != SRCPAINT) return FALSE;
        p->setCompositionMode(QPainter::CompositionMode_SourceOver);
        p->drawImage(at.topLeft(), WithoutNeutralPixels(pixels, rop == SRCAND ? 0xFFFFFF : 0));
        return TRUE;
    }
    p->setCompositionMode(*mode);
    p->drawImage(at.topLeft(), pixels);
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
