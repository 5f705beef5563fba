/*
 * Holds several child windows in one area and shows one at a time, with m_nCurrent as the index of
 * the shown page in m_pages. Create makes the window, then the controls, then lays out and calls
 * OnCreated, where a derived class can already add pages. SelectPage switches pages and keeps the
 * frame's active view in step, while OnCmdMsg offers commands to the current page before the
 * container. Sizing goes through LayoutPages, which gives the pages the same rectangle.
 */
#include "ui/views/TabContainer.h"

#include "platform/gui/FrameWnd.h"
#include "platform/gui/PaintDC.h"
#include "platform/gui/SplitterWnd.h"
#include "platform/gui/SysColors.h"
#include "platform/gui/View.h"

IMPLEMENT_DYNAMIC(CTabContainer, CWnd)

BEGIN_MESSAGE_MAP(CTabContainer, CWnd)
ON_MESSAGE(WM_INITIALUPDATE, &CTabContainer::OnInitialUpdateMessage)
ON_MESSAGE(WM_IDLEUPDATECMDUI, &CTabContainer::OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

namespace {

// Finds the nearest frame at any depth above wnd, or null when there is none.
CFrameWnd* FrameAbove(CWnd* wnd)
{
    for (CWnd* parent = wnd->GetParent(); parent; parent = parent->GetParent()) {
        if (auto* frame = DYNAMIC_DOWNCAST(CFrameWnd, parent)) return frame;
    }
    return nullptr;
}

} // namespace

CTabContainer::~CTabContainer()
{
    if (m_hWnd) {
        // Whoever deletes a live container takes its window too, but not the object a second time.
        m_bAutoDelete = FALSE;
        DestroyWindow();
    }
}

BOOL CTabContainer::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                           CWnd* pParentWnd, UINT nID, LPVOID lpParam)
{
    // The container drops its own border because AddPage gives one to the pages.
    if (!CWnd::Create(lpszClassName, lpszWindowName, dwStyle & ~WS_BORDER, rect, pParentWnd, nID, lpParam))
        return FALSE;
    m_hints.m_pParent = this;
    if (!CreateControls()) return FALSE;
    LayoutPages();
    // lpParam must be null or point to a CCreateContext, as it is cast unchecked.
    OnCreated(static_cast<CCreateContext*>(lpParam));
    return TRUE;
}

CTabPage* CTabContainer::AddPage(int nData, LPCTSTR lpszName, CRuntimeClass* pClass, CCreateContext* pContext)
{
    if (!pClass || !m_hWnd) return nullptr;
    CObject* object = pClass->CreateObject();
    auto* wnd = DYNAMIC_DOWNCAST(CWnd, object);
    if (!wnd) {
        // An object that is no window has no window teardown to delete it, so it is deleted here.
        delete object;
        return nullptr;
    }
    DWORD style = WS_CHILD | WS_VISIBLE | WS_BORDER;
    // A page in a splitter pane goes without the border.
    if (DYNAMIC_DOWNCAST(CSplitterWnd, GetParent())) style &= ~WS_BORDER;
    const UINT id = kFirstPageId + UINT(m_pages.size());
    // A window that fails to be made has been deleted by its own PostNcDestroy, as views are.
    if (!wnd->Create(nullptr, nullptr, style, GetPageArea(), this, id, pContext)) return nullptr;

    auto page = std::make_unique<CTabPage>();
    page->m_pWnd = wnd;
    page->m_strName = lpszName ? lpszName : "";
    page->m_nData = nData;
    m_pages.push_back(std::move(page));

    // The first page becomes current directly, without SelectPage, so neither CanChangePage nor
    // OnPageChanged is called for it.
    if (m_pages.size() == 1) {
        if (auto* frame = DYNAMIC_DOWNCAST(CFrameWnd, GetParent()))
            frame->SetActiveView(wnd, TRUE);
        else if (auto* splitter = DYNAMIC_DOWNCAST(CSplitterWnd, GetParent()))
            splitter->SetActivePane(0, 0, wnd);
        m_nCurrent = 0;
    } else {
        // Later pages wait in the state SelectPage leaves an old page in: disabled and hidden.
        wnd->EnableWindow(FALSE);
        wnd->ShowWindow(SW_HIDE);
    }
    return m_pages.back().get();
}

// Choosing the current page again skips the question and the switch, but still sets the focus and
// calls OnPageChanged with equal indexes.
BOOL CTabContainer::SelectPage(int nIndex)
{
    CWnd* next = GetPageWnd(nIndex);
    if (!next) return FALSE;
    const int old = m_nCurrent;
    if (nIndex != m_nCurrent) {
        // Asked before anything is touched, so a refusal leaves the old page shown and enabled.
        if (!CanChangePage(m_nCurrent, nIndex)) return FALSE;
        if (CWnd* current = GetCurrentPageWnd()) {
            current->EnableWindow(FALSE);
            current->ShowWindow(SW_HIDE);
        }
        m_nCurrent = nIndex;
        // Must come before SetFocus, since a disabled window cannot take the focus.
        next->EnableWindow(TRUE);
        next->ShowWindow(SW_SHOW);
    }
    next->SetFocus();
    if (CView* view = FindPageView(next)) {
        if (CFrameWnd* frame = FrameAbove(this)) frame->SetActiveView(view, TRUE);
    }
    OnPageChanged(old, nIndex);
    return TRUE;
}

// Walks down until it meets a view: a splitter leads to its active pane, or its first pane if none
// is active, and a nested container to its current page. Any other window ends the search with
// null.
CView* CTabContainer::FindPageView(CWnd* pPage)
{
    CWnd* wnd = pPage;
    while (wnd) {
        if (auto* view = DYNAMIC_DOWNCAST(CView, wnd)) return view;
        if (auto* splitter = DYNAMIC_DOWNCAST(CSplitterWnd, wnd)) {
            CWnd* active = splitter->GetActivePane();
            wnd = active ? active : splitter->GetPane(0, 0);
        } else if (auto* container = DYNAMIC_DOWNCAST(CTabContainer, wnd)) {
            // A nested container without a current page gets its first one selected, which also
            // moves the focus; an empty container yields null.
            if (!container->GetCurrentPageWnd() && !container->SelectPage(0)) return nullptr;
            wnd = container->GetCurrentPageWnd();
        } else {
            return nullptr;
        }
    }
    return nullptr;
}

CTabPage* CTabContainer::GetPage(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetPageCount() ? m_pages[size_t(nIndex)].get() : nullptr;
}

CWnd* CTabContainer::GetPageWnd(int nIndex) const
{
    const CTabPage* page = GetPage(nIndex);
    return page ? page->m_pWnd : nullptr;
}

// Not found is answered with the page count, not -1: with three pages an unknown window gives 3,
// for which GetPage returns null.
int CTabContainer::FindPage(const CWnd* pWnd) const
{
    for (int i = 0; i < GetPageCount(); ++i) {
        if (m_pages[size_t(i)]->m_pWnd == pWnd) return i;
    }
    return GetPageCount();
}

CRect CTabContainer::GetPageArea()
{
    CRect area;
    GetClientRect(&area);
    return area;
}

BOOL CTabContainer::CreateControls()
{
    return TRUE;
}

void CTabContainer::LayoutPages()
{
    // The earlier value is restored rather than FALSE, so a nested call does not end the outer
    // layout's guard. OnInitialUpdateMessage reads the flag to avoid starting a layout inside one.
    const BOOL wasLayingOut = m_bLayingOut;
    m_bLayingOut = TRUE;
    const CRect area = GetPageArea();
    for (const auto& page : m_pages) {
        if (page->m_pWnd && ::IsWindow(page->m_pWnd->m_hWnd)) page->m_pWnd->MoveWindow(area, TRUE);
    }
    m_bLayingOut = wasLayingOut;
}

void CTabContainer::OnCreated(CCreateContext*) {}

BOOL CTabContainer::CanChangePage(int, int)
{
    return TRUE;
}

void CTabContainer::OnPageChanged(int, int nNew)
{
    CWnd* page = GetPageWnd(nNew);
    // The palette hook follows the page now shown, so an override should still call this method.
    m_paletteHook.m_hwndPaletteChild = page ? page->m_hWnd : nullptr;
}

BOOL CTabContainer::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    CWnd* page = GetCurrentPageWnd();
    if (page && ::IsWindow(page->m_hWnd) && page->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    return CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CTabContainer::PreTranslateMessage(MSG* pMsg)
{
    m_hints.RelayEvent(pMsg);
    return CWnd::PreTranslateMessage(pMsg);
}

int CTabContainer::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
    m_paletteHook.HookWindow(m_hWnd);
    return 0;
}

void CTabContainer::OnDestroy()
{
    // The page windows go with the container's window, as its children.
    m_pages.clear();
    // No page has index -1, so lookups by the current index find nothing during the rest of the
    // teardown.
    m_nCurrent = -1;
    CWnd::OnDestroy();
}

void CTabContainer::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // A size of zero is ignored and the pages keep their last rectangle.
    if (cx > 0 && cy > 0) LayoutPages();
}

void CTabContainer::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
}

void CTabContainer::PostNcDestroy()
{
    // Nothing may touch the object after this. With m_bAutoDelete set, the container must have
    // been made with new.
    if (m_bAutoDelete) delete this;
}

LRESULT CTabContainer::OnInitialUpdateMessage(WPARAM, LPARAM)
{
    if (!m_bLayingOut) LayoutPages();
    return 0;
}

LRESULT CTabContainer::OnIdleUpdateCmdUI(WPARAM, LPARAM)
{
    // The container has no command states of its own.
    return 0;
}
