#include "platform/gui/Rgn.h"

#include "platform/gui/GdiData.h"

#include <QPolygon>

#include <algorithm>

IMPLEMENT_DYNAMIC(CRgn, CGdiObject)

namespace {

// Right and bottom lie outside, as for rectangles.
QRect ToQRect(int left, int top, int right, int bottom)
{
    return QRect(std::min(left, right), std::min(top, bottom), std::abs(right - left),
                 std::abs(bottom - top));
}

CGdiDataPtr RegionData(HGDIOBJ handle)
{
    CGdiDataPtr data = FindGdiData(handle);
    return data && data->m_nType == OBJ_REGION ? data : nullptr;
}

} // namespace

int RegionKind(const QRegion& region)
{
    if (region.isEmpty()) return NULLREGION;
    return region.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

BOOL CRgn::CreateFrom(QRegion region)
{
    auto data = std::make_shared<CGdiData>(OBJ_REGION);
    data->m_region = std::move(region);
    return AttachNewData(std::move(data));
}

int CRgn::SetQRegion(QRegion region)
{
    const CGdiDataPtr data = RegionData(m_hObject);
    if (!data) return ERROR;
    data->m_region = std::move(region);
    return RegionKind(data->m_region);
}

BOOL CRgn::CreateRectRgn(int left, int top, int right, int bottom)
{
    return CreateFrom(QRegion(ToQRect(left, top, right, bottom)));
}

BOOL CRgn::CreateRectRgnIndirect(LPCRECT rect)
{
    return rect ? CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom) : FALSE;
}

BOOL CRgn::CreateEllipticRgn(int left, int top, int right, int bottom)
{
    return CreateFrom(QRegion(ToQRect(left, top, right, bottom), QRegion::Ellipse));
}

BOOL CRgn::CreateEllipticRgnIndirect(LPCRECT rect)
{
    return rect ? CreateEllipticRgn(rect->left, rect->top, rect->right, rect->bottom) : FALSE;
}

BOOL CRgn::CreateRoundRectRgn(int left, int top, int right, int bottom, int width, int height)
{
    const QRect box = ToQRect(left, top, right, bottom);
    const int w = std::min(std::abs(width), box.width());
    const int h = std::min(std::abs(height), box.height());
    if (w < 2 || h < 2) return CreateFrom(QRegion(box));
    // The box without its corners, and an ellipse of the corner size in each corner.
    QRegion region(box.adjusted(w / 2, 0, -(w / 2), 0));
    region += QRegion(box.adjusted(0, h / 2, 0, -(h / 2)));
    const QRect corner(0, 0, w, h);
    region += QRegion(corner.translated(box.topLeft()), QRegion::Ellipse);
    region += QRegion(corner.translated(box.right() + 1 - w, box.top()), QRegion::Ellipse);
    region += QRegion(corner.translated(box.left(), box.bottom() + 1 - h), QRegion::Ellipse);
    region += QRegion(corner.translated(box.right() + 1 - w, box.bottom() + 1 - h), QRegion::Ellipse);
    return CreateFrom(region);
}

BOOL CRgn::CreatePolygonRgn(const POINT* points, int count, int fillMode)
{
    if (!points || count < 2) return FALSE;
    QPolygon polygon;
    polygon.reserve(count);
    for (int i = 0; i < count; ++i)
        polygon << QPoint(points[i].x, points[i].y);
    return CreateFrom(QRegion(polygon, fillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill));
}

int CRgn::CombineRgn(const CRgn* first, const CRgn* second, int mode)
{
    const CGdiDataPtr a = first ? RegionData(first->m_hObject) : nullptr;
    if (!a) return ERROR;
    if (mode == RGN_COPY) return SetQRegion(a->m_region);
    const CGdiDataPtr b = second ? RegionData(second->m_hObject) : nullptr;
    if (!b) return ERROR;
    switch (mode) {
    case RGN_AND:
        return SetQRegion(a->m_region.intersected(b->m_region));
    case RGN_OR:
        return SetQRegion(a->m_region.united(b->m_region));
    case RGN_XOR:
        return SetQRegion(a->m_region.xored(b->m_region));
    case RGN_DIFF:
        return SetQRegion(a->m_region.subtracted(b->m_region));
    default:
        return ERROR;
    }
}

int CRgn::CopyRgn(const CRgn* source)
{
    return CombineRgn(source, nullptr, RGN_COPY);
}

int CRgn::OffsetRgn(int dx, int dy)
{
    const CGdiDataPtr data = RegionData(m_hObject);
    return data ? SetQRegion(data->m_region.translated(dx, dy)) : ERROR;
}

int CRgn::GetRgnBox(LPRECT rect) const
{
    const CGdiDataPtr data = RegionData(m_hObject);
    if (!data || !rect) return ERROR;
    const QRect box = data->m_region.boundingRect();
    *rect = box.isEmpty() ? RECT{0, 0, 0, 0} : RECT{box.left(), box.top(), box.right() + 1, box.bottom() + 1};
    return RegionKind(data->m_region);
}

void CRgn::SetRectRgn(int left, int top, int right, int bottom)
{
    SetQRegion(QRegion(ToQRect(left, top, right, bottom)));
}

BOOL CRgn::EqualRgn(const CRgn* other) const
{
    const CGdiDataPtr a = RegionData(m_hObject);
    const CGdiDataPtr b = other ? RegionData(other->m_hObject) : nullptr;
    return a && b && a->m_region == b->m_region;
}

BOOL CRgn::PtInRegion(int x, int y) const
{
    const CGdiDataPtr data = RegionData(m_hObject);
    return data && data->m_region.contains(QPoint(x, y));
}

BOOL CRgn::RectInRegion(LPCRECT rect) const
{
    const CGdiDataPtr data = RegionData(m_hObject);
    return data && rect &&
           data->m_region.intersects(ToQRect(rect->left, rect->top, rect->right, rect->bottom));
}

QRegion CRgn::GetQRegion() const
{
    const CGdiDataPtr data = RegionData(m_hObject);
    return data ? data->m_region : QRegion();
}
