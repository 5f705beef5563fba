#include "pedigree/charts/CircularGeometry.h"

#include "pedigree/charts/GenerationTextTable4.h"

#include <algorithm>

namespace {

int CircleLineUnits(const CFixedDecimal& inches, int resolution)
{
    return RoundHalfUp(inches.ToDouble() * resolution);
}

} // namespace

CCircularGeometry LayOutCircularChart(const CGenerationTextTable4& table, int width, int height,
                                      int xResolution, int yResolution)
{
    CCircularGeometry geometry;
    geometry.lineX = CircleLineUnits(table.m_lineThickness, xResolution);
    geometry.lineY = CircleLineUnits(table.m_lineThickness, yResolution);
    int side = std::max(std::min(width, height), 0);
    side -= side % 2;
    geometry.square = CRect(CPoint((width - side) / 2, (height - side) / 2), CSize(side, side));
    const int n = std::clamp(table.m_nGenerations, CGenerationTextTable4::kMinCircularGenerations,
                             CGenerationTextTable4::kMaxCircularGenerations);
    const double outer = side / 2;
    double rings = 0;
    for (int ring = 1; ring <= n; ++ring)
        rings += table.m_widths[ring - 1].ToDouble();
    // Rings adding up to more than the whole leave the centre nothing rather than a negative circle, and
    // the outermost circles stay on the chart's edge.
    double share = std::max(100.0 - rings, 0.0);
    for (int k = 0; k < n; ++k) {
        geometry.radii[k] = std::min(RoundHalfUp(outer * share / 100), int(outer));
        share += table.m_widths[k].ToDouble();
    }
    geometry.radii[n] = std::min(RoundHalfUp(outer * share / 100), int(outer));
    geometry.centreSide = RoundHalfUp(geometry.radii[0] * std::sin(kCircleQuarterPi) * 2);
    return geometry;
}

CCircleOnDevice PlaceCircleOnDevice(const CCircularGeometry& geometry, int generations,
                                    const CRect& deviceSquare, CPoint offset)
{
    CCircleOnDevice circle;
    int side = std::min(deviceSquare.Width(), deviceSquare.Height());
    side -= side % 2;
    circle.square = CRect(deviceSquare.TopLeft(), CSize(side, side));
    circle.square.OffsetRect(offset);
    circle.half = side / 2;
    circle.cx = circle.square.left + circle.half;
    circle.cy = circle.square.top + circle.half;
    const int outer = geometry.radii[generations];
    circle.scale = outer > 0 ? double(side) / (2.0 * outer) : 0;
    circle.line = RoundHalfUp(geometry.lineX * circle.scale);
    if (circle.line < 1 && geometry.lineX > 0) circle.line = 1;
    for (int k = 0; k <= generations && k < CCircularGeometry::kCircles; ++k)
        circle.radii[k] = RoundHalfUp(geometry.radii[k] * circle.scale);
    return circle;
}

CSectorBend::CSectorBend(const CCircleOnDevice& circle, int ring, int sector)
{
    const int sectors = 1 << ring;
    m_cx = circle.cx;
    m_cy = circle.cy;
    m_step = kCircleTwoPi / sectors;
    m_start = sector * m_step - kCircleHalfPi;
    m_inner = circle.radii[ring - 1];
    m_depth = circle.radii[ring] - m_inner - circle.line;
    m_arc = m_inner * m_step - circle.line;
    m_middleSine = std::sin(m_start + m_step / 2);
    m_middleCosine = std::cos(m_start + m_step / 2);
}

bool CSectorBend::PlaceText(double textWidth, double textHeight, CSize flat)
{
    if (m_depth <= 0 || m_arc <= 0 || textWidth <= 0 || textHeight <= 0 || flat.cx <= 0 || flat.cy <= 0)
        return false;
    const double width = std::min(m_arc, textWidth);
    const double height = std::min(m_depth, textHeight);
    // Centred along the arc, a fifth of the spare depth below the outer edge; device units of the room
    // per unit of the flat text.
    const double xoff = (m_arc - width) * 0.5;
    const double yoff = (m_depth - height) * 0.2;
    m_turnPerUnit = width / flat.cx / m_arc * m_step;
    m_turnAtLeft = (xoff / m_arc - 0.5) * m_step;
    m_radiusPerUnit = height / flat.cy;
    m_radiusAtTop = m_inner + m_depth - yoff;
    return true;
}

CPolarPoint CSectorBend::Bend(double x, double y) const
{
    const double radius = m_radiusAtTop - y * m_radiusPerUnit;
    // A chart bends hundreds of thousands of points: the angle is taken from the sector's middle, whose
    // sine and cosine are known, turned by the small angle to the point.
    const double turn = x * m_turnPerUnit + m_turnAtLeft;
    const double t2 = turn * turn;
    // Taylor series to the 13th power: within 2e-6 for the half-turn of a parents' sector and beyond.
    // Multiplied by the factorials' reciprocals: divisions in a chain of a dozen would cost most of it.
    constexpr double k2 = 1.0 / 2, k6 = 1.0 / 6, k12 = 1.0 / 12, k20 = 1.0 / 20, k30 = 1.0 / 30,
                     k42 = 1.0 / 42, k56 = 1.0 / 56, k72 = 1.0 / 72, k90 = 1.0 / 90, k110 = 1.0 / 110,
                     k132 = 1.0 / 132, k156 = 1.0 / 156;
    const double sinTurn =
        turn *
        (1 - t2 * k6 * (1 - t2 * k20 * (1 - t2 * k42 * (1 - t2 * k72 * (1 - t2 * k110 * (1 - t2 * k156))))));
    const double cosTurn =
        1 - t2 * k2 * (1 - t2 * k12 * (1 - t2 * k30 * (1 - t2 * k56 * (1 - t2 * k90 * (1 - t2 * k132)))));
    const double sine = m_middleSine * cosTurn + m_middleCosine * sinTurn;
    const double cosine = m_middleCosine * cosTurn - m_middleSine * sinTurn;
    return {m_cx + sine * radius, m_cy - cosine * radius};
}
