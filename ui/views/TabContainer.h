#pragma once
// CTabContainer: a child window that holds several pages and shows one of them at a time. A page is a
// view, a splitter window or another container, made from its run-time class. Selecting a page shows
// it, gives it the focus and makes the view inside it the active view of the frame, so that menus and
// commands follow the page. Derived containers add the control that picks the page and may keep part
// of the client area for it.

#include "platform/gui/Wnd.h"
#include "ui/controls/gui/HintCtrl.h"
#include "ui/dialogs/PaletteHook.h"

#include <memory>
#include <vector>

struct CCreateContext;
class CView;

struct CTabPage
{
    CWnd* m_pWnd = nullptr;
    // Shown by the control that picks the page.
    CString m_strName;
    // A value of the caller's choosing (a form kind, say).
    int m_nData = -1;
    CString m_strTooltip;
};

class CTabContainer : public CWnd
{
    DECLARE_DYNAMIC(CTabContainer)
public:
    // Page windows get the ids kFirstPageId + their index.
    static constexpr UINT kFirstPageId = 13576;

    CTabContainer() = default;
    ~CTabContainer() override;

    // WS_BORDER is taken out of the style; lpParam is the CCreateContext handed to OnCreated. FALSE
    // when the window or the container's controls cannot be made.
    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                CWnd* pParentWnd, UINT nID, LPVOID lpParam = nullptr) override;

    // Makes a page of the class in the page area. The first page is shown and made active at once;
    // later pages stay hidden and disabled until selected. Null when the page cannot be made.
    CTabPage* AddPage(int nData, LPCTSTR lpszName, CRuntimeClass* pClass, CCreateContext* pContext);
    // Shows the page, gives it the focus and activates the view inside it. FALSE for an index with no
    // page or when CanChangePage refuses.
    BOOL SelectPage(int nIndex);

    int GetPageCount() const { return int(m_pages.size()); }
    CTabPage* GetPage(int nIndex) const;
    CWnd* GetPageWnd(int nIndex) const;
    CWnd* GetCurrentPageWnd() const { return GetPageWnd(m_nCurrent); }
    // The index of the page of pWnd; the page count when it is none of them.
    int FindPage(const CWnd* pWnd) const;

    // The room the pages take; the base gives the whole client area.
    virtual CRect GetPageArea();
    virtual BOOL CreateControls();
    // Moves every page into the page area.
    virtual void LayoutPages();
    virtual void OnCreated(CCreateContext* pContext);
    virtual BOOL CanChangePage(int nOld, int nNew);
    // The base points the palette hook at the new page.
    virtual void OnPageChanged(int nOld, int nNew);

    // A command goes to the current page first, then to the container.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    int m_nCurrent = -1;
    std::vector<std::unique_ptr<CTabPage>> m_pages;
    BOOL m_bLayingOut = FALSE;
    CPaletteHook m_paletteHook;
    CHintCtrl m_hints;
    // The object deletes itself when its window goes.
    BOOL m_bAutoDelete = TRUE;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    void OnDestroy() override;
    void OnSize(UINT nType, int cx, int cy) override;
    void OnPaint() override;
    void PostNcDestroy() override;
    LRESULT OnInitialUpdateMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    // The view a page stands for: a splitter's active (else top-left) pane, a nested container's
    // current page (selecting its first when it has none), down to a view.
    static CView* FindPageView(CWnd* pPage);
};
