// How the state of a CDC becomes the state of a QPainter: the painter on the surface, colours, pens,
// brushes and fonts.

#include "platform/gui/DCImpl.h"
#include "platform/gui/DibSectionData.h"

#include <QFontInfo>
#include <QPaintEngine>

#include <algorithm>

namespace {

// The texts whose widths each realised font keeps at most.
constexpr qsizetype kMostKeptTextWidths = 16384;

Qt::BrushStyle HatchStyle(UINT_PTR hatch)
{
    switch (hatch) {
    case HS_HORIZONTAL:
        return Qt::HorPattern;
    case HS_VERTICAL:
        return Qt::VerPattern;
    case HS_FDIAGONAL:
        return Qt::FDiagPattern;
    case HS_BDIAGONAL:
        return Qt::BDiagPattern;
    case HS_CROSS:
        return Qt::CrossPattern;
    default:
        return Qt::DiagCrossPattern;
    }
}

} // namespace

LONG MulDivRound(LONG a, LONG b, LONG c)
{
    if (c == 0) return 0;
    // The common one-to-one mapping needs no 64-bit division: a * b / b is a exactly.
    if (b == c) return a;
    long long n = (long long)a * b, d = c;
    if (d < 0) n = -n, d = -d;
    const long long q = (2 * (n < 0 ? -n : n) + d) / (2 * d);
    return LONG(n < 0 ? -q : q);
}

QPainter* CDC::CImpl::Painter()
{
    if (m_surface == ESurface::Painter) {
        if (!m_pBorrowed->isActive()) return nullptr;
        if (m_bClipDirty) ApplyClip();
        return m_pBorrowed;
    }
    QPaintDevice* target = nullptr;
    if (m_surface == ESurface::Memory && m_state.m_bitmap && !m_state.m_bitmap->m_bStock)
        target = &m_state.m_bitmap->m_image;
    else if (m_surface == ESurface::Device)
        target = m_pDevice;
    if (!target) return nullptr;
    if (!m_painter.isActive()) {
        if (m_surface == ESurface::Memory) RefreshDibMirror(*m_state.m_bitmap);
        if (!m_painter.begin(target)) return nullptr;
        m_painter.setRenderHint(QPainter::Antialiasing, false);
        m_painter.setWorldTransform(m_toSurface);
        if (m_surface == ESurface::Memory) m_state.m_bitmap->m_pPainter = &m_painter;
        m_bClipDirty = true;
    }
    if (m_bClipDirty) ApplyClip();
    return &m_painter;
}

void CDC::CImpl::EndPainting()
{
    const bool painted = m_painter.isActive();
    if (painted) m_painter.end();
    if (m_surface == ESurface::Memory && m_state.m_bitmap && m_state.m_bitmap->m_pPainter == &m_painter) {
        m_state.m_bitmap->m_pPainter = nullptr;
        if (painted) StoreDibMirror(*m_state.m_bitmap);
    }
}

void CDC::CImpl::ApplyClip()
{
    m_bClipDirty = false;
    if (m_surface == ESurface::Painter) {
        // Back to the clipping the painter came with, then ours within it.
        m_pBorrowed->restore();
        m_pBorrowed->save();
        if (m_state.m_clip) m_pBorrowed->setClipRegion(*m_state.m_clip, Qt::IntersectClip);
        return;
    }
    if (m_state.m_clip)
        m_painter.setClipRegion(*m_state.m_clip);
    else
        m_painter.setClipping(false);
}

QRect CDC::CImpl::Bounds() const
{
    switch (m_surface) {
    case ESurface::Memory:
        return m_state.m_bitmap ? m_state.m_bitmap->m_image.rect() : QRect();
    case ESurface::Device:
        return QRect(0, 0, m_caps.m_nHorzRes, m_caps.m_nVertRes);
    case ESurface::Painter:
        return m_borrowedBounds;
    default:
        return QRect();
    }
}

QRegion CDC::CImpl::VisibleRegion() const
{
    const QRegion bounds(Bounds());
    return m_state.m_clip ? m_state.m_clip->intersected(bounds) : bounds;
}

bool CDC::CImpl::IsMonochrome() const
{
    // A one-bit DIB section has a colour table of its own: it is a colour surface of two colours.
    return m_surface == ESurface::Memory && m_state.m_bitmap && m_state.m_bitmap->m_nBitsPixel == 1 &&
           !m_state.m_bitmap->m_pDib;
}

bool CDC::CImpl::CanCombine(QPainter& painter) const
{
    // The PDF and picture engines claim raster operations but draw the source plainly; only Qt's own
    // raster engine (images, pixmaps, widgets) combines with what it has drawn.
    const QPaintEngine* engine = painter.paintEngine();
    return engine && engine->type() == QPaintEngine::Raster &&
           engine->hasFeature(QPaintEngine::RasterOpModes);
}

QColor CDC::CImpl::Colour(COLORREF colour) const
{
    const int r = GetRValue(colour), g = GetGValue(colour), b = GetBValue(colour);
    // A monochrome bitmap holds black and white only: a colour becomes the nearer of the two.
    if (IsMonochrome()) return qGray(r, g, b) >= 128 ? QColor(255, 255, 255) : QColor(0, 0, 0);
    return QColor(r, g, b);
}

int CDC::CImpl::PenWidth() const
{
    const LOGPEN& logPen = m_state.m_pen->m_pen;
    if ((logPen.lopnStyle & PS_STYLE_MASK) == UINT(PS_NULL)) return 0;
    if (logPen.lopnWidth.x <= 0) return 1;
    return std::max(LONG(1), std::abs(ToDeviceX(logPen.lopnWidth.x)));
}

QPen CDC::CImpl::RealizePen() const
{
    const LOGPEN& logPen = m_state.m_pen->m_pen;
    const int width = PenWidth();
    if (width == 0) return QPen(Qt::NoPen);
    QPen pen(Colour(logPen.lopnColor));
    pen.setWidth(width);
    if (width > 1) {
        // Wide pens end and join round, and draw dashed styles solid.
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        return pen;
    }
    // One-pixel lines: a flat end leaves out the last pixel.
    pen.setCosmetic(true);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    switch (logPen.lopnStyle & PS_STYLE_MASK) {
    case PS_DASH:
        pen.setDashPattern({18, 6});
        break;
    case PS_DOT:
        pen.setDashPattern({3, 3});
        break;
    case PS_DASHDOT:
        pen.setDashPattern({9, 6, 3, 6});
        break;
    case PS_DASHDOTDOT:
        pen.setDashPattern({9, 3, 3, 3, 3, 3});
        break;
    default:
        break;
    }
    return pen;
}

QBrush CDC::CImpl::RealizeBrush(const CGdiData& brush) const
{
    switch (brush.m_brush.lbStyle) {
    case BS_SOLID:
        return QBrush(Colour(brush.m_brush.lbColor));
    case BS_HATCHED:
        return QBrush(Colour(brush.m_brush.lbColor), HatchStyle(brush.m_brush.lbHatch));
    case BS_PATTERN: {
        if (!brush.m_bMonoPattern) return QBrush(brush.m_pattern);
        // Black pattern pixels take the text colour, white ones the background colour.
        QImage pattern = brush.m_pattern.copy();
        const QRgb fore = Colour(m_state.m_textColour).rgb(), back = Colour(m_state.m_bkColour).rgb();
        for (int y = 0; y < pattern.height(); ++y) {
            QRgb* row = reinterpret_cast<QRgb*>(pattern.scanLine(y));
            for (int x = 0; x < pattern.width(); ++x)
                row[x] = qGray(row[x]) >= 128 ? back : fore;
        }
        return QBrush(pattern);
    }
    default:
        return QBrush(Qt::NoBrush);
    }
}

void CDC::CImpl::Prepare(QPainter& painter, const QPen& pen, const QBrush& brush) const
{
    painter.setPen(pen);
    painter.setBrush(brush);
    painter.setBackgroundMode(m_state.m_nBkMode == OPAQUE ? Qt::OpaqueMode : Qt::TransparentMode);
    painter.setBackground(QBrush(Colour(m_state.m_bkColour)));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setBrushOrigin(0, 0);
}

const QFont& CDC::CImpl::Font()
{
    const LONG height = ToDeviceY(m_state.m_font->m_font.lfHeight);
    const LONG deviceHeight = m_state.m_font->m_font.lfHeight < 0 ? -std::abs(height) : std::abs(height);
    if (!m_realized || m_realizedFor != m_state.m_font || m_nRealizedHeight != deviceHeight) {
        // Printers measure without hinting, so that forms lay out alike whatever the screen's settings.
        m_realized = RealizeFont(m_state.m_font->m_font, deviceHeight, m_caps.m_nTechnology == DT_RASPRINTER);
        m_realizedMetrics.emplace(*m_realized);
        m_realizedMetricsF.emplace(*m_realized);
        m_realizedRaw.reset();
        m_realizedKey.reset();
        m_pRealizedWidths = nullptr;
        m_realizedFor = m_state.m_font;
        m_nRealizedHeight = deviceHeight;
    }
    return *m_realized;
}

int CDC::CImpl::TextWidth(const QString& text)
{
    Font();
    if (!m_pRealizedWidths) m_pRealizedWidths = &m_textWidths[FontKey()];
    if (const auto known = m_pRealizedWidths->constFind(text); known != m_pRealizedWidths->cend())
        return *known;
    // A long run of texts never seen again starts the font's widths afresh rather than growing.
    if (m_pRealizedWidths->size() >= kMostKeptTextWidths) m_pRealizedWidths->clear();
    const int width = m_realizedMetrics->horizontalAdvance(text);
    m_pRealizedWidths->insert(text, width);
    return width;
}

const QFontMetrics& CDC::CImpl::Metrics()
{
    Font();
    return *m_realizedMetrics;
}

const QRawFont& CDC::CImpl::RawFont()
{
    Font();
    if (!m_realizedRaw) m_realizedRaw = QRawFont::fromFont(*m_realized);
    return *m_realizedRaw;
}

const QString& CDC::CImpl::FontKey()
{
    Font();
    if (!m_realizedKey) m_realizedKey = m_realized->key();
    return *m_realizedKey;
}

const QFontMetricsF& CDC::CImpl::MetricsF()
{
    Font();
    return *m_realizedMetricsF;
}

TEXTMETRIC CDC::CImpl::DeviceTextMetrics()
{
    const QFont& font = Font();
    const QFontMetrics& metrics = Metrics();
    const LOGFONT& logFont = m_state.m_font->m_font;
    const QFontInfo info(font);
    TEXTMETRIC tm{};
    tm.tmAscent = metrics.ascent();
    tm.tmDescent = metrics.descent();
    tm.tmHeight = tm.tmAscent + tm.tmDescent;
    // The character height is the em; what the cell holds beyond it is the internal leading.
    tm.tmInternalLeading = std::max(0, int(tm.tmHeight) - font.pixelSize());
    tm.tmExternalLeading = std::max(0, metrics.leading());
    tm.tmAveCharWidth = metrics.averageCharWidth();
    tm.tmMaxCharWidth = metrics.maxWidth();
    tm.tmWeight = logFont.lfWeight > 0 ? logFont.lfWeight : FW_NORMAL;
    tm.tmDigitizedAspectX = m_caps.m_nLogPixelsX;
    tm.tmDigitizedAspectY = m_caps.m_nLogPixelsY;
    tm.tmFirstChar = 0x20;
    tm.tmLastChar = 0xFF;
    tm.tmDefaultChar = 0x1F;
    tm.tmBreakChar = 0x20;
    tm.tmItalic = logFont.lfItalic ? 1 : 0;
    tm.tmUnderlined = logFont.lfUnderline ? 1 : 0;
    tm.tmStruckOut = logFont.lfStrikeOut ? 1 : 0;
    BYTE family = logFont.lfPitchAndFamily & 0xF0;
    if (family == FF_DONTCARE) {
        const QString name = info.family();
        family = info.fixedPitch()                                                                ? FF_MODERN
                 : name.contains(QLatin1String("Serif")) && !name.contains(QLatin1String("Sans")) ? FF_ROMAN
                                                                                                  : FF_SWISS;
    }
    // The "fixed pitch" bit set means a variable-pitch font.
    tm.tmPitchAndFamily =
        BYTE(family | TMPF_VECTOR | TMPF_TRUETYPE | (info.fixedPitch() ? 0 : TMPF_FIXED_PITCH));
    tm.tmCharSet = logFont.lfCharSet == DEFAULT_CHARSET ? ANSI_CHARSET : logFont.lfCharSet;
    return tm;
}
