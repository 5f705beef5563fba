#pragma once
// CStatusFormView: the base of the views laid out from a dialog template. It may carry a status bar
// along its bottom, with up to five labelled panes of fixed width and one free pane after them; it
// lays the bar and its own controls out whenever it is sized, and on idle it updates its controls
// through their command handlers, showing a disabled edit box as read-only rather than greyed.

#include "platform/gui/FormView.h"
#include "platform/gui/StatusBarCtrl.h"

// Sent to a view to lay out the size it has not laid out yet.
inline constexpr UINT WM_LAYOUTVIEWNOW = WM_USER + 33; // 0x421

class CStatusFormView : public CFormView
{
    DECLARE_DYNAMIC(CStatusFormView)
public:
    static constexpr int kMaxLabelledPanes = 5;
    // The bar's control id within the view.
    static constexpr UINT kStatusBarId = 1;

    explicit CStatusFormView(UINT nIDTemplate);

    // The free pane's text (the whole bar in simple mode), without borders; nothing before the bar exists.
    void SetStatusText(LPCTSTR lpszText);
    // The text of the labelled pane whose label has the string id nPaneId; nothing for another id.
    void SetPaneText(UINT nPaneId, LPCTSTR lpszText);

    // Puts the status bar along the bottom of rc and takes its height off rc. TRUE at once without a
    // status bar, FALSE while the bar has no window yet.
    virtual BOOL PlaceStatusBar(CRect& rc);
    // Lays the view's own controls out in rc; the base has none to place.
    virtual BOOL PlaceContent(CRect& rc);

    CStatusBarCtrl m_wndStatusBar;
    // Derived views set these in their constructors.
    BOOL m_bStatusBar = FALSE;
    UINT m_nPaneIds[kMaxLabelledPanes] = {};
    int m_nPanes = 0;
    // The last size received and not yet laid out.
    CSize m_sizePending{0, 0};

protected:
    // The first exchange into the controls makes the status bar; every exchange posts a layout.
    void DoDataExchange(CDataExchange* pDX) override;
    void OnSize(UINT nType, int cx, int cy) override;
    LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    LRESULT OnLayoutViewNow(WPARAM wParam, LPARAM lParam);
    // Lays the pending size out; TRUE when it was laid out.
    BOOL LayOutPending();

    DECLARE_MESSAGE_MAP()

private:
    void CreateStatusBar();
};
