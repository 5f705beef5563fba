#pragma once
// CListWnd: the program's own scrolling list of fixed-height rows. It keeps a row count, a current row
// and the scroll state, and a subclass paints each row. A list normally lives in a dialog template as a
// control of the class "LISTWND": the object is made first and announced with Register, and the
// control made from the template is that object's window.
//
// The parent hears WM_NOTIFY with the records below.

#include "platform/base/String.h"
#include "platform/gui/Wnd.h"

class CDC;

// Notification codes.
inline constexpr UINT LWN_ACTIVATE = 1;
inline constexpr UINT LWN_SELCHANGE = 2;
inline constexpr UINT LWN_CONTEXTMENU = 3;
inline constexpr UINT LWN_DRAWCELL = 4;
inline constexpr UINT LWN_EDITCELL = 5;

// The flags of LWN_ACTIVATE and LWN_CONTEXTMENU: the mouse key flags MK_SHIFT (4) and MK_CONTROL (8).

struct NMLISTACTIVATE
{
    NMHDR hdr;
    int nRow;
    int nFlags;
};

struct NMLISTCONTEXTMENU
{
    NMHDR hdr;
    int nRow; // -1: none
    int nFlags;
    int x; // client coordinates; -1, -1 from the keyboard
    int y;
};

class CListWnd : public CWnd
{
    DECLARE_DYNAMIC(CListWnd)
public:
    CListWnd() = default;
    // Forgets a pending announcement; the window goes with the object.
    ~CListWnd() override;

    // Announces this object for the control `controlId` of the next dialog made; registers the
    // class "LISTWND" on first use. A later announcement of the same id replaces an earlier one.
    void Register(UINT controlId);

    void SetRowCount(int nRows);
    int GetRowCount() const { return m_nRowCount; }
    // A negative row leaves no current row and redraws nothing.
    void SetCurSel(int nRow);
    int GetCurSel() const { return m_nCurRow; }
    int GetTopRow() const { return m_nTopRow; }
    void SetExtent(int nTotalWidth, int nRowHeight);
    void EnsureVisible(BOOL bCentre);
    // FALSE and an empty rectangle for a row not visible (with bAllowNone, row -1 stands for row 0).
    BOOL GetRowRect(CRect& rect, int nRow, BOOL bAllowNone = FALSE) const;
    void InvalidateRow(int nRow, BOOL bAllowNone = FALSE);
    // Marks a whole-window repaint as pending (scrolling then moves no pixels) and invalidates it.
    void Invalidate(BOOL bErase = TRUE);
    int FindSelectableForward(int nRow);
    int FindSelectableBackward(int nRow);
    int FindSelectable(int nRow);
    void RecalcLayout();
    // The scrolling of a bar (0 horizontal, 1 vertical) by a scroll code.
    void OnScrollBar(int nBar, UINT nCode, int nTrackPos);

protected:
    virtual void OnBeginPaint(CDC* pDC);
    virtual void OnEndPaint(CDC* pDC);
    virtual void DrawRow(CDC* pDC, int left, int top, int right, int bottom, int nRow, BOOL bCurrent) = 0;
    virtual void DrawFocus(CDC* pDC, int left, int top, int right, int bottom);
    virtual void EraseBackground(CDC* pDC, int left, int top, int right, int bottom);
    virtual void OnActivateRow(int nFlags, int nRow);
    virtual void OnContextRow(int nFlags, int nRow, int x, int y);
    virtual void OnSelChanged();
    virtual void ScrollTo(int x, int nTopRow);
    virtual void OnClickRow(int x, int y, int nRow);
    virtual void OnHorzKey(UINT nKey);
    virtual void OnEditCurrent();
    virtual BOOL IsRowSelectable(int nRow);
    // FALSE keeps the current row; a reason, when given, is shown to the user.
    virtual BOOL CanLeaveRow(CString& strReason);

    // The text and background of a row (-1: no row) in the colour scheme.
    void GetRowColours(COLORREF& text, COLORREF& back, BOOL bCurrent, int nRow);
    // The row clicked at the point, made current; -1 when none.
    int SelectAtPoint(int x, int y);
    // The row whose band holds client height y, whether listed or not; -1 outside the rows' area.
    int RowAtHeight(int y) const;
    void MoveUp();
    void MoveDown();
    BOOL IsValidRow(int nRow) const { return nRow >= 0 && nRow <= m_nLastRow; }
    BOOL IsFullyVisible(int nRow) const { return nRow >= m_nTopRow && nRow < m_nTopRow + m_nRowsPerPage; }
    BOOL IsRowVisible(int nRow) const { return nRow >= m_nTopRow && nRow < m_nTopRow + m_nRowsVisible; }
    // The parent's WM_NOTIFY; hdr is the start of the record.
    LRESULT NotifyParent(NMHDR& hdr, UINT nCode);

    void OnPaint() override;
    void OnSize(UINT nType, int cx, int cy) override;
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) override;
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonDblClk(UINT nFlags, CPoint point) override;
    void OnRButtonDown(UINT nFlags, CPoint point) override;
    void OnContextMenu(CWnd* pWnd, CPoint pos) override;
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) override;
    void OnSetFocus(CWnd* pOldWnd) override;
    void OnKillFocus(CWnd* pNewWnd) override;
    LRESULT OnGetDlgCode(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    int m_nRowCount = 0;
    int m_nLastRow = -1;
    int m_nTotalWidth = 0;
    int m_nRowHeight = 0;
    int m_nHLine = 0;
    int m_nHPage = 0;
    int m_nRowsVisible = 0;
    int m_nRowsPerPage = 0;
    BOOL m_bPartialRow = FALSE;
    int m_nTopRow = 0;
    int m_nHeaderHeight = 0;
    int m_nFooterHeight = 0;
    int m_nRowsTop = 0;
    int m_nRowsBottom = 0;
    int m_nRowsAreaHeight = 0;
    int m_cxClient = 0;
    int m_cyClient = 0;
    BOOL m_bInLayout = FALSE;
    int m_nScrollX = 0;
    int m_nHScrollMin = 0;
    int m_nHScrollMax = 0;
    int m_nVScrollMin = 0;
    int m_nVScrollMax = 0;
    int m_nCurRow = -1;
    BOOL m_bRepaintPending = TRUE;
    BOOL m_bWindowColours = TRUE;
    BOOL m_bAlternateShading = TRUE;
    BOOL m_bPaintBottomUp = FALSE;

private:
    void LayOutRows();
    // CanLeaveRow, showing a refusal's reason when asked.
    BOOL AskLeaveRow(BOOL bShowReason);
    // Makes the target row current, scrolling it to the top or to the last whole row when it is not
    // fully visible.
    void MoveCurrentTo(int nTarget, BOOL bScrollToTop);
    void ScrollToLastWholeRow(int nRow);
    static int KeyFlags();
};
