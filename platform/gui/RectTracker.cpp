#include "platform/gui/RectTracker.h"

#include "platform/gui/Brush.h"
#include "platform/gui/Capture.h"
#include "platform/gui/Cursor.h"
#include "platform/gui/CursorPos.h"
#include "platform/gui/DC.h"
#include "platform/gui/IdleLoop.h"
#include "platform/gui/Pen.h"
#include "platform/gui/Wnd.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

namespace {

// While a drag is tracked, the mouse and the keys go to it alone: the mouse positions in the tracking
// window's client coordinates, the end at the left button's release, a cancel at Escape.
class CTrackingFilter : public QObject
{
public:
    explicit CTrackingFilter(CWnd* wnd) : m_wnd(wnd) { QApplication::instance()->installEventFilter(this); }
    ~CTrackingFilter() override { QApplication::instance()->removeEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint global = mouse->globalPosition().toPoint();
            CPoint client(global.x(), global.y());
            m_wnd->ScreenToClient(&client);
            m_point = client;
            m_moved = true;
            if (event->type() == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton)
                m_ended = true;
            return true;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyRelease:
            return true;
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) m_cancelled = true;
            return true;
        default:
            return false;
        }
    }

    CWnd* m_wnd;
    CPoint m_point;
    bool m_moved = false;
    bool m_ended = false;
    bool m_cancelled = false;
};

ThemeCursor CursorShape(UINT id)
{
    switch (id) {
    case AFX_IDC_TRACKNWSE:
        return ThemeCursor::SizeNWSE;
    case AFX_IDC_TRACKNESW:
        return ThemeCursor::SizeNESW;
    case AFX_IDC_TRACKNS:
        return ThemeCursor::SizeNS;
    case AFX_IDC_TRACKWE:
        return ThemeCursor::SizeWE;
    default:
        return ThemeCursor::SizeAll;
    }
}

} // namespace

CRectTracker::CRectTracker(LPCRECT rect, UINT style) : m_rect(*rect), m_nStyle(style) {}

CRect CRectTracker::GetHandleRect(int hit) const
{
    if (!(m_nStyle & (resizeInside | resizeOutside)) || hit < hitTopLeft || hit > hitLeft) return CRect();
    const int size = m_nHandleSize;
    // Outside, a handle lies against the rectangle's edge beyond it; inside, against it within.
    const bool outside = (m_nStyle & resizeOutside) != 0;
    const int left = outside ? m_rect.left - size : m_rect.left;
    const int right = outside ? m_rect.right : m_rect.right - size;
    const int top = outside ? m_rect.top - size : m_rect.top;
    const int bottom = outside ? m_rect.bottom : m_rect.bottom - size;
    const int centreX = m_rect.left + (m_rect.Width() - size) / 2;
    const int centreY = m_rect.top + (m_rect.Height() - size) / 2;
    CPoint corner;
    switch (hit) {
    case hitTopLeft:
        corner = CPoint(left, top);
        break;
    case hitTopRight:
        corner = CPoint(right, top);
        break;
    case hitBottomRight:
        corner = CPoint(right, bottom);
        break;
    case hitBottomLeft:
        corner = CPoint(left, bottom);
        break;
    case hitTop:
        corner = CPoint(centreX, top);
        break;
    case hitRight:
        corner = CPoint(right, centreY);
        break;
    case hitBottom:
        corner = CPoint(centreX, bottom);
        break;
    default:
        corner = CPoint(left, centreY);
        break;
    }
    return CRect(corner.x, corner.y, corner.x + size, corner.y + size);
}

void CRectTracker::GetTrueRect(LPRECT rect) const
{
    CRect whole = m_rect;
    whole.NormalizeRect();
    if (m_nStyle & (resizeOutside | hatchedBorder)) whole.InflateRect(m_nHandleSize, m_nHandleSize);
    *rect = whole;
}

void CRectTracker::Draw(CDC* pDC) const
{
    CRect rect = m_rect;
    rect.NormalizeRect();
    if (m_nStyle & (hatchedBorder | hatchInside)) {
        CBrush hatch(HS_BDIAGONAL, m_hatchColour);
        const COLORREF oldBack = pDC->SetBkColor(m_hatchBackground);
        const int oldMode = pDC->SetBkMode(OPAQUE);
        if (m_nStyle & hatchInside) pDC->FillRect(&rect, &hatch);
        if (m_nStyle & hatchedBorder) {
            CRect band = rect;
            band.InflateRect(m_nHandleSize, m_nHandleSize);
            const CRect sides[] = {
                {band.left, band.top, band.right, rect.top},
                {band.left, rect.bottom, band.right, band.bottom},
                {band.left, rect.top, rect.left, rect.bottom},
                {rect.right, rect.top, band.right, rect.bottom},
            };
            for (const CRect& side : sides)
                pDC->FillRect(&side, &hatch);
        }
        pDC->SetBkMode(oldMode);
        pDC->SetBkColor(oldBack);
    }
    if (m_nStyle & (solidLine | dottedLine)) {
        CPen pen(m_nStyle & dottedLine ? PS_DOT : PS_SOLID, 1, m_lineColour);
        CPen* oldPen = pDC->SelectObject(&pen);
        pDC->MoveTo(rect.left, rect.top);
        pDC->LineTo(rect.right - 1, rect.top);
        pDC->LineTo(rect.right - 1, rect.bottom - 1);
        pDC->LineTo(rect.left, rect.bottom - 1);
        pDC->LineTo(rect.left, rect.top);
        pDC->SelectObject(oldPen);
    }
    for (int hit = hitTopLeft; hit <= hitLeft; ++hit) {
        const CRect handle = GetHandleRect(hit);
        if (handle.IsRectEmpty()) continue;
        pDC->FillSolidRect(&handle, m_handleOutline);
        CRect inside = handle;
        inside.DeflateRect(1, 1);
        if (m_handleFill != m_handleOutline && !inside.IsRectEmpty())
            pDC->FillSolidRect(&inside, m_handleFill);
    }
}

int CRectTracker::HitTest(CPoint point) const
{
    for (int hit = hitTopLeft; hit <= hitLeft; ++hit)
        if (GetHandleRect(hit).PtInRect(point)) return hit;
    CRect rect = m_rect;
    rect.NormalizeRect();
    return rect.PtInRect(point) ? hitMiddle : hitNothing;
}

UINT CRectTracker::GetCursorId(int hit)
{
    switch (hit) {
    case hitTopLeft:
    case hitBottomRight:
        return AFX_IDC_TRACKNWSE;
    case hitTopRight:
    case hitBottomLeft:
        return AFX_IDC_TRACKNESW;
    case hitTop:
    case hitBottom:
        return AFX_IDC_TRACKNS;
    case hitLeft:
    case hitRight:
        return AFX_IDC_TRACKWE;
    case hitMiddle:
        return AFX_IDC_TRACK4WAY;
    default:
        return 0;
    }
}

BOOL CRectTracker::SetCursor(CWnd* pWnd, UINT nHitTest) const
{
    if (nHitTest != HTCLIENT || !pWnd) return FALSE;
    CPoint point;
    ::GetCursorPos(&point);
    pWnd->ScreenToClient(&point);
    const UINT id = GetCursorId(HitTest(point));
    if (!id) return FALSE;
    ::SetCursor(LoadThemeCursor(CursorShape(id)));
    return TRUE;
}

CRect CRectTracker::DraggedRect(int hit, const CRect& original, CPoint start, CPoint point)
{
    const CSize by = point - start;
    CRect rect = original;
    if (hit == hitMiddle) {
        rect.OffsetRect(by);
        return rect;
    }
    const bool left = hit == hitTopLeft || hit == hitBottomLeft || hit == hitLeft;
    const bool right = hit == hitTopRight || hit == hitBottomRight || hit == hitRight;
    const bool top = hit == hitTopLeft || hit == hitTopRight || hit == hitTop;
    const bool bottom = hit == hitBottomLeft || hit == hitBottomRight || hit == hitBottom;
    if (left) rect.left += by.cx;
    if (right) rect.right += by.cx;
    if (top) rect.top += by.cy;
    if (bottom) rect.bottom += by.cy;
    rect.NormalizeRect();
    return rect;
}

void CRectTracker::OnChangedRect(const CRect& rectOld)
{
    if (!m_pTrackingWnd) return;
    CRect before = rectOld, after;
    before.InflateRect(m_nHandleSize, m_nHandleSize);
    GetTrueRect(&after);
    m_pTrackingWnd->InvalidateRect(&before, TRUE);
    m_pTrackingWnd->InvalidateRect(&after, TRUE);
}

BOOL CRectTracker::TrackHandle(int hit, CWnd* pWnd, CPoint point)
{
    if (!pWnd || !pWnd->GetSafeHwnd() || hit == hitNothing) return FALSE;
    const CRect original = m_rect;
    m_pTrackingWnd = pWnd;
    ::SetCapture(pWnd->m_hWnd);
    CTrackingFilter filter(pWnd);
    while (!filter.m_ended && !filter.m_cancelled) {
        if (!AfxPumpMessage() || ::GetCapture() != pWnd->m_hWnd) {
            filter.m_cancelled = true;
            break;
        }
        if (!filter.m_moved) continue;
        filter.m_moved = false;
        const CRect old = m_rect;
        const CRect dragged = DraggedRect(hit, original, point, filter.m_point);
        if (dragged == m_rect) continue;
        m_rect = dragged;
        OnChangedRect(old);
    }
    if (::GetCapture() == pWnd->m_hWnd) ::ReleaseCapture();
    if (filter.m_cancelled) {
        const CRect old = m_rect;
        m_rect = original;
        if (old != original) OnChangedRect(old);
    }
    m_pTrackingWnd = nullptr;
    return !filter.m_cancelled && m_rect != original;
}

BOOL CRectTracker::Track(CWnd* pWnd, CPoint point)
{
    return TrackHandle(HitTest(point), pWnd, point);
}

BOOL CRectTracker::TrackRubberBand(CWnd* pWnd, CPoint point)
{
    m_rect = CRect(point, point);
    return TrackHandle(hitBottomRight, pWnd, point) && !m_rect.IsRectEmpty();
}
