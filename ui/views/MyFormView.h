#pragma once
// CMyFormView: the base of the record views laid out from a dialog template. It gives its controls
// hints, hands keys to the windows above it before dialog navigation can eat their accelerators,
// does its first exchange into the controls once (on the first update of either kind), and gives
// the focus back to the control that had it when the view was last deactivated.

#include "platform/gui/FormView.h"
#include "ui/controls/gui/HintCtrl.h"

class CMyFormView : public CFormView
{
    DECLARE_DYNAMIC(CMyFormView)
public:
    explicit CMyFormView(UINT nIDTemplate);

    // The first exchange into the controls if still to do, then the view's own first update (the
    // exchange of CFormView::OnInitialUpdate is not repeated).
    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    // A child that has the focus is remembered, and the view keeps its focus as it is.
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    void OnActivateFrame(UINT nState, CFrameWnd* pFrame) override;
    // The hints see the message first; then the view; then, unless the frame is in Shift+F1 help mode,
    // each window above the view; then the dialog keys.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The control that had the focus when the view was last deactivated; only a handle, checked
    // before use.
    HWND m_hWndFocus = nullptr;
    CHintCtrl m_hints;
    BOOL m_bInitialUpdatePending = TRUE;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    void OnSetFocus(CWnd* pOldWnd) override;

private:
    void DoPendingInitialExchange();
    void RememberFocusedChild();
};
