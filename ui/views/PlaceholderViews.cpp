/*
 * Draws two kinds of simple view. CDummyView relies on the mapping mode from OnPrepareDC for its
 * units, and its numbered subclasses differ only in the text their constructors set.
 * CBlankPageView routes painting through its own WM_ERASEBKGND handler, so one method does the
 * filling.
 */
#include "ui/views/PlaceholderViews.h"

#include "platform/gui/DC.h"
#include "platform/gui/Font.h"
#include "platform/gui/PaintDC.h"
#include "platform/gui/SysColors.h"

IMPLEMENT_DYNAMIC(CDummyView, CView)
IMPLEMENT_DYNCREATE(CDummyView1, CDummyView)
IMPLEMENT_DYNCREATE(CDummyView2, CDummyView)
IMPLEMENT_DYNCREATE(CDummyView3, CDummyView)
IMPLEMENT_DYNCREATE(CDummyView4, CDummyView)
IMPLEMENT_DYNCREATE(CBlankPageView, CView)

BEGIN_MESSAGE_MAP(CBlankPageView, CView)
ON_MESSAGE(WM_ERASEBKGND, &CBlankPageView::OnEraseBkgnd)
END_MESSAGE_MAP()

namespace {

// 5 mm in 0.01 mm: the height of the text and the line it takes.
constexpr int kPlaceholderTextHeight = 500;

} // namespace

CDummyView::CDummyView() : m_strText("dummy view text not set") {}

CDummyView1::CDummyView1()
{
    m_strText = "CDummyView1";
}

CDummyView2::CDummyView2()
{
    m_strText = "CDummyView2";
}

CDummyView3::CDummyView3()
{
    m_strText = "CDummyView3";
}

CDummyView4::CDummyView4()
{
    m_strText = "CDummyView4";
}

void CDummyView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    pDC->SetMapMode(MM_HIMETRIC);
    CView::OnPrepareDC(pDC, pInfo);
}

// Takes one text line off the height and pads to four digits: a size of 300 by 600 gives "Rect:
// 0300,0100".
CString CDummyView::FormatSizeLine(CSize logicalSize)
{
    CString line;
    line.Format("Rect: %4.4d,%4.4d", int(logicalSize.cx), int(logicalSize.cy - kPlaceholderTextHeight));
    return line;
}

void CDummyView::OnDraw(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    CSize size = client.Size();
    // The client size arrives in pixels and must be converted before it is used with the 0.01 mm
    // text height.
    pDC->DPtoLP(&size);
    CFont font;
    font.CreateFont(kPlaceholderTextHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
                    OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS,
                    "Arial");
    CFont* previous = pDC->SelectObject(&font);
    // With y upwards and the origin at the top left, everything below the top edge has a negative
    // y.
    pDC->Ellipse(0, 0, size.cx, -size.cy);
    pDC->TextOut(0, 0, m_strText);
    pDC->TextOut(0, -kPlaceholderTextHeight, FormatSizeLine(size));
    // The font must leave the device context before its CFont is destroyed, as a selected font
    // cannot be deleted properly.
    pDC->SelectObject(previous);
}

void CBlankPageView::OnPaint()
{
    CPaintDC dc(this);
    // The paint context travels in wParam, so the fill is clipped to the area being repainted.
    SendMessage(WM_ERASEBKGND, WPARAM(dc.GetSafeHdc()));
}

LRESULT CBlankPageView::OnEraseBkgnd(WPARAM wParam, LPARAM)
{
    CDC* dc = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
    if (!dc) return FALSE;
    CRect client;
    GetClientRect(&client);
    dc->FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
    return TRUE;
}
