/*
 * Adds two pieces of state to a form view: whether the first exchange is still due, and which
 * child last had the focus. Whichever of OnInitialUpdate and OnUpdate runs first fills the
 * controls, and OnSetFocus returns the focus that the activation handlers recorded.
 */
#include "ui/views/MyFormView.h"

#include "platform/gui/Dialog.h"
#include "platform/gui/FrameWnd.h"
#include "platform/gui/ContextHelp.h"

IMPLEMENT_DYNAMIC(CMyFormView, CFormView)

CMyFormView::CMyFormView(UINT nIDTemplate) : CFormView(nIDTemplate) {}

int CMyFormView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CFormView::OnCreate(lpCreateStruct) == -1) return -1;
    m_hints.m_pParent = this;
    return 0;
}

void CMyFormView::DoPendingInitialExchange()
{
    if (!m_bInitialUpdatePending) return;
    // Cleared before the exchange, so an update set off by it does not start a second one.
    m_bInitialUpdatePending = FALSE;
    UpdateData(FALSE);
}

void CMyFormView::OnInitialUpdate()
{
    DoPendingInitialExchange();
    CView::OnInitialUpdate();
}

void CMyFormView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    DoPendingInitialExchange();
    CFormView::OnUpdate(pSender, lHint, pHint);
}

// Focus outside the view leaves the handle remembered earlier in place.
void CMyFormView::RememberFocusedChild()
{
    CWnd* focus = GetFocus();
    if (focus && IsChild(focus)) m_hWndFocus = focus->m_hWnd;
}

void CMyFormView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    CWnd* focus = GetFocus();
    if (focus && IsChild(focus)) {
        m_hWndFocus = focus->m_hWnd;
        return;
    }
    CFormView::OnActivateView(bActivate, pActivateView, pDeactiveView);
}

void CMyFormView::OnActivateFrame(UINT nState, CFrameWnd* pFrame)
{
    if (nState == WA_INACTIVE) RememberFocusedChild();
    CFormView::OnActivateFrame(nState, pFrame);
}

void CMyFormView::OnSetFocus(CWnd* pOldWnd)
{
    if (m_hWndFocus && ::IsWindow(m_hWndFocus)) {
        // The handle may meanwhile belong to another window, so it must still be a child of this
        // view.
        if (CWnd* control = FromHandle(m_hWndFocus); control && IsChild(control)) {
            control->SetFocus();
            return;
        }
    }
    // A handle that failed the checks is forgotten, and the base class decides the focus.
    m_hWndFocus = nullptr;
    CFormView::OnSetFocus(pOldWnd);
}

BOOL CMyFormView::PreTranslateMessage(MSG* pMsg)
{
    m_hints.RelayEvent(pMsg);
    if (CView::PreTranslateMessage(pMsg)) return TRUE;
    // In Shift+F1 help mode the next click asks for help rather than acting.
    if (IsInContextHelpMode()) return FALSE;
    // The frame's accelerators first: dialog navigation would take Enter, Esc and the arrows.
    for (CWnd* parent = GetParent(); parent; parent = parent->GetParent()) {
        if (parent->PreTranslateMessage(pMsg)) return TRUE;
    }
    // Without a child window there are no controls to move between, so the message is left alone.
    return GetWindow(GW_CHILD) && ::IsDialogMessage(m_hWnd, pMsg);
}
