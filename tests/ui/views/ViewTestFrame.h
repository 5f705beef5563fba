#pragma once
// What the view tests share: a small document, a frame to hold views and the making of a view in it.

#include "platform/gui/FrameWnd.h"
#include "platform/gui/View.h"

// A document that counts nothing of its own: the views count their updates.
class CTestDocument : public CDocument
{
};

// A frame (deleting itself when destroyed) that the tests close at the end.
class CViewTestFrame
{
public:
    CViewTestFrame();
    ~CViewTestFrame();
    CViewTestFrame(const CViewTestFrame&) = delete;
    CViewTestFrame& operator=(const CViewTestFrame&) = delete;

    CFrameWnd* operator->() const { return m_pFrame; }
    CFrameWnd* Get() const { return m_pFrame; }

    // Makes pView as a child of pParent (the frame when null) over `rect`, joined to pDoc.
    BOOL MakeView(CView* pView, CDocument* pDoc, const RECT& rect, CWnd* pParent = nullptr,
                  UINT nID = 0xE900);

private:
    CFrameWnd* m_pFrame = nullptr;
};
