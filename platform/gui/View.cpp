/*
 * Changes and the first update both end in OnUpdate, whose base version only invalidates; the
 * paint that follows runs OnPrepareDC and then OnDraw, so a derived view draws in one place.
 * OnCreate joins the view to its document, and commands that the view leaves unhandled go on to
 * that document.
 */
#include "platform/gui/View.h"

#include "platform/gui/FrameWnd.h"
#include "platform/gui/PaintDC.h"

IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
ON_MESSAGE(WM_INITIALUPDATE, &CView::OnInitialUpdateMessage)
END_MESSAGE_MAP()

void CView::OnDocumentUpdate(CDocumentView* pSender, LPARAM lHint, CObject* pHint)
{
    // A sender that is not a CView, or a null one, reaches OnUpdate as null.
    OnUpdate(dynamic_cast<CView*>(pSender), lHint, pHint);
}

void CView::PostCommand(UINT nId)
{
    if (m_hWnd) PostMessage(WM_COMMAND, nId);
}

CFrameWnd* CView::GetParentFrame() const
{
    for (CWnd* parent = GetParent(); parent; parent = parent->GetParent()) {
        if (auto* frame = DYNAMIC_DOWNCAST(CFrameWnd, parent)) return frame;
    }
    return nullptr;
}

void CView::OnInitialUpdate()
{
    OnUpdate(nullptr, 0, nullptr);
}

void CView::OnUpdate(CView*, LPARAM, CObject*)
{
    Invalidate(TRUE);
}

void CView::OnActivateView(BOOL bActivate, CView* pActivateView, CView*)
{
    // Both views are told of a switch; only the one gaining the place may take the focus.
    if (!bActivate || pActivateView != this) return;
    CWnd* focus = GetFocus();
    if (focus != this && !IsChild(focus)) SetFocus();
}

void CView::OnActivateFrame(UINT, CFrameWnd*) {}

void CView::OnPrepareDC(CDC*, CPrintInfo*) {}

void CView::OnDraw(CDC*) {}

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    return m_pDocument && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

int CView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // Failing here keeps a window that was not made out of the document's views.
    if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
    // The creation parameter must be null or a CCreateContext, as the cast checks nothing.
    if (auto* context = static_cast<CCreateContext*>(lpCreateStruct->lpCreateParams);
        context && context->m_pCurrentDoc)
        context->m_pCurrentDoc->AddView(this);
    return 0;
}

void CView::OnPaint()
{
    CPaintDC dc(this);
    OnPrepareDC(&dc);
    OnDraw(&dc);
}

void CView::PostNcDestroy()
{
    delete this;
}

LRESULT CView::OnInitialUpdateMessage(WPARAM, LPARAM)
{
    OnInitialUpdate();
    return 0;
}
