#include "platform/gui/PaintDC.h"

#include "platform/gui/DeviceCaps.h"
#include "platform/gui/Wnd.h"

#include <QPainter>
#include <QTransform>

namespace {

// Draws through the window's paint in progress, or measures as the screen when there is none.
void AttachToWindow(CDC& dc, CWnd* wnd)
{
    if (QPainter* painter = wnd ? wnd->GetPaintPainter() : nullptr; painter && dc.AttachPainter(painter))
        return;
    dc.Attach(nullptr, CDeviceCaps::Screen(), QTransform());
}

} // namespace

CPaintDC::CPaintDC(CWnd* wnd)
{
    AttachToWindow(*this, wnd);
    m_ps.hdc = m_hDC;
    m_ps.fErase = FALSE;
    m_ps.rcPaint = wnd ? wnd->GetPaintRect() : CRect();
}

CClientDC::CClientDC(CWnd* wnd)
{
    AttachToWindow(*this, wnd);
}
