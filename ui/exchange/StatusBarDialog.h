#pragma once
// CStatusBarDialog: a resizable dialog with a status bar along its bottom. Its own controls live in the
// client area the bar leaves (derived dialogs place them in LayoutControls), their states are updated
// when the program is idle, and it cannot be made smaller than two thirds of the desktop work area.

#include "platform/gui/StatusBar.h"
#include "ui/dialogs/MyDialog.h"

#include <vector>

class CStatusBarDialog : public CMyDialog
{
    DECLARE_DYNAMIC(CStatusBarDialog)
public:
    // The bar gets one pane for each string id (a copy is kept); none when nIndicatorCount is 0 or less.
    CStatusBarDialog(UINT nIDTemplate, CWnd* pParentWnd, const UINT* lpIndicators, int nIndicatorCount);
    ~CStatusBarDialog() override;

    BOOL OnInitDialog() override;

    // Places the dialog's own controls in m_rcFree; nothing here.
    virtual void LayoutControls();
    // Updates the enabled state of the controls through their update handlers; a control without a
    // handler stays as it is.
    virtual void UpdateControls();

    // Shows the text in the first pane at once.
    void SetStatusText(LPCTSTR lpszText);

protected:
    // Loading makes the status bar, the first time.
    void DoDataExchange(CDataExchange* pDX) override;
    void OnSize(UINT nType, int cx, int cy) override;
    // Lays out the bars, then the controls in the room they leave.
    void LayoutBars();
    LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);

    std::vector<UINT> m_indicators;
    int m_nIndicatorCount = 0;
    CStatusBar m_wndStatusBar;
    // Set at the end of OnInitDialog: until then sizing does nothing.
    BOOL m_bReady = FALSE;
    // Above zero while LayoutBars or OnSize runs, so that neither is entered again.
    int m_nLayoutBarsGuard = 0;
    int m_nSizeGuard = 0;
    // The client area that the bars leave for the dialog's own controls.
    CRect m_rcFree;

    DECLARE_MESSAGE_MAP()
};
