/*
 * Opens a real frame on the screen for the view tests and creates views inside it, handing each
 * one its document.
 */
#include "tests/ui/views/ViewTestFrame.h"

#include <QWidget>

CViewTestFrame::CViewTestFrame() : m_pFrame(new CFrameWnd)
{
    m_pFrame->Create(nullptr, "Views", WS_OVERLAPPEDWINDOW, CRect(0, 0, 640, 480));
    // Visibility and the focus count only in a frame on the screen.
    m_pFrame->ShowWindow(SW_SHOW);
    m_pFrame->GetQWidget()->activateWindow();
}

CViewTestFrame::~CViewTestFrame()
{
    if (::IsWindow(m_pFrame->m_hWnd)) m_pFrame->DestroyWindow();
}

BOOL CViewTestFrame::MakeView(CView* pView, CDocument* pDoc, const RECT& rect, CWnd* pParent, UINT nID)
{
    CCreateContext context;
    // Create is given the document only through this context, so it must be filled in before the
    // call.
    context.m_pCurrentDoc = pDoc;
    context.m_pCurrentFrame = m_pFrame;
    return pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, rect, pParent ? pParent : m_pFrame, nID,
                         &context);
}
