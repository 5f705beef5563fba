// Fills, frames, 3-D edges, focus rectangles and single pixels.

#include "platform/gui/Brush.h"
#include "platform/gui/DCImpl.h"
#include "platform/gui/DibSectionData.h"
#include "platform/gui/Rgn.h"
#include "platform/gui/SysColors.h"

namespace {

// The members are system colour indices for GetSysColor, not colours. DrawEdge looks them up each
// time it draws a border.
struct EdgeColours
{
    int topLeft;
    int bottomRight;
};

// The system colours of one border of an edge.
EdgeColours OuterColours(UINT edge, UINT flags)
{
    // BF_MONO is tested before BF_FLAT and so wins when both are set. Either one makes raised and
    // sunken edges look alike.
    if (flags & BF_MONO) return {COLOR_WINDOWFRAME, COLOR_WINDOWFRAME};
    if (flags & BF_FLAT) return {COLOR_3DSHADOW, COLOR_3DSHADOW};
    // Whatever is not raised counts as sunken here, so the caller checks first that an outer
    // border was asked for at all.
    if (edge & BDR_RAISEDOUTER) return {COLOR_3DLIGHT, COLOR_3DDKSHADOW};
    return {COLOR_3DSHADOW, COLOR_3DHILIGHT};
}

// The counterpart for the second border, one unit further in. EDGE_ETCHED combines a sunken outer
// with a raised inner border, which gives shadow then highlight at the top left and the reverse at
// the bottom right: a groove.
EdgeColours InnerColours(UINT edge, UINT flags)
{
    if (flags & BF_MONO) return {COLOR_WINDOW, COLOR_WINDOW};
    if (flags & BF_FLAT) return {COLOR_3DFACE, COLOR_3DFACE};
    if (edge & BDR_RAISEDINNER) return {COLOR_3DHILIGHT, COLOR_3DSHADOW};
    return {COLOR_3DDKSHADOW, COLOR_3DLIGHT};
}

} // namespace

void CDC::FillRect(LPCRECT rect, CBrush* brush)
{
    CImpl& d = *m_pImpl;
    const CGdiDataPtr data = brush ? FindGdiData(brush->m_hObject) : nullptr;
    // The painter is asked for last, so a null rectangle or a handle that is not a brush begins no
    // painting.
    QPainter* p = rect && data && data->m_nType == OBJ_BRUSH ? d.Painter() : nullptr;
    if (!p) return;
    // Without a pen drawRect covers just the device rectangle; a pen would add an outline beyond
    // it. In MM_TEXT with origins at zero, {2, 3, 5, 7} fills 3 by 4 pixels from (2, 3).
    d.Prepare(*p, Qt::NoPen, d.RealizeBrush(*data));
    p->drawRect(d.ToDeviceRect(*rect));
}

void CDC::FillSolidRect(LPCRECT rect, COLORREF colour)
{
    CImpl& d = *m_pImpl;
    QPainter* p = rect ? d.Painter() : nullptr;
    if (!p) return;
    // This path does not go through Prepare, so it sets plain composition itself.
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    p->fillRect(d.ToDeviceRect(*rect), d.Colour(colour));
}

// Negative sizes are allowed, because ToDeviceRect sorts the corners. In MM_TEXT x = 10 with cx =
// -1 fills column 9, and Draw3dRect relies on this.
void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF colour)
{
    const RECT rect{x, y, x + cx, y + cy};
    FillSolidRect(&rect, colour);
}

void CDC::FrameRect(LPCRECT rect, CBrush* brush)
{
    CImpl& d = *m_pImpl;
    const CGdiDataPtr data = brush ? FindGdiData(brush->m_hObject) : nullptr;
    QPainter* p = rect && data && data->m_nType == OBJ_BRUSH ? d.Painter() : nullptr;
    if (!p) return;
    const QRect box = d.ToDeviceRect(*rect);
    if (box.isEmpty()) return;
    // One logical unit thick.
    const int cx = std::max(1, int(std::abs(d.ToDeviceX(1)))),
              cy = std::max(1, int(std::abs(d.ToDeviceY(1))));
    d.Prepare(*p, Qt::NoPen, d.RealizeBrush(*data));
    QRegion frame(box);
    // When the box is too thin for an inside, the inset rectangle is empty and nothing is taken
    // away. A box 2 pixels wide with cx = 1 is thus painted whole.
    frame -= QRegion(box.adjusted(cx, cy, -cx, -cy));
    for (const QRect& part : frame)
        p->drawRect(part);
}

void CDC::InvertRect(LPCRECT rect)
{
    CImpl& d = *m_pImpl;
    QPainter* p = rect ? d.Painter() : nullptr;
    if (!p || !d.CanCombine(*p)) return;
    // This operation ignores the source, so the black below has no influence. Inverting the same
    // rectangle twice brings the old pixels back.
    p->setCompositionMode(QPainter::RasterOp_NotDestination);
    p->fillRect(d.ToDeviceRect(*rect), Qt::black);
    // Whatever draws next with this painter would otherwise invert as well.
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

BOOL CDC::FillRgn(CRgn* region, CBrush* brush)
{
    CImpl& d = *m_pImpl;
    const CGdiDataPtr data = brush ? FindGdiData(brush->m_hObject) : nullptr;
    QPainter* p = region && data && data->m_nType == OBJ_BRUSH ? d.Painter() : nullptr;
    if (!p || !region->GetSafeHandle()) return FALSE;
    d.Prepare(*p, Qt::NoPen, d.RealizeBrush(*data));
    // A region is already in device pixels, so its rectangles are not mapped as FillRect maps its
    // own.
    for (const QRect& part : region->GetQRegion())
        p->drawRect(part);
    return TRUE;
}

BOOL CDC::PaintRgn(CRgn* region)
{
    CImpl& d = *m_pImpl;
    // The selected brush may have been deleted meanwhile: its data stays while it is selected.
    QPainter* p = region && region->GetSafeHandle() && d.m_state.m_brush ? d.Painter() : nullptr;
    if (!p) return FALSE;
    // The brush comes from the saved state data rather than from a handle lookup, which is why
    // PaintRgn does not share FillRgn's test.
    d.Prepare(*p, Qt::NoPen, d.RealizeBrush(*d.m_state.m_brush));
    for (const QRect& part : region->GetQRegion())
        p->drawRect(part);
    return TRUE;
}

BOOL CDC::FrameRgn(CRgn* region, CBrush* brush, int width, int height)
{
    CImpl& d = *m_pImpl;
    const CGdiDataPtr data = brush ? FindGdiData(brush->m_hObject) : nullptr;
    QPainter* p = region && data && data->m_nType == OBJ_BRUSH ? d.Painter() : nullptr;
    if (!p || !region->GetSafeHandle()) return FALSE;
    // A thickness that rounds to zero pixels still gives a visible frame, and the sign of the
    // mapping or the argument does not matter.
    const int cx = std::max(1, int(std::abs(d.ToDeviceX(width)))),
              cy = std::max(1, int(std::abs(d.ToDeviceY(height))));
    // What lies deeper than the thickness on every side is the inside; the rest is the frame.
    const QRegion whole = region->GetQRegion();
    // Each shifted copy drops the pixels too near one side. For a 10 by 10 square at the origin
    // with cx = 1 and cy = 2, columns 1 to 8 and rows 2 to 7 survive all shifts, so the frame is
    // the other 52 pixels.
    const QRegion inside = whole.translated(cx, 0)
                               .intersected(whole.translated(-cx, 0))
                               .intersected(whole.translated(0, cy))
                               .intersected(whole.translated(0, -cy))
                               .intersected(whole);
    d.Prepare(*p, Qt::NoPen, d.RealizeBrush(*data));
    for (const QRect& part : whole.subtracted(inside))
        p->drawRect(part);
    return TRUE;
}

BOOL CDC::InvertRgn(CRgn* region)
{
    CImpl& d = *m_pImpl;
    QPainter* p = region && region->GetSafeHandle() ? d.Painter() : nullptr;
    if (!p || !d.CanCombine(*p)) return FALSE;
    p->setCompositionMode(QPainter::RasterOp_NotDestination);
    // The rectangles of a QRegion do not overlap, so each pixel is inverted once; an overlap would
    // turn it back.
    for (const QRect& part : region->GetQRegion())
        p->fillRect(part, Qt::black);
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    return TRUE;
}

void CDC::Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight)
{
    if (rect)
        Draw3dRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, topLeft,
                   bottomRight);
}

void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight)
{
    // The bottom-right colour owns the top-right and bottom-left corners.
    FillSolidRect(x, y, cx - 1, 1, topLeft);
    FillSolidRect(x, y, 1, cy - 1, topLeft);
    // The strip of width -1 reaches back from the outer edge: with x = 10 and cx = 20 it covers
    // column 29, the last one inside. The top strip ended one unit earlier and left that corner
    // free.
    FillSolidRect(x + cx, y, -1, cy, bottomRight);
    FillSolidRect(x, y + cy, cx, -1, bottomRight);
}

// Works on a copy of the rectangle that shrinks with each border drawn. With EDGE_RAISED and
// BF_RECT, {0, 0, 10, 10} ends as {2, 2, 8, 8}, and that remainder is what BF_MIDDLE fills and
// BF_ADJUST hands back.
BOOL CDC::DrawEdge(LPRECT rect, UINT edge, UINT flags)
{
    if (!rect || !m_hDC) return FALSE;
    CRect r(*rect);
    // One border: the lines of the sides asked for, the bottom-right colour owning the corners it shares.
    const auto border = [&](const EdgeColours& colours) {
        const COLORREF tl = GetSysColor(colours.topLeft), br = GetSysColor(colours.bottomRight);
        // The line stops one unit short only if a bottom line will take the corner; otherwise it
        // runs the full height.
        if (flags & BF_LEFT) FillSolidRect(r.left, r.top, 1, r.Height() - (flags & BF_BOTTOM ? 1 : 0), tl);
        if (flags & BF_TOP) FillSolidRect(r.left, r.top, r.Width() - (flags & BF_RIGHT ? 1 : 0), 1, tl);
        if (flags & BF_RIGHT) FillSolidRect(r.right - 1, r.top, 1, r.Height(), br);
        if (flags & BF_BOTTOM) FillSolidRect(r.left, r.bottom - 1, r.Width(), 1, br);
        // Only the sides that were drawn move in, so a border left open on one side stays open to
        // the edge there.
        r.DeflateRect(flags & BF_LEFT ? 1 : 0, flags & BF_TOP ? 1 : 0, flags & BF_RIGHT ? 1 : 0,
                      flags & BF_BOTTOM ? 1 : 0);
    };
    // The outer border must come first, since the lambda shrinks r and the inner border is placed
    // in what is left.
    if (edge & BDR_OUTER) border(OuterColours(edge, flags));
    if (edge & BDR_INNER) border(InnerColours(edge, flags));
    if ((flags & BF_MIDDLE) && !r.IsRectEmpty())
        FillSolidRect(&r, GetSysColor(flags & BF_MONO ? COLOR_WINDOW : COLOR_3DFACE));
    if (flags & BF_ADJUST) *rect = r;
    return TRUE;
}

// Draws by exclusive-or, so a second call with the same rectangle and mapping removes the first.
// The frame is one device pixel thick whatever the mapping, unlike that of FrameRect.
void CDC::DrawFocusRect(LPCRECT rect)
{
    CImpl& d = *m_pImpl;
    QPainter* p = rect ? d.Painter() : nullptr;
    // A focus rectangle is for the screen: surfaces that cannot invert do without it.
    if (!p || !d.CanCombine(*p)) return;
    const QRect box = d.ToDeviceRect(*rect);
    if (box.isEmpty()) return;
    QRegion frame(box);
    frame -= QRegion(box.adjusted(1, 1, -1, -1));
    p->setPen(Qt::NoPen);
    // White flips the pixels where the pattern has dots; the transparent background leaves those
    // between them alone.
    p->setBrush(QBrush(Qt::white, Qt::Dense4Pattern));
    p->setBackgroundMode(Qt::TransparentMode);
    // A fixed origin puts the dots on the same pixels each time, which the erasing second call
    // depends on.
    p->setBrushOrigin(0, 0);
    p->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    for (const QRect& part : frame)
        p->drawRect(part);
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

COLORREF CDC::SetPixel(int x, int y, COLORREF colour)
{
    CImpl& d = *m_pImpl;
    QPainter* p = d.Painter();
    if (!p) return CLR_INVALID;
    // The result is built from this colour, not from the argument, so the caller learns what was
    // used for this surface.
    const QColor c = d.Colour(colour);
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    // One device pixel is set, however many pixels a logical unit spans.
    p->fillRect(QRect(d.ToDevice(x, y), QSize(1, 1)), c);
    return RGB(BYTE(c.red()), BYTE(c.green()), BYTE(c.blue()));
}

// Reads straight from the image behind the surface and begins no painter. Surfaces without such an
// image, such as a borrowed painter or a DC for measuring, give CLR_INVALID.
COLORREF CDC::GetPixel(int x, int y) const
{
    const CImpl& d = *m_pImpl;
    const QPoint point = d.ToDevice(x, y);
    // Points clipped away are refused too, not just those off the surface.
    if (!d.VisibleRegion().contains(point)) return CLR_INVALID;
    const QImage* image = nullptr;
    QPoint at = point;
    // Declared out here because image may point to it until the end of the method.
    QImage sectionPixel;
    if (d.m_surface == ESurface::Memory && d.m_state.m_bitmap) {
        const CGdiData& bitmap = *d.m_state.m_bitmap;
        // A DIB section's bytes are its pixels, unless a painter is drawing on its mirror now.
        const bool painting = bitmap.m_pPainter && bitmap.m_pPainter->isActive();
        if (bitmap.m_pDib && !painting) {
            sectionPixel = DibSectionPixels(*bitmap.m_pDib, QRect(point, QSize(1, 1)));
            image = &sectionPixel;
            // The copy holds just the one pixel asked for, so it is read at its own origin.
            at = QPoint(0, 0);
        } else {
            image = &bitmap.m_image;
        }
    } else if (d.m_surface == ESurface::Device && d.m_pDevice && d.m_pDevice->devType() == QInternal::Image) {
        image = static_cast<const QImage*>(d.m_pDevice);
        // The device image may be offset or scaled against the DC's pixels, so the point goes
        // through the surface transform first.
        at = d.m_toSurface.map(point);
    }
    if (!image || !image->valid(at)) return CLR_INVALID;
    const QRgb pixel = image->pixel(at);
    return RGB(BYTE(qRed(pixel)), BYTE(qGreen(pixel)), BYTE(qBlue(pixel)));
}
