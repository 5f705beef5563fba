#pragma once
// CView: a child window of a frame (or of a splitter or container inside it) that draws its document
// (platform/base/Document.h) and routes commands to it. A frame makes one view active: commands go to
// it first, and the views are told when they gain or lose that place.

#include "platform/base/Document.h"
#include "platform/gui/Wnd.h"

#include <vector>

class CDC;
struct CPrintInfo;
class CFrameWnd;
class CView;

// What a frame or a container hands to the views it makes: the class to make and the document the
// new view joins. Passed to Create as the creation parameter.
struct CCreateContext
{
    CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
    CFrameWnd* m_pCurrentFrame = nullptr;
    CView* m_pLastView = nullptr;
};

class CView : public CWnd, public CDocumentView
{
    DECLARE_DYNAMIC(CView)
public:
    CView() = default;
    ~CView() override = default;

    // Passes the document's change on to OnUpdate.
    void OnDocumentUpdate(CDocumentView* pSender, LPARAM lHint, CObject* pHint) override;
    // Posts WM_COMMAND with the id to the view's window, when it has one.
    void PostCommand(UINT nId) override;
    // The frame the view lives in (its top-level parent), or null.
    CFrameWnd* GetParentFrame() const;

    // The first update, once the view is made (WM_INITIALUPDATE): the base calls OnUpdate.
    virtual void OnInitialUpdate();
    // The document changed; the base repaints the view.
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
    // The frame made pActivateView its active view in place of pDeactiveView; this view is one of the
    // two. An activated view takes the focus unless a child of it has it.
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);
    // The frame that holds the active view was activated (WA_ACTIVE) or deactivated (WA_INACTIVE).
    virtual void OnActivateFrame(UINT nState, CFrameWnd* pFrame);
    // Readies the DC before OnDraw (its mapping mode, say); pInfo is the print job when printing,
    // null on the screen. The base changes nothing.
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr);
    virtual void OnDraw(CDC* pDC);

    // The view's own handlers first, then the document's.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

protected:
    // Joins the document of the CCreateContext passed as the creation parameter.
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    void OnPaint() override;
    // Views are made with new by their frame or container and delete themselves.
    void PostNcDestroy() override;
    LRESULT OnInitialUpdateMessage(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()
};
