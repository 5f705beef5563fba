#pragma once
// Views that stand where the framework needs a view but the program shows windows of its own: the
// document template's view with its sister classes (each draws its class name, an ellipse filling it
// and its size in 0.01 mm), and the blank page of a page container with nothing else to show.

#include "platform/gui/View.h"

class CDummyView : public CView
{
    DECLARE_DYNAMIC(CDummyView)
public:
    CDummyView();

    // 0.01 mm a unit, y upwards.
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    void OnDraw(CDC* pDC) override;

    // The size line drawn under the text, for a client area of this size in 0.01 mm.
    static CString FormatSizeLine(CSize logicalSize);

    CString m_strText;
};

class CDummyView1 : public CDummyView
{
    DECLARE_DYNCREATE(CDummyView1)
public:
    CDummyView1();
};

class CDummyView2 : public CDummyView
{
    DECLARE_DYNCREATE(CDummyView2)
public:
    CDummyView2();
};

class CDummyView3 : public CDummyView
{
    DECLARE_DYNCREATE(CDummyView3)
public:
    CDummyView3();
};

class CDummyView4 : public CDummyView
{
    DECLARE_DYNCREATE(CDummyView4)
public:
    CDummyView4();
};

class CBlankPageView : public CView
{
    DECLARE_DYNCREATE(CBlankPageView)
protected:
    // Differs from Windows: our windows get no WM_ERASEBKGND before they paint, so the view erases
    // at the start of its paint.
    void OnPaint() override;
    // Fills the client area with the button face; the background counts as erased.
    LRESULT OnEraseBkgnd(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()
};
