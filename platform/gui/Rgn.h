#pragma once
// CRgn: an area in device units, for clipping. Like rectangles, regions exclude their right and bottom
// edges.

#include "platform/gui/GdiObject.h"

#include <QRegion>

class CDC;
class QPainterPath;

class CRgn : public CGdiObject
{
    DECLARE_DYNAMIC(CRgn)
public:
    BOOL CreateRectRgn(int left, int top, int right, int bottom);
    BOOL CreateRectRgnIndirect(LPCRECT rect);
    BOOL CreateEllipticRgn(int left, int top, int right, int bottom);
    BOOL CreateEllipticRgnIndirect(LPCRECT rect);
    // `width` and `height` are those of the ellipse that rounds the corners.
    BOOL CreateRoundRectRgn(int left, int top, int right, int bottom, int width, int height);
    BOOL CreatePolygonRgn(const POINT* points, int count, int fillMode);
    // The area of the path that `dc` ended last, by its fill mode, in device units, as far as it lies on
    // the DC's surface; the path is used up. FALSE when there is no ended path.
    BOOL CreateFromPath(CDC* dc);

    // These return NULLREGION, SIMPLEREGION, COMPLEXREGION or ERROR.
    int CombineRgn(const CRgn* first, const CRgn* second, int mode);
    int CopyRgn(const CRgn* source);
    int OffsetRgn(int dx, int dy);
    int OffsetRgn(POINT offset) { return OffsetRgn(offset.x, offset.y); }
    int GetRgnBox(LPRECT rect) const;
    void SetRectRgn(int left, int top, int right, int bottom);

    BOOL EqualRgn(const CRgn* other) const;
    BOOL PtInRegion(int x, int y) const;
    BOOL PtInRegion(POINT point) const { return PtInRegion(point.x, point.y); }
    BOOL RectInRegion(LPCRECT rect) const;

    // An empty region when there is no handle.
    QRegion GetQRegion() const;
    // Replaces the region in place (the handle stays); returns the region kind, ERROR without a handle.
    int SetQRegion(QRegion region);

    operator HRGN() const { return static_cast<HRGN>(m_hObject); }
    static CRgn* FromHandle(HRGN handle) { return static_cast<CRgn*>(CGdiObject::FromHandle(handle)); }

private:
    BOOL CreateFrom(QRegion region);
};

// The kind of region: NULLREGION, SIMPLEREGION or COMPLEXREGION.
int RegionKind(const QRegion& region);
// The pixels a filled path covers within `within`, read from a mask the path is filled into: Qt's polygon
// regions take time that grows steeply with their height (a triangle 60000 pixels tall took minutes).
QRegion FilledArea(const QPainterPath& path, const QRect& within);
