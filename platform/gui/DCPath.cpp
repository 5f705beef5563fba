// Paths of a CDC: built from the current position by MoveTo, LineTo and PolyBezierTo between
// BeginPath and EndPath, then filled or outlined through Qt's painter paths.

#include "platform/gui/DCImpl.h"
#include "platform/gui/Rgn.h"
#include "platform/gui/TakenPath.h"

#include <QBitmap>

#include <algorithm>
#include <cmath>

BOOL CDC::BeginPath()
{
    // Starting again discards a path still open as well as one already ended.
    m_pImpl->m_openPath.emplace();
    m_pImpl->m_path.reset();
    return TRUE;
}

BOOL CDC::EndPath()
{
    CImpl& d = *m_pImpl;
    if (!d.m_openPath) return FALSE;
    d.m_path = std::move(d.m_openPath);
    // A moved-from optional still holds a value, so without this the drawing calls would go on
    // adding to a path that has ended.
    d.m_openPath.reset();
    return TRUE;
}

BOOL CDC::AbortPath()
{
    m_pImpl->m_openPath.reset();
    m_pImpl->m_path.reset();
    return TRUE;
}

BOOL CDC::CloseFigure()
{
    if (!m_pImpl->m_openPath) return FALSE;
    // The DC's current position is not moved to the start of the figure.
    m_pImpl->m_openPath->closeSubpath();
    return TRUE;
}

// Adds curves to the open path, or draws them at once with the pen when none is open. Both cases
// share the loop through one reference.
BOOL CDC::PolyBezierTo(const POINT* points, int count)
{
    CImpl& d = *m_pImpl;
    // Each curve takes two control points and an end point, so the count must be a multiple of
    // three.
    if (!points || count < 3 || count % 3 != 0) return FALSE;
    QPainterPath drawn;
    QPainterPath& path = d.m_openPath ? *d.m_openPath : drawn;
    // An empty path needs the current position as its start; otherwise the curve goes on from the
    // path's last point.
    if (path.elementCount() == 0) path.moveTo(d.ToDevice(d.m_state.m_position.x, d.m_state.m_position.y));
    for (int i = 0; i < count; i += 3) {
        path.cubicTo(d.ToDevice(points[i].x, points[i].y), d.ToDevice(points[i + 1].x, points[i + 1].y),
                     d.ToDevice(points[i + 2].x, points[i + 2].y));
    }
    // The position moves on even when there turns out to be nothing to draw on.
    d.m_state.m_position = points[count - 1];
    if (d.m_openPath) return TRUE;
    QPainter* p = d.Painter();
    if (!p) return FALSE;
    d.Prepare(*p, d.RealizePen(), Qt::NoBrush);
    p->drawPath(drawn);
    return TRUE;
}

BOOL CDC::FillPath()
{
    CImpl& d = *m_pImpl;
    if (!d.m_path) return FALSE;
    // The path is used up before a painter is sought, so a call that fails for want of one loses
    // it too.
    QPainterPath path = std::move(*d.m_path);
    d.m_path.reset();
    QPainter* p = d.Painter();
    if (!p) return FALSE;
    // The rule is read when filling, not when the path was built. Of two nested squares drawn in
    // the same direction, WINDING fills everything and ALTERNATE leaves the inner one open.
    path.setFillRule(d.m_state.m_nPolyFillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
    d.Prepare(*p, Qt::NoPen, d.RealizeBrush(*d.m_state.m_brush));
    p->drawPath(path);
    return TRUE;
}

// Hands the ended path over to the caller, who can then warp it and fill it repeatedly. Whatever
// the argument held before is dropped, even if there is no path to take.
BOOL CDC::TakePath(CTakenPath& path)
{
    CImpl& d = *m_pImpl;
    path.m_path.reset();
    if (!d.m_path) return FALSE;
    path.m_path = std::make_unique<QPainterPath>(std::move(*d.m_path));
    d.m_path.reset();
    return TRUE;
}

void CDC::WarpPath(CTakenPath& path, const CPointWarp& warp) const
{
    if (path.IsEmpty()) return;
    const CDCState& s = m_pImpl->m_state;
    // The mapping as scales and offsets, for points between whole units: a text's outline has hundreds
    // of points.
    const double toLogicalX = double(s.m_windowExt.cx) / s.m_viewportExt.cx;
    // These factors come from the mapping in force now, so it should still be the one the path was
    // built with.
    const double toLogicalY = double(s.m_windowExt.cy) / s.m_viewportExt.cy;
    const double toDeviceX = 1 / toLogicalX, toDeviceY = 1 / toLogicalY;
    const double viewportX = s.m_viewportOrg.x, viewportY = s.m_viewportOrg.y;
    const double windowX = s.m_windowOrg.x, windowY = s.m_windowOrg.y;
    QPainterPath& points = *path.m_path;
    for (int i = 0, count = points.elementCount(); i < count; ++i) {
        const QPainterPath::Element& element = points.elementAt(i);
        // The warp sees logical coordinates, unrounded; ToLogical would snap the outline to whole
        // units.
        double x = (element.x - viewportX) * toLogicalX + windowX;
        double y = (element.y - viewportY) * toLogicalY + windowY;
        warp.Warp(x, y);
        // Only positions change and element types stay, so a straight line is still straight
        // between its moved ends.
        points.setElementPositionAt(i, (x - windowX) * toDeviceX + viewportX,
                                    (y - windowY) * toDeviceY + viewportY);
    }
}

// Unlike the form without an argument, this leaves the path with its owner, and the current fill
// mode is applied anew at each call.
BOOL CDC::FillPath(const CTakenPath& path)
{
    CImpl& d = *m_pImpl;
    if (path.IsEmpty()) return FALSE;
    QPainter* p = d.Painter();
    if (!p) return FALSE;
    path.m_path->setFillRule(d.m_state.m_nPolyFillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
    d.Prepare(*p, Qt::NoPen, d.RealizeBrush(*d.m_state.m_brush));
    p->drawPath(*path.m_path);
    return TRUE;
}

CRect CDC::GetPathBounds(const CTakenPath& path) const
{
    if (path.IsEmpty()) return CRect();
    // The control points enclose the curves, so the bounds may be larger than the outline but do
    // not cut it. Rounding goes outwards.
    const QRect bounds = path.m_path->controlPointRect().toAlignedRect();
    const CPoint a = m_pImpl->ToLogical(bounds.left(), bounds.top());
    // QRect's right and bottom are the last pixels inside, hence the 1. Bounds from 2.3 to 7.6
    // give left 2 and right 7, and the edge converted is 8.
    const CPoint b = m_pImpl->ToLogical(bounds.right() + 1, bounds.bottom() + 1);
    return CRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

BOOL CDC::StrokeAndFillPath()
{
    CImpl& d = *m_pImpl;
    if (!d.m_path) return FALSE;
    QPainterPath path = std::move(*d.m_path);
    d.m_path.reset();
    QPainter* p = d.Painter();
    if (!p) return FALSE;
    path.setFillRule(d.m_state.m_nPolyFillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
    // Pen and brush are set together, so one drawPath call fills the figures and lays the outline
    // over them.
    d.Prepare(*p, d.RealizePen(), d.RealizeBrush(*d.m_state.m_brush));
    p->drawPath(path);
    return TRUE;
}

BOOL CDC::StrokePath()
{
    CImpl& d = *m_pImpl;
    if (!d.m_path) return FALSE;
    QPainterPath path = std::move(*d.m_path);
    d.m_path.reset();
    QPainter* p = d.Painter();
    if (!p) return FALSE;
    // No fill rule is needed for an outline, and figures left open are not closed here as filling
    // would close them.
    d.Prepare(*p, d.RealizePen(), Qt::NoBrush);
    p->drawPath(path);
    return TRUE;
}

// Copies the ended path out in logical units and leaves it in the DC. A count of 0 asks for the
// number of points; a buffer too small gives -1 with nothing written.
int CDC::GetPath(LPPOINT points, LPBYTE types, int count) const
{
    const CImpl& d = *m_pImpl;
    if (!d.m_path) return -1;
    const QPainterPath& path = *d.m_path;
    const int total = path.elementCount();
    if (count == 0) return total;
    if (count < total || !points || !types) return -1;
    int figureStart = 0;
    for (int i = 0; i < total; ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        points[i] = d.ToLogical(LONG(std::lround(element.x)), LONG(std::lround(element.y)));
        switch (element.type) {
        case QPainterPath::MoveToElement:
            types[i] = PT_MOVETO;
            figureStart = i;
            break;
        case QPainterPath::LineToElement:
            types[i] = PT_LINETO;
            break;
        default: // a curve's two control points and its end
            types[i] = PT_BEZIERTO;
            break;
        }
        // A figure that comes back to where it began is closed.
        const bool lastOfFigure = i + 1 == total || path.elementAt(i + 1).type == QPainterPath::MoveToElement;
        // The index test keeps a lone starting point from matching itself. For a start at (0, 0)
        // and lines to (10, 0), (10, 10) and (0, 0), the fourth point gets the flag.
        if (lastOfFigure && i > figureStart && QPointF(element) == QPointF(path.elementAt(figureStart)))
            types[i] |= PT_CLOSEFIGURE;
    }
    return total;
}

// Turns a path into a region by painting it on a one-bit mask and collecting the set pixels.
QRegion FilledArea(const QPainterPath& path, const QRect& within)
{
    // Cutting to the given rectangle first keeps the mask small, however far the path reaches.
    const QRect area = path.controlPointRect().toAlignedRect().intersected(within);
    if (area.isEmpty()) return QRegion();
    QBitmap mask(area.size());
    mask.clear();
    QPainter painter(&mask);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::color1);
    // Puts the area's top-left corner at the mask's origin; the region is moved back by the same
    // amount at the end.
    painter.translate(-area.topLeft());
    painter.drawPath(path);
    // Painting must have ended before the mask is read.
    painter.end();
    return QRegion(mask).translated(area.topLeft());
}

// Differs from Windows: the region keeps only what of the path lies on the surface (FilledArea).
BOOL CRgn::CreateFromPath(CDC* dc)
{
    if (!dc || !dc->m_pImpl->m_path) return FALSE;
    CDC::CImpl& d = *dc->m_pImpl;
    // The path leaves the DC here, so a second region needs a new path.
    QPainterPath path = std::move(*d.m_path);
    d.m_path.reset();
    path.setFillRule(d.m_state.m_nPolyFillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
    DeleteObject();
    // An empty region is created first so that there is a handle to hold the area.
    return CreateRectRgn(0, 0, 0, 0) && SetQRegion(FilledArea(path, d.Bounds())) != ERROR;
}
