#include "pedigree/charts/gui/CircularPedigreePainter.h"

#include "forms/render/gui/FormBoxPainter.h"
#include "forms/render/gui/TextLayoutDrawing.h"
#include "pedigree/charts/CircularPedigreeElement.h"
#include "platform/gui/Brush.h"
#include "platform/gui/DC.h"
#include "platform/gui/Pen.h"
#include "ui/drawing/HatchedLabelBox.h"
#include "ui/styles/gui/PrintTextColour.h"

#include <algorithm>
#include <memory>

namespace {

constexpr COLORREF kBlackLines = 0x000000;
constexpr COLORREF kWhiteCentre = 0xFFFFFF;
constexpr COLORREF kNoColour = CGenerationTextTable2::kAutomaticColour;

// The chart's sizes in layout units carried onto the device rectangle the box was laid out for.
struct CLayoutToDevice
{
    double x;
    double y;
    CPoint origin;

    CRect Rect(const CRect& r) const
    {
        return CRect(origin.x + RoundHalfUp(r.left * x), origin.y + RoundHalfUp(r.top * y),
                     origin.x + RoundHalfUp(r.right * x), origin.y + RoundHalfUp(r.bottom * y));
    }
};

// The layout's block as it stands (exchanged when sideways), in layout units.
CSize LayoutBlock(const CTextLayout& layout)
{
    return layout.m_rotated ? CSize(layout.m_extentHeight, layout.m_extentWidth)
                            : CSize(layout.m_extentWidth, layout.m_extentHeight);
}

// The square of a circle of radius `radius` around the chart's centre.
CRect CircleRect(const CCircleOnDevice& circle, int radius)
{
    return CRect(circle.cx - radius, circle.cy - radius, circle.cx + radius, circle.cy + radius);
}

CPoint RoundedPoint(const CPolarPoint& point)
{
    return CPoint(RoundHalfUp(point.x), RoundHalfUp(point.y));
}

// The fill of a sector or the centre: none for the automatic colour.
std::unique_ptr<CBrush> MakeFill(COLORREF colour)
{
    if (colour == kNoColour) return nullptr;
    auto brush = std::make_unique<CBrush>();
    if (!brush->CreateSolidBrush(colour)) return nullptr;
    return brush;
}

class CCircleDrawing
{
public:
    CCircleDrawing(CDC& dc, const CCircularPedigreeElement& element, const CCircleOnDevice& circle, int flags)
        : m_dc(dc), m_element(element), m_table(element.m_table), m_circle(circle), m_flags(flags)
    {
    }

    void DrawCircles(COLORREF lineColour);
    void DrawDividingLines(COLORREF lineColour);
    void DrawSectorTexts();

private:
    void Stroke(const CRect& rect, CPen& pen);
    void Fill(const CRect& rect, CBrush* brush);
    void FillSectors(const CRect& rect, int ring, CBrush* even, CBrush* odd);
    void FillBent(CCapturedOutline& outline, const CSectorBend& bend);

    CDC& m_dc;
    const CCircularPedigreeElement& m_element;
    const CGenerationTextTable4& m_table;
    const CCircleOnDevice& m_circle;
    int m_flags;
};

void CCircleDrawing::Stroke(const CRect& rect, CPen& pen)
{
    CPen* oldPen = m_dc.SelectObject(&pen);
    CGdiObject* oldBrush = m_dc.SelectStockObject(NULL_BRUSH);
    m_dc.Ellipse(rect);
    m_dc.SelectObject(oldBrush);
    m_dc.SelectObject(oldPen);
}

void CCircleDrawing::Fill(const CRect& rect, CBrush* brush)
{
    if (!brush) return;
    CGdiObject* oldPen = m_dc.SelectStockObject(NULL_PEN);
    CBrush* oldBrush = m_dc.SelectObject(brush);
    m_dc.Ellipse(rect);
    m_dc.SelectObject(oldBrush);
    m_dc.SelectObject(oldPen);
}

void CCircleDrawing::FillSectors(const CRect& rect, int ring, CBrush* even, CBrush* odd)
{
    const int sectors = 1 << ring;
    CGdiObject* oldPen = m_dc.SelectStockObject(NULL_PEN);
    for (int s = 0; s < sectors; ++s) {
        CBrush* brush = s % 2 ? odd : even;
        if (!brush) continue;
        CBrush* oldBrush = m_dc.SelectObject(brush);
        const double start = SectorStartAngle(s, sectors), end = SectorStartAngle(s + 1, sectors);
        // A pie runs counter-clockwise: from the sector's clockwise end back to its start.
        m_dc.Pie(rect, RoundedPoint(PointAtAngle(m_circle.cx, m_circle.cy, end, m_circle.half)),
                 RoundedPoint(PointAtAngle(m_circle.cx, m_circle.cy, start, m_circle.half)));
        m_dc.SelectObject(oldBrush);
    }
    m_dc.SelectObject(oldPen);
}

void CCircleDrawing::DrawCircles(COLORREF lineColour)
{
    const int line = m_circle.line;
    CPen pen;
    if (line > 0) pen.CreatePen(PS_INSIDEFRAME, line, lineColour);
    // Fathers' and mothers' colours, or one colour for all; with neither the chart is outlines only.
    std::unique_ptr<CBrush> even, odd;
    bool outline = false;
    if (m_table.m_nGenderCoded) {
        even = MakeFill(m_table.m_maleBackground);
        odd = MakeFill(m_table.m_femaleBackground);
    } else if (m_table.m_ancestorBackground == kNoColour) {
        outline = true;
    } else {
        even = MakeFill(m_table.m_ancestorBackground);
        odd = MakeFill(m_table.m_ancestorBackground);
    }
    std::unique_ptr<CBrush> white = MakeFill(kWhiteCentre);
    // From the outer edge inwards: each circle paints over the inner part of the one before, so only a
    // band of each ring's sectors stays.
    for (int k = m_table.m_nGenerations; k >= 0; --k) {
        CRect rect = CircleRect(m_circle, m_circle.radii[k]);
        if (line > 0) {
            Stroke(rect, pen);
            rect.DeflateRect(line, line);
        }
        if (outline) {
            // Stroked twice, the second time just inside the first: a line twice as thick.
            if (line > 0) Stroke(rect, pen);
        } else if (k == 0) {
            Fill(rect, m_table.m_nGenderCoded ? white.get() : odd.get());
        } else {
            FillSectors(rect, k, even.get(), odd.get());
        }
    }
}

void CCircleDrawing::DrawDividingLines(COLORREF lineColour)
{
    const int line = m_circle.line;
    if (line <= 0 || m_table.m_nGenderCoded) return;
    CPen pen(PS_SOLID, line, lineColour);
    CPen* oldPen = m_dc.SelectObject(&pen);
    const int n = m_table.m_nGenerations;
    const double outer = m_circle.radii[n] - line / 2.0;
    for (int j = 0; j < n; ++j) {
        const double inner = m_circle.radii[j] - line / 2.0;
        const int sectors = 2 << j;
        for (int s = 0; s < sectors; ++s) {
            const double angle = SectorStartAngle(s, sectors);
            m_dc.MoveTo(RoundedPoint(PointAtAngle(m_circle.cx, m_circle.cy, angle, inner)));
            m_dc.LineTo(RoundedPoint(PointAtAngle(m_circle.cx, m_circle.cy, angle, outer)));
        }
    }
    m_dc.SelectObject(oldPen);
}

// Carries each point of a flat text onto its sector, keeping the bounds of where they land.
class CBendWarp : public CPointWarp
{
public:
    explicit CBendWarp(const CSectorBend& bend) : m_bend(bend) {}

    void Warp(double& x, double& y) const override
    {
        const CPolarPoint bent = m_bend.Bend(x, y);
        x = bent.x;
        y = bent.y;
        m_left = std::min(m_left, x);
        m_right = std::max(m_right, x);
        m_top = std::min(m_top, y);
        m_bottom = std::max(m_bottom, y);
    }
    // Whether what landed covers a whole unit either way.
    bool CoversAUnit() const { return int(m_left) != int(m_right) && int(m_top) != int(m_bottom); }

private:
    const CSectorBend& m_bend;
    mutable double m_left = 1e20, m_top = 1e20, m_right = -1e20, m_bottom = -1e20;
};

void CCircleDrawing::FillBent(CCapturedOutline& outline, const CSectorBend& bend)
{
    if (outline.path.IsEmpty()) return;
    CBendWarp warp(bend);
    m_dc.WarpPath(outline.path, warp);
    if (!warp.CoversAUnit()) return;
    CBrush brush;
    if (!brush.CreateSolidBrush(outline.colour)) return;
    const int oldMode = m_dc.SetPolyFillMode(WINDING);
    CBrush* oldBrush = m_dc.SelectObject(&brush);
    CGdiObject* oldPen = m_dc.SelectStockObject(NULL_PEN);
    m_dc.FillPath(outline.path);
    m_dc.SelectObject(oldPen);
    m_dc.SelectObject(oldBrush);
    m_dc.SetPolyFillMode(oldMode);
}

void CCircleDrawing::DrawSectorTexts()
{
    const std::vector<CTextLayout>& layouts = m_element.m_sectorLayouts;
    size_t next = 0;
    for (int ring = m_table.m_nGenerations; ring >= 1; --ring) {
        const int sectors = 1 << ring;
        for (int s = 0; s < sectors; ++s) {
            // The running index advances for every sector, drawn or not.
            if (next >= layouts.size()) return;
            const CTextLayout& layout = layouts[next++];
            const CSize block = LayoutBlock(layout);
            if (block.cx <= 0 || block.cy <= 0) continue;
            CSectorBend bend(m_circle, ring, s);
            if (!bend.PlaceText(block.cx * m_circle.scale, block.cy * m_circle.scale, block)) continue;
            // Drawn flat at the size it was laid out: the fonts measured are those drawn.
            const CRect flat(CPoint(), block);
            CCapturedOutlines outlines;
            DrawTextLayout(layout, m_dc, flat, flat, &outlines, m_flags);
            for (CCapturedOutline& outline : outlines)
                FillBent(outline, bend);
        }
    }
}

constexpr int kPlaceholderPointSize = 10;

} // namespace

void CCircularPedigreePainter::DrawPlaceholder(CDC& dc, const CFormBox& box, CPoint, const CRect& device,
                                               const CRect&, int)
{
    const int side = std::min(device.Width(), device.Height());
    const CRect disc(
        CPoint(device.left + (device.Width() - side) / 2, device.top + (device.Height() - side) / 2),
        CSize(side, side));
    DrawHatchedLabelBox(&dc, disc, box.m_geometry.m_name, kPlaceholderPointSize, TRUE, kPlaceholderLine,
                        kPlaceholderBackground, DEFAULT_COLOUR);
}

void CCircularPedigreePainter::DrawContents(CDC& dc, const CFormBox& box, CPoint offset, const CRect& inner,
                                            const CRect& visible, int flags)
{
    const auto* element = dynamic_cast<const CCircularPedigreeElement*>(&box);
    if (!element || element->m_preparedWidth < 1 || element->m_preparedHeight < 1) return;
    const int n = element->m_table.m_nGenerations;
    const CCircularGeometry& geometry = element->m_geometryLaidOut;
    if (n < CGenerationTextTable4::kMinCircularGenerations ||
        n > CGenerationTextTable4::kMaxCircularGenerations || geometry.radii[n] <= 0)
        return;
    const int textFlags = flags & kTextDrawBlack;
    const CLayoutToDevice toDevice{double(inner.Width()) / element->m_preparedWidth,
                                   double(inner.Height()) / element->m_preparedHeight, inner.TopLeft()};
    const CCircleOnDevice circle = PlaceCircleOnDevice(geometry, n, toDevice.Rect(geometry.square), offset);
    if (circle.half <= 0) return;
    COLORREF lineColour = element->m_table.m_lineColour;
    if (lineColour == kNoColour) lineColour = GetDefaultPrintTextColour(&dc);
    if (textFlags & kTextDrawBlack) lineColour = kBlackLines;

    const int oldMode = dc.SetBkMode(TRANSPARENT);
    CCircleDrawing drawing(dc, *element, circle, textFlags);
    drawing.DrawCircles(lineColour);
    drawing.DrawDividingLines(lineColour);

    CRect clip = visible;
    clip.OffsetRect(offset);
    // The centre's text level, centred in the chart.
    const CSize block = LayoutBlock(element->m_centreLayout);
    if (block.cx > 0 && block.cy > 0) {
        const CSize size(RoundHalfUp(block.cx * toDevice.x), RoundHalfUp(block.cy * toDevice.y));
        const CRect centre(CPoint(circle.cx - size.cx / 2, circle.cy - size.cy / 2), size);
        DrawTextLayout(element->m_centreLayout, dc, centre, clip, nullptr, textFlags);
    }
    drawing.DrawSectorTexts();
    dc.SetBkMode(oldMode);
}
