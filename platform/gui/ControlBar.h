#pragma once
// CControlBar: a bar along one side of its parent's client area, such as a status bar. The parent lays
// its bars out with RepositionBars; each bar answers WM_SIZEPARENT by taking its strip of the room that
// is still free. A bar that may dock (EnableDocking) shows a gripper at its start, by which the user
// drags it to another side of its frame or off it, to float in a small window of its own (DockSite.h).

#include "platform/gui/Wnd.h"

class CDC;
class CDockSite;

// The ids of control bars: RepositionBars over this range lays out all of a window's bars.
inline constexpr UINT AFX_IDW_CONTROLBAR_FIRST = 0xE800;
inline constexpr UINT AFX_IDW_CONTROLBAR_LAST = 0xE8FF;
inline constexpr UINT AFX_IDW_STATUS_BAR = 0xE801;

// Bar styles: the side the bar lies along and the edges drawn around it. They share the style word given
// to a bar's Create with the window styles, in bits that no window style uses.
inline constexpr DWORD CBRS_BORDER_LEFT = 0x0100;
inline constexpr DWORD CBRS_BORDER_TOP = 0x0200;
inline constexpr DWORD CBRS_BORDER_RIGHT = 0x0400;
inline constexpr DWORD CBRS_BORDER_BOTTOM = 0x0800;
inline constexpr DWORD CBRS_BORDER_ANY = 0x0F00;
inline constexpr DWORD CBRS_ALIGN_LEFT = 0x1000;
inline constexpr DWORD CBRS_ALIGN_TOP = 0x2000;
inline constexpr DWORD CBRS_ALIGN_RIGHT = 0x4000;
inline constexpr DWORD CBRS_ALIGN_BOTTOM = 0x8000;
inline constexpr DWORD CBRS_ALIGN_ANY = 0xF000;
inline constexpr DWORD CBRS_ORIENT_HORZ = CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM;
inline constexpr DWORD CBRS_ALL = CBRS_BORDER_ANY | CBRS_ALIGN_ANY;
inline constexpr DWORD CBRS_TOP = CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM;
inline constexpr DWORD CBRS_BOTTOM = CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP;

class CControlBar : public CWnd
{
    DECLARE_DYNAMIC(CControlBar)
public:
    DWORD GetBarStyle() const { return m_dwStyle; }
    void SetBarStyle(DWORD dwStyle) { m_dwStyle = dwStyle & CBRS_ALL; }

    // The bar's size: along its side the whole room when bStretch (a length of 32767 stands for that),
    // else its own length; across it, its thickness.
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) = 0;
    // Shrinks a rectangle of the bar's size to what lies inside its edges and borders.
    void CalcInsideRect(CRect& rect) const;

    // The sides of a frame (CBRS_ALIGN_ flags) the bar may be docked at; none by default.
    void EnableDocking(DWORD dwDockStyle) { m_dwDockStyle = dwDockStyle & CBRS_ALIGN_ANY; }
    DWORD GetDockingSides() const { return m_dwDockStyle; }
    BOOL IsFloating() const { return m_bFloating; }
    // Whether the bar lies across: docked at the top or bottom, or floating.
    BOOL IsHorizontal() const { return m_bFloating || (m_dwStyle & CBRS_ORIENT_HORZ) != 0; }
    // The strip the bar is dragged by, in client coordinates, at its start; empty for a bar that does
    // not dock, and for a floating one, which its window's caption drags.
    CRect GetGripperRect() const;

    // The site the bar is docked in, and whether it floats there; kept by the site.
    CDockSite* m_pDockSite = nullptr;
    BOOL m_bFloating = FALSE;

    // Room kept inside the edges, in pixels.
    int m_cxLeftBorder = 0;
    int m_cxRightBorder = 0;
    int m_cyTopBorder = 0;
    int m_cyBottomBorder = 0;

protected:
    // Makes the window: the bar styles stay in the bar, the others go to the window.
    BOOL CreateBar(CWnd* pParentWnd, DWORD dwStyle, const RECT& rect, UINT nID);
    // Fills the bar in the face colour and draws the edges its style asks for, and the gripper; rect
    // shrinks to what lies inside the edges.
    void DrawBorders(CDC* pDC, CRect& rect) const;
    // The room the gripper takes along the bar (0 without one).
    int GetGripperSize() const;

    // A press on the gripper starts a drag, which the release ends by handing the bar to its site.
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;

    LRESULT OnSizeParent(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

    DWORD m_dwStyle = 0;
    DWORD m_dwDockStyle = 0;
    // Where the gripper was pressed, while the bar is dragged by it.
    BOOL m_bDragging = FALSE;
    CPoint m_dragStart;
};
