#pragma once
// CDocument and CView: a document holds the data that its views show; a view is a child window of a
// frame (or of a splitter or container inside it) that draws the document and routes commands to it.
// A frame makes one view active: commands go to it first, and the views are told when they gain or
// lose that place.

#include "platform/gui/Wnd.h"

#include <vector>

class CDC;
struct CPrintInfo;
class CDocument;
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

class CDocument : public CCmdTarget
{
    DECLARE_DYNAMIC(CDocument)
public:
    CDocument() = default;
    // The views that remain lose their document.
    ~CDocument() override;
    CDocument(const CDocument&) = delete;
    CDocument& operator=(const CDocument&) = delete;

    void AddView(CView* pView);
    void RemoveView(CView* pView);
    const std::vector<CView*>& GetViews() const { return m_views; }

    // Every view but pSender gets OnUpdate with the hint.
    void UpdateAllViews(CView* pSender, LPARAM lHint = 0, CObject* pHint = nullptr);

private:
    std::vector<CView*> m_views;
};

class CView : public CWnd
{
    DECLARE_DYNAMIC(CView)
public:
    CView() = default;
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }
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

    CDocument* m_pDocument = nullptr;

    DECLARE_MESSAGE_MAP()

private:
    friend class CDocument;
};
