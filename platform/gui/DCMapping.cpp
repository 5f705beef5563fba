// Mapping modes: logical units to device pixels through the window and viewport origins and extents.

#include "platform/gui/DCImpl.h"

#include <cmath>
#include <cstdlib>

namespace {

// Logical units an inch of the fixed modes.
LONG UnitsPerInch(int mode)
{
    switch (mode) {
    case MM_LOMETRIC:
        return 254;
    case MM_HIMETRIC:
        return 2540;
    case MM_LOENGLISH:
        return 100;
    case MM_HIENGLISH:
        return 1000;
    case MM_TWIPS:
        return 1440;
    // Zero tells SetMapMode that the mode has no fixed scale.
    default:
        return 0;
    }
}

bool Scalable(int mode)
{
    return mode == MM_ISOTROPIC || mode == MM_ANISOTROPIC;
}

} // namespace

// The window origin is taken off in logical units before scaling, the viewport origin added in
// pixels after it. Opposite signs in the extents turn an axis round: with window extent 100 and
// viewport extent -96, y = -50 becomes pixel 48 when both origins are zero.
QPoint CDC::CImpl::ToDevice(LONG x, LONG y) const
{
    const CDCState& s = m_state;
    return QPoint(
        int(MulDivRound(x - s.m_windowOrg.x, s.m_viewportExt.cx, s.m_windowExt.cx) + s.m_viewportOrg.x),
        int(MulDivRound(y - s.m_windowOrg.y, s.m_viewportExt.cy, s.m_windowExt.cy) + s.m_viewportOrg.y));
}

// The same formula with window and viewport exchanged. Both directions round, so a round trip can
// drift: at 100 units to 96 pixels, logical 12 gives pixel 12, which gives back 13.
CPoint CDC::CImpl::ToLogical(LONG x, LONG y) const
{
    const CDCState& s = m_state;
    return CPoint(
        int(MulDivRound(x - s.m_viewportOrg.x, s.m_windowExt.cx, s.m_viewportExt.cx) + s.m_windowOrg.x),
        int(MulDivRound(y - s.m_viewportOrg.y, s.m_windowExt.cy, s.m_viewportExt.cy) + s.m_windowOrg.y));
}

QRect CDC::CImpl::ToDeviceRect(LONG left, LONG top, LONG right, LONG bottom) const
{
    // A reversed axis swaps the corners, so they are sorted before the size is taken. At 100 units
    // to -96 pixels, top 0 and bottom 100 give a rectangle starting at -96 and 96 high.
    const QPoint a = ToDevice(left, top), b = ToDevice(right, bottom);
    const int l = std::min(a.x(), b.x()), r = std::max(a.x(), b.x());
    const int t = std::min(a.y(), b.y()), bt = std::max(a.y(), b.y());
    return QRect(l, t, r - l, bt - t);
}

// Origins play no part in a length, and absolute extents keep its sign even on a reversed axis.
// Short lengths can round to 0, which is why the frame methods insist on one pixel.
LONG CDC::CImpl::ToDeviceX(LONG length) const
{
    return MulDivRound(length, std::abs(m_state.m_viewportExt.cx), std::abs(m_state.m_windowExt.cx));
}

LONG CDC::CImpl::ToDeviceY(LONG length) const
{
    return MulDivRound(length, std::abs(m_state.m_viewportExt.cy), std::abs(m_state.m_windowExt.cy));
}

LONG CDC::CImpl::ToLogicalX(LONG length) const
{
    return MulDivRound(length, std::abs(m_state.m_windowExt.cx), std::abs(m_state.m_viewportExt.cx));
}

LONG CDC::CImpl::ToLogicalY(LONG length) const
{
    return MulDivRound(length, std::abs(m_state.m_windowExt.cy), std::abs(m_state.m_viewportExt.cy));
}

// Makes a unit equally long on both axes in MM_ISOTROPIC by reducing one viewport extent; the
// window extent stays as set. With equal resolutions, window 100 by 100 and viewport 200 by 100
// give scales 2 and 1, so the viewport becomes 100 by 100.
void CDC::CImpl::AdjustIsotropic()
{
    CDCState& s = m_state;
    if (s.m_nMapMode != MM_ISOTROPIC) return;
    // Pixels per unit along each axis, y measured in x pixels; the larger scale shrinks to the smaller.
    const double sx = std::abs(double(s.m_viewportExt.cx) / s.m_windowExt.cx);
    const double sy =
        std::abs(double(s.m_viewportExt.cy) / s.m_windowExt.cy) * m_caps.m_nLogPixelsX / m_caps.m_nLogPixelsY;
    if (sx > sy) {
        const LONG cx = LONG(std::lround(std::abs(double(s.m_windowExt.cx)) * sy));
        // The scale was computed without signs, so the axis direction has to be carried over.
        s.m_viewportExt.cx = s.m_viewportExt.cx < 0 ? -cx : cx;
    } else if (sy > sx) {
        const LONG cy = LONG(std::lround(std::abs(double(s.m_windowExt.cy)) * sx * m_caps.m_nLogPixelsY /
                                         m_caps.m_nLogPixelsX));
        s.m_viewportExt.cy = s.m_viewportExt.cy < 0 ? -cy : cy;
    }
}

// Returns the mode before, or 0 when the DC or the mode is not valid. The origins are kept in each
// case.
int CDC::SetMapMode(int mode)
{
    if (!m_hDC || mode < MM_TEXT || mode > MM_ANISOTROPIC) return 0;
    CImpl& d = *m_pImpl;
    CDCState& s = d.m_state;
    const int previous = s.m_nMapMode;
    s.m_nMapMode = mode;
    if (mode == MM_TEXT) {
        s.m_windowExt = CSize(1, 1);
        s.m_viewportExt = CSize(1, 1);
    } else if (const LONG units = UnitsPerInch(mode)) {
        s.m_windowExt = CSize(units, units);
        // The negative height makes y grow upwards in the fixed modes.
        s.m_viewportExt = CSize(d.m_caps.m_nLogPixelsX, -d.m_caps.m_nLogPixelsY);
    } else {
        // The scalable modes start from the extents of the mode before.
        d.AdjustIsotropic();
    }
    return previous;
}

int CDC::GetMapMode() const
{
    return m_pImpl->m_state.m_nMapMode;
}

CPoint CDC::SetWindowOrg(int x, int y)
{
    // Origins can be set in any mapping mode, unlike the extents.
    return std::exchange(m_pImpl->m_state.m_windowOrg, CPoint(x, y));
}

CPoint CDC::OffsetWindowOrg(int dx, int dy)
{
    const CPoint previous = m_pImpl->m_state.m_windowOrg;
    m_pImpl->m_state.m_windowOrg.Offset(dx, dy);
    return previous;
}

CPoint CDC::GetWindowOrg() const
{
    return m_pImpl->m_state.m_windowOrg;
}

CSize CDC::SetWindowExt(int cx, int cy)
{
    CImpl& d = *m_pImpl;
    const CSize previous = d.m_state.m_windowExt;
    // A fixed mode keeps its own extents, and a zero extent would leave ToDevice without a scale.
    // The return value is the same as for a change that was accepted, so it does not show a
    // refusal.
    if (!Scalable(d.m_state.m_nMapMode) || cx == 0 || cy == 0) return previous;
    d.m_state.m_windowExt = CSize(cx, cy);
    d.AdjustIsotropic();
    return previous;
}

CSize CDC::GetWindowExt() const
{
    return m_pImpl->m_state.m_windowExt;
}

CPoint CDC::SetViewportOrg(int x, int y)
{
    return std::exchange(m_pImpl->m_state.m_viewportOrg, CPoint(x, y));
}

CPoint CDC::OffsetViewportOrg(int dx, int dy)
{
    const CPoint previous = m_pImpl->m_state.m_viewportOrg;
    m_pImpl->m_state.m_viewportOrg.Offset(dx, dy);
    return previous;
}

CPoint CDC::GetViewportOrg() const
{
    return m_pImpl->m_state.m_viewportOrg;
}

CSize CDC::SetViewportExt(int cx, int cy)
{
    CImpl& d = *m_pImpl;
    const CSize previous = d.m_state.m_viewportExt;
    if (!Scalable(d.m_state.m_nMapMode) || cx == 0 || cy == 0) return previous;
    d.m_state.m_viewportExt = CSize(cx, cy);
    // The adjustment starts from the viewport as it stands, already reduced or not. In
    // MM_ISOTROPIC the window extent is therefore best set first, and GetViewportExt may report
    // less than was asked for.
    d.AdjustIsotropic();
    return previous;
}

CSize CDC::GetViewportExt() const
{
    return m_pImpl->m_state.m_viewportExt;
}

void CDC::LPtoDP(LPPOINT points, int count) const
{
    // Points are converted in place; a null array or a count of zero or less changes nothing.
    for (int i = 0; points && i < count; ++i) {
        const QPoint p = m_pImpl->ToDevice(points[i].x, points[i].y);
        points[i] = POINT{p.x(), p.y()};
    }
}

void CDC::LPtoDP(LPRECT rect) const
{
    // Each corner is mapped on its own and not sorted, so on a reversed axis top can end up below
    // bottom. ToDeviceRect is the sorted form.
    if (!rect) return;
    const QPoint a = m_pImpl->ToDevice(rect->left, rect->top),
                 b = m_pImpl->ToDevice(rect->right, rect->bottom);
    *rect = RECT{a.x(), a.y(), b.x(), b.y()};
}

void CDC::LPtoDP(SIZE* size) const
{
    // Sizes convert as lengths: the origins are left out and the signs kept.
    if (size) *size = SIZE{m_pImpl->ToDeviceX(size->cx), m_pImpl->ToDeviceY(size->cy)};
}

void CDC::DPtoLP(LPPOINT points, int count) const
{
    for (int i = 0; points && i < count; ++i)
        points[i] = m_pImpl->ToLogical(points[i].x, points[i].y);
}

void CDC::DPtoLP(LPRECT rect) const
{
    // As in LPtoDP, the corners keep their roles and may come out reversed.
    if (!rect) return;
    const CPoint a = m_pImpl->ToLogical(rect->left, rect->top),
                 b = m_pImpl->ToLogical(rect->right, rect->bottom);
    *rect = RECT{a.x, a.y, b.x, b.y};
}

void CDC::DPtoLP(SIZE* size) const
{
    if (size) *size = SIZE{m_pImpl->ToLogicalX(size->cx), m_pImpl->ToLogicalY(size->cy)};
}
