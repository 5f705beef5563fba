// Lines and shapes outlined with the pen and filled with the brush.

#include "platform/gui/DCImpl.h"

#include <QPainterPath>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The rectangle to stroke so that the outline of `box` (right and bottom outside) covers what Windows
// covers: a one-pixel outline on the box's first and last pixels, a wider one centred on them, an
// inside-frame one wholly within the box.
QRectF OutlineRect(const QRect& box, int penWidth, bool insideFrame)
{
    // Qt strokes along the rectangle's edges, so they must run on the first and last pixels. A box
    // at x 10 of width 5 covers pixels 10 to 14, and its outline runs from 10 to 14.
    if (penWidth <= 1) return QRectF(box.x(), box.y(), box.width() - 1, box.height() - 1);
    if (insideFrame) {
        // Moving each edge inwards by half the pen keeps all the ink within the box: a pen of 4 on
        // a box from 0 to 20 runs along 2 and 18 and inks 0 to 20.
        const double half = penWidth / 2.0;
        return QRectF(box).adjusted(half, half, -half, -half);
    }
    // The half pixel puts the stroke on pixel centres: a box at x 10 of width 5 is stroked from
    // 10.5 to 14.5.
    return QRectF(box.x() + 0.5, box.y() + 0.5, box.width() - 1, box.height() - 1);
}

// Callers check for null and for the least count first, as nothing is checked here.
QPolygon ToDevicePolygon(const CDC::CImpl& d, const POINT* points, int count)
{
    QPolygon polygon;
    polygon.reserve(count);
    for (int i = 0; i < count; ++i)
        polygon << d.ToDevice(points[i].x, points[i].y);
    return polygon;
}

// Matters for pens wider than one pixel only, since OutlineRect tests the width first.
bool InsideFrame(const CDC::CImpl& d)
{
    return (d.m_state.m_pen->m_pen.lopnStyle & PS_STYLE_MASK) == UINT(PS_INSIDEFRAME);
}

// The rows of an ellipse filling `box`: the pixels whose centres lie inside the ellipse inscribed in the
// box, [first, last) for each row from the top. Symmetric, and never outside the box.
struct CSpan
{
    // The first pixel covered, in device coordinates; `last` is one past the end, so a row with
    // nothing in it has the two equal.
    int first;
    int last;
};
std::vector<CSpan> EllipseSpans(const QRect& box)
{
    std::vector<CSpan> spans(size_t(std::max(0, box.height())), CSpan{0, 0});
    const double cx = box.x() + box.width() / 2.0, cy = box.y() + box.height() / 2.0;
    const double a = box.width() / 2.0, b = box.height() / 2.0;
    for (int row = 0; row < box.height(); ++row) {
        // The row's centre as a fraction of the half height: a box of height 4 gives -0.75, -0.25,
        // 0.25 and 0.75. A box of no height never enters the loop, so b is not 0 here.
        const double dy = (box.y() + row + 0.5 - cy) / b;
        // Keeps the square root's argument from going negative; a skipped row keeps its empty
        // span.
        if (dy * dy > 1) continue;
        const double half = a * std::sqrt(1 - dy * dy);
        // A pixel counts when its centre, half a pixel past its left edge, lies within the half
        // width. In a 4 by 4 box at 0 the top row has half = 1.32, so first = ceil(0.18) = 1 and
        // last = floor(2.82) + 1 = 3: pixels 1 and 2. The next row takes all four.
        const int first = int(std::ceil(cx - half - 0.5)), last = int(std::floor(cx + half - 0.5)) + 1;
        spans[size_t(row)] = CSpan{std::max(first, box.x()), std::min(last, box.x() + box.width())};
    }
    return spans;
}

// The pixels of the spans, and those of them whose four neighbours are all in the spans.
void SpanRegions(const QRect& box, const std::vector<CSpan>& spans, QRegion* all, QRegion* inner)
{
    QVector<QRect> allRects, innerRects;
    // Rows beyond the top and bottom count as empty, so the ellipse's first and last rows can hold
    // no inner pixels.
    const auto at = [&](int row) {
        return row >= 0 && row < int(spans.size()) ? spans[size_t(row)] : CSpan{0, 0};
    };
    for (int row = 0; row < int(spans.size()); ++row) {
        const CSpan s = at(row), above = at(row - 1), below = at(row + 1);
        if (s.last > s.first) allRects << QRect(s.first, box.y() + row, s.last - s.first, 1);
        // An inner pixel needs its left and right neighbours in its own row and the pixels above
        // and below it. In the 4 by 4 ellipse row 1 is [0, 4) under [1, 3), which leaves [1, 3);
        // the inner part is the middle 2 by 2.
        const int first = std::max({s.first + 1, above.first, below.first});
        const int last = std::min({s.last - 1, above.last, below.last});
        if (last > first && above.last > above.first && below.last > below.first)
            innerRects << QRect(first, box.y() + row, last - first, 1);
    }
    // QRegion::setRects takes the rectangles as they come and needs them sorted from the top and
    // not overlapping; one rectangle per row, in row order, meets that.
    all->setRects(allRects.constData(), int(allRects.size()));
    inner->setRects(innerRects.constData(), int(innerRects.size()));
}

// How the curve is closed: left open, through the centre, or straight across between its ends.
enum class EArcShape
{
    Arc,
    Pie,
    Chord
};

// Angles in degrees, counter-clockwise on the screen from three o'clock, of the rays from the centre of
// `box` through two points.
void ArcAngles(const QRectF& box, QPoint start, QPoint end, double* startAngle, double* span)
{
    const QPointF c = box.center();
    // The y difference is negated because device y grows downwards while atan2 expects it to grow
    // upwards: a point straight above the centre gives 90.
    const double a = std::atan2(-(start.y() - c.y()), start.x() - c.x()) * 180.0 / M_PI;
    const double b = std::atan2(-(end.y() - c.y()), end.x() - c.x()) * 180.0 / M_PI;
    double sweep = b - a;
    // The sweep is kept positive, hence counter-clockwise: from 90 to 0 is -90, which becomes 270.
    // Two points on the same ray give 0, which becomes the whole ellipse.
    while (sweep <= 0)
        sweep += 360.0;
    *startAngle = a;
    *span = sweep;
}

BOOL DrawArcShape(CDC::CImpl& d, EArcShape shape, int left, int top, int right, int bottom, int x1, int y1,
                  int x2, int y2)
{
    QPainter* p = d.Painter();
    if (!p) return FALSE;
    const QRect box = d.ToDeviceRect(left, top, right, bottom);
    // A one-pixel side would leave a thin outline no extent to curve in, so nothing is drawn and
    // the call still succeeds.
    if (box.width() < 2 || box.height() < 2) return TRUE;
    const int penWidth = d.PenWidth();
    const QRectF outline = OutlineRect(box, std::max(penWidth, 1), InsideFrame(d));
    double start = 0, span = 0;
    ArcAngles(outline, d.ToDevice(x1, y1), d.ToDevice(x2, y2), &start, &span);
    // Qt counts angles in sixteenths of a degree: 90 degrees is 1440, a full turn 5760.
    const int a = int(std::lround(start * 16)), s = int(std::lround(span * 16));
    if (shape == EArcShape::Arc) {
        d.Prepare(*p, d.RealizePen(), Qt::NoBrush);
        p->drawArc(outline, a, s);
    } else {
        d.Prepare(*p, d.RealizePen(), d.RealizeBrush(*d.m_state.m_brush));
        if (shape == EArcShape::Pie)
            p->drawPie(outline, a, s);
        else
            p->drawChord(outline, a, s);
    }
    return TRUE;
}

} // namespace

// The position is kept in logical units and converted only when a line is drawn, so a mapping
// changed in between moves the line's start too. An open path takes device points at once.
CPoint CDC::MoveTo(int x, int y)
{
    if (m_pImpl->m_openPath) m_pImpl->m_openPath->moveTo(m_pImpl->ToDevice(x, y));
    return std::exchange(m_pImpl->m_state.m_position, CPoint(x, y));
}

// In logical units; text written with TA_UPDATECP moves the same position.
CPoint CDC::GetCurrentPosition() const
{
    return m_pImpl->m_state.m_position;
}

BOOL CDC::LineTo(int x, int y)
{
    CImpl& d = *m_pImpl;
    // The position moves before a painter is sought, so it has changed even when FALSE is
    // returned.
    const CPoint from = std::exchange(d.m_state.m_position, CPoint(x, y));
    if (d.m_openPath) {
        // A MoveTo made before the path was opened left nothing in it, so the first line starts
        // the figure at the current position.
        if (d.m_openPath->elementCount() == 0) d.m_openPath->moveTo(d.ToDevice(from.x, from.y));
        d.m_openPath->lineTo(d.ToDevice(x, y));
        return TRUE;
    }
    QPainter* p = d.Painter();
    if (!p) return FALSE;
    d.Prepare(*p, d.RealizePen(), Qt::NoBrush);
    p->drawLine(d.ToDevice(from.x, from.y), d.ToDevice(x, y));
    return TRUE;
}

// Neither starts from the current position nor moves it.
BOOL CDC::Polyline(const POINT* points, int count)
{
    CImpl& d = *m_pImpl;
    if (!points || count < 2) return FALSE;
    QPainter* p = d.Painter();
    if (!p) return FALSE;
    d.Prepare(*p, d.RealizePen(), Qt::NoBrush);
    p->drawPolyline(ToDevicePolygon(d, points, count));
    return TRUE;
}

BOOL CDC::Polygon(const POINT* points, int count)
{
    CImpl& d = *m_pImpl;
    if (!points || count < 2) return FALSE;
    QPainter* p = d.Painter();
    if (!p) return FALSE;
    d.Prepare(*p, d.RealizePen(), d.RealizeBrush(*d.m_state.m_brush));
    // Qt joins the last point to the first. The fill mode shows where the outline crosses itself:
    // the middle of a five-pointed star drawn in one stroke is filled with WINDING and left empty
    // otherwise.
    p->drawPolygon(ToDevicePolygon(d, points, count),
                   d.m_state.m_nPolyFillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
    return TRUE;
}

BOOL CDC::Rectangle(int left, int top, int right, int bottom)
{
    CImpl& d = *m_pImpl;
    QPainter* p = d.Painter();
    if (!p) return FALSE;
    const QRect box = d.ToDeviceRect(left, top, right, bottom);
    if (box.isEmpty()) return TRUE;
    const int penWidth = d.PenWidth();
    // Fill and outline are drawn apart, because the fill's extent depends on the pen's width.
    d.Prepare(*p, Qt::NoPen, d.RealizeBrush(*d.m_state.m_brush));
    // Without a pen the last column and row are left out: a box 10 wide is filled 9 wide.
    if (penWidth == 0) {
        p->drawRect(box.adjusted(0, 0, -1, -1));
        return TRUE;
    }
    // A one-pixel outline takes the border pixels itself, so the fill stays inside it: in a box 10
    // wide the outline is on pixels 0 and 9, the fill on 1 to 8. Under a wider pen the whole box
    // is filled first and the outline covers its edge.
    p->drawRect(penWidth == 1 ? box.adjusted(1, 1, -1, -1) : box);
    d.Prepare(*p, d.RealizePen(), Qt::NoBrush);
    p->drawRect(OutlineRect(box, penWidth, InsideFrame(d)));
    return TRUE;
}

BOOL CDC::RoundRect(int left, int top, int right, int bottom, int width, int height)
{
    CImpl& d = *m_pImpl;
    QPainter* p = d.Painter();
    if (!p) return FALSE;
    const QRect box = d.ToDeviceRect(left, top, right, bottom);
    if (box.isEmpty()) return TRUE;
    // `width` and `height` are the full axes of the corner's ellipse, so 20 gives a radius of 10.
    // The mapping may flip an axis, hence the absolute values.
    const double rx = std::abs(d.ToDeviceX(width)) / 2.0, ry = std::abs(d.ToDeviceY(height)) / 2.0;
    const int penWidth = d.PenWidth();
    d.Prepare(*p, d.RealizePen(), d.RealizeBrush(*d.m_state.m_brush));
    const QRectF outline =
        penWidth == 0 ? QRectF(box.adjusted(0, 0, -1, -1)) : OutlineRect(box, penWidth, InsideFrame(d));
    p->drawRoundedRect(outline, rx, ry);
    return TRUE;
}

// `rect` must not be null; `corner` holds the corner ellipse's width and height.
BOOL CDC::RoundRect(LPCRECT rect, POINT corner)
{
    return RoundRect(rect->left, rect->top, rect->right, rect->bottom, corner.x, corner.y);
}

BOOL CDC::Ellipse(int left, int top, int right, int bottom)
{
    CImpl& d = *m_pImpl;
    QPainter* p = d.Painter();
    if (!p) return FALSE;
    const QRect box = d.ToDeviceRect(left, top, right, bottom);
    if (box.isEmpty()) return TRUE;
    const int penWidth = d.PenWidth();
    if (penWidth > 1) {
        d.Prepare(*p, d.RealizePen(), d.RealizeBrush(*d.m_state.m_brush));
        p->drawEllipse(OutlineRect(box, penWidth, InsideFrame(d)));
        return TRUE;
    }
    // Thin outlines are drawn here: Qt's reach a pixel beyond their box and are not symmetric.
    const QRect area = penWidth == 0 ? box.adjusted(0, 0, -1, -1) : box;
    QRegion all, inner;
    SpanRegions(area, EllipseSpans(area), &all, &inner);
    d.Prepare(*p, Qt::NoPen, d.RealizeBrush(*d.m_state.m_brush));
    // Prepare fixes the brush origin, so a hatch or pattern runs on unbroken across the separately
    // drawn parts.
    for (const QRect& part : penWidth == 0 ? all : inner)
        p->drawRect(part);
    if (penWidth == 1) {
        d.Prepare(*p, Qt::NoPen, d.RealizePen().color());
        // What is left without the inner pixels is a ring one pixel wide; an ellipse too small for
        // inner pixels, such as 2 by 2, is all outline.
        for (const QRect& part : all.subtracted(inner))
            p->drawRect(part);
    }
    return TRUE;
}

// The two points need not lie on the ellipse: only their directions from its centre count. The
// curve runs counter-clockwise from the first to the second, so swapping them draws the other
// part.
BOOL CDC::Arc(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2)
{
    return DrawArcShape(*m_pImpl, EArcShape::Arc, left, top, right, bottom, x1, y1, x2, y2);
}

BOOL CDC::Arc(LPCRECT rect, POINT start, POINT end)
{
    return Arc(rect->left, rect->top, rect->right, rect->bottom, start.x, start.y, end.x, end.y);
}

BOOL CDC::Pie(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2)
{
    return DrawArcShape(*m_pImpl, EArcShape::Pie, left, top, right, bottom, x1, y1, x2, y2);
}

BOOL CDC::Pie(LPCRECT rect, POINT start, POINT end)
{
    return Pie(rect->left, rect->top, rect->right, rect->bottom, start.x, start.y, end.x, end.y);
}

// Filled with the current brush, as Pie is, whereas Arc leaves the brush unused.
BOOL CDC::Chord(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2)
{
    return DrawArcShape(*m_pImpl, EArcShape::Chord, left, top, right, bottom, x1, y1, x2, y2);
}

BOOL CDC::Chord(LPCRECT rect, POINT start, POINT end)
{
    return Chord(rect->left, rect->top, rect->right, rect->bottom, start.x, start.y, end.x, end.y);
}
