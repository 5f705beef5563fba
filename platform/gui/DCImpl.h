#pragma once
// The inside of a CDC, shared by the files that implement it. Internal to the drawing layer: everything
// here works in device pixels unless its name says logical.

#include "platform/gui/DC.h"
#include "platform/gui/DeviceCaps.h"
#include "platform/gui/GdiData.h"
#include "platform/gui/PaletteTypes.h"

#include <QFont>
#include <QHash>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QRawFont>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QTransform>

#include <optional>
#include <unordered_map>
#include <vector>

// What SaveDC saves.
struct CDCState
{
    CGdiDataPtr m_pen;
    CGdiDataPtr m_brush;
    CGdiDataPtr m_font;
    CGdiDataPtr m_bitmap; // memory DCs only
    HGDIOBJ m_hPen = nullptr;
    HGDIOBJ m_hBrush = nullptr;
    HGDIOBJ m_hFont = nullptr;
    HGDIOBJ m_hBitmap = nullptr;
    COLORREF m_textColour = RGB(0, 0, 0);
    COLORREF m_bkColour = RGB(255, 255, 255);
    int m_nBkMode = OPAQUE;
    UINT m_nTextAlign = TA_LEFT | TA_TOP;
    int m_nPolyFillMode = ALTERNATE;
    int m_nMapMode = MM_TEXT;
    CPoint m_windowOrg;
    CSize m_windowExt{1, 1};
    CPoint m_viewportOrg;
    CSize m_viewportExt{1, 1};
    std::optional<QRegion> m_clip; // none: the whole surface
    CPoint m_position;             // logical
    HGDIOBJ m_hPalette = nullptr;  // the palette selected, which changes no drawing
    int m_nStretchMode = BLACKONWHITE;
};

enum class ESurface
{
    None,    // not created
    Memory,  // the selected bitmap
    Device,  // m_pDevice through our own painter, or nothing when it is null (measuring only)
    Painter, // a painter someone else began
};

struct CDC::CImpl
{
    ESurface m_surface = ESurface::None;
    CDeviceCaps m_caps;
    QPaintDevice* m_pDevice = nullptr;
    QTransform m_toSurface;
    QPainter m_painter;
    QPainter* m_pBorrowed = nullptr;
    QRect m_borrowedBounds;
    CDCState m_state;
    std::vector<CDCState> m_saved;
    // The path being built between BeginPath and EndPath (device coordinates), and the one ended last.
    std::optional<QPainterPath> m_openPath;
    std::optional<QPainterPath> m_path;
    bool m_bClipDirty = true;
    int m_nPagesEnded = 0;

    // The selected font as realised for the current mapping.
    CGdiDataPtr m_realizedFor;
    LONG m_nRealizedHeight = 0;
    std::optional<QFont> m_realized;
    std::optional<QFontMetrics> m_realizedMetrics;
    std::optional<QFontMetricsF> m_realizedMetricsF; // unrounded, for character placement
    std::optional<QRawFont> m_realizedRaw;           // made when text is first drawn at set advances
    std::optional<QString> m_realizedKey;            // made when text is first captured, costly to make
    // The widths of the texts measured in each realised font, by the font's key: a report measures
    // and draws the same few texts again and again, and each measuring shapes its text anew. The
    // realised font's are those the measuring reads.
    std::unordered_map<QString, QHash<QString, int>> m_textWidths;
    QHash<QString, int>* m_pRealizedWidths = nullptr; // found when the realised font first measures

    // The painter to draw with, begun on the surface and clipped; null when there is nothing to draw on.
    QPainter* Painter();
    void EndPainting();
    void ApplyClip();
    // The surface in device pixels.
    QRect Bounds() const;
    // The clipping region cut to the surface.
    QRegion VisibleRegion() const;
    bool IsMonochrome() const;
    bool CanCombine(QPainter& painter) const;

    // Mapping.
    QPoint ToDevice(LONG x, LONG y) const;
    CPoint ToLogical(LONG x, LONG y) const;
    // Normalised, right and bottom outside.
    QRect ToDeviceRect(LONG left, LONG top, LONG right, LONG bottom) const;
    QRect ToDeviceRect(const RECT& rect) const
    {
        return ToDeviceRect(rect.left, rect.top, rect.right, rect.bottom);
    }
    // Lengths along x or y, signs kept.
    LONG ToDeviceX(LONG length) const;
    LONG ToDeviceY(LONG length) const;
    LONG ToLogicalX(LONG length) const;
    LONG ToLogicalY(LONG length) const;
    void AdjustIsotropic();

    // Drawing objects as Qt sees them on this surface.
    QColor Colour(COLORREF colour) const;
    QPen RealizePen() const;
    int PenWidth() const; // 0 for PS_NULL
    QBrush RealizeBrush(const CGdiData& brush) const;
    // Sets pen, brush, background and plain composition for a shape.
    void Prepare(QPainter& painter, const QPen& pen, const QBrush& brush) const;
    const QFont& Font();
    const QFontMetrics& Metrics();
    const QFontMetricsF& MetricsF();
    const QRawFont& RawFont();
    const QString& FontKey();
    // The advance of the text in the realised font, kept for the next time.
    int TextWidth(const QString& text);
    TEXTMETRIC DeviceTextMetrics();
};

// Rounds a * b / c to the nearest integer, halves away from zero; 0 when c is 0.
LONG MulDivRound(LONG a, LONG b, LONG c);
