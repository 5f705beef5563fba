#pragma once
// CScrollBar: a scroll bar control. The user's scrolling reaches the parent as WM_HSCROLL or
// WM_VSCROLL (SBS_HORZ, SBS_VERT) with the scroll code; the parent's handler normally sets the new
// position. Ranges are Windows': with a page, the largest position is nMax - nPage + 1.

#include "platform/gui/ScrollInfo.h"
#include "platform/gui/Wnd.h"

class CScrollBar : public CWnd
{
    DECLARE_DYNAMIC(CScrollBar)
public:
    using CWnd::Create;
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Both return the previous position.
    int SetScrollPos(int nPos, BOOL bRedraw = TRUE);
    int GetScrollPos() const;
    void SetScrollRange(int nMinPos, int nMaxPos, BOOL bRedraw = TRUE);
    void GetScrollRange(int* lpMinPos, int* lpMaxPos) const;
    BOOL SetScrollInfo(LPSCROLLINFO lpScrollInfo, BOOL bRedraw = TRUE);
    BOOL GetScrollInfo(LPSCROLLINFO lpScrollInfo, UINT nMask = SIF_ALL);
    int GetScrollLimit();
};
