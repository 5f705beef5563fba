#pragma once
// CStatusBar: the bar along the bottom of a window that shows a row of text panes. Each pane is named
// by a command id whose string resource gives its first text and its width; ID_SEPARATOR gives an
// empty pane. A stretching pane takes the room the others leave.
//
// The bar draws itself through CDC in the system colours, panes sunken as in a classic status bar,
// rather than over a Qt status bar: its panes must lie exactly where GetItemRect says, and a Qt status
// bar places its children by rules of its own.

#include "platform/gui/ControlBar.h"

#include <vector>

inline constexpr UINT ID_SEPARATOR = 0;

// Pane styles.
inline constexpr UINT SBPS_NORMAL = 0x0000;
inline constexpr UINT SBPS_NOBORDERS = 0x0100;
inline constexpr UINT SBPS_POPOUT = 0x0200;
inline constexpr UINT SBPS_DISABLED = 0x04000000; // the text is not shown
inline constexpr UINT SBPS_STRETCH = 0x08000000;

class CStatusBar : public CControlBar
{
    DECLARE_DYNAMIC(CStatusBar)
public:
    CStatusBar();

    // A child along the bottom (with CBRS_TOP the top) of the parent's client area, at its own height,
    // until the parent lays out its bars.
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                UINT nID = AFX_IDW_STATUS_BAR);

    // One pane for each id, with the id's string as its text and the text's width as its width.
    // FALSE when an id has no string (its pane stays empty) or the array is missing.
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);

    // The first pane with this id, or -1.
    int CommandToIndex(UINT nIDFind) const;
    // The pane's rectangle, edges included, in the bar's client coordinates; empty for no such pane.
    void GetItemRect(int nIndex, LPRECT lpRect) const;

    // Empty for no such pane.
    CString GetPaneText(int nIndex) const;
    // With bUpdate, a changed pane is repainted before this returns. FALSE for no such pane.
    BOOL SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL bUpdate = TRUE);
    // cxWidth is the width of the pane's text room; a stretching pane is at least that wide. Nothing
    // (and zeros) for no such pane.
    void GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const;
    void SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth);

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;

protected:
    // A bar is made through CreateBar, which gives it its bar styles: the window's general Create would
    // not.
    using CWnd::Create;

    void OnPaint() override;

private:
    struct CPane
    {
        UINT nID = 0;
        UINT nStyle = SBPS_NORMAL;
        int cxText = 0;
        CString strText;
    };

    bool IsPane(int nIndex) const { return nIndex >= 0 && nIndex < int(m_panes.size()); }
    // The panes' rectangles in the client area as it is now.
    std::vector<CRect> CalcPaneRects() const;
    // The height of a pane: a line of text with its margins and edges.
    int PaneHeight() const;
    void SelectBarFont(CDC& dc) const;

    std::vector<CPane> m_panes;
};
