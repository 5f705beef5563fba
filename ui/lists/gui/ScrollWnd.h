#pragma once
// CScrollWnd: a plain child window that scrolls a drawing larger than itself, in device pixels, with its
// own scroll bars, the keyboard, the wheel, and grab-and-drag with the mouse. Subclasses draw in OnDraw,
// offsetting their drawing by GetScrollPosition, and may take mouse drags of their own (a drag mode
// other than -1).

#include "platform/gui/Wnd.h"

class CDC;

class CScrollWnd : public CWnd
{
    DECLARE_DYNAMIC(CScrollWnd)
public:
    // The drag mode that scrolls the drawing with the mouse.
    static constexpr int kScrollDragMode = -1;

    // A page of 0 on an axis is a tenth of the total, a line of 0 a tenth of the page.
    void SetScrollSizes(int cxTotal, int cyTotal, SIZE sizePage = CSize(0, 0), SIZE sizeLine = CSize(0, 0));
    CPoint GetScrollPosition() const;
    void ScrollToPosition(int x, int y);
    // Starts a drag of `mode` (0: none) with the mouse captured and, when the rectangle (client
    // coordinates) is not empty, confined to it.
    void BeginDrag(UINT nFlags, int x, int y, int nMode, const CRect& rectClip);
    // The cursor for where the pointer is: dragging, or what GetCursorAt says.
    void UpdateCursor();

protected:
    virtual void OnPrepareDC(CDC* pDC);
    virtual void OnDraw(CDC* pDC) = 0;
    // A cursor number of the list cursors (ListCursors.h), or 0 for the arrow.
    virtual UINT GetCursorAt(int x, int y, UINT nFlags);
    virtual BOOL CanScrollDrag(int x, int y, UINT nFlags);
    virtual void OnBeginDrag(UINT nFlags, int x, int y);
    virtual void OnDragMove(UINT nFlags, int x, int y, int lastX, int lastY);
    virtual void OnEndDrag(UINT nFlags, int x, int y);
    virtual void OnCancelDrag();

    // Moves by the amounts on the axes that can scroll; TRUE when it moved.
    BOOL OnScrollBy(CSize sizeScroll);
    void UpdateBars();

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void OnPaint() override;
    void OnSize(UINT nType, int cx, int cy) override;
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) override;
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;

    int m_cxTotal = 0;
    int m_cyTotal = 0;
    int m_cxPage = 0;
    int m_cyPage = 0;
    int m_cxLine = 0;
    int m_cyLine = 0;
    BOOL m_bInUpdateBars = FALSE;
    BOOL m_bDragging = FALSE;
    CPoint m_ptDragStart;
    CPoint m_ptDragLast;
    int m_nDragMode = 0;

private:
    void OnScroll(int nBar, UINT nSBCode);
    // Lets go of the mouse after a drag.
    void EndDragCapture();
    BOOL IsBarUsable(int nBar) const;
    static UINT ModifierFlags();
};
