#pragma once
// CSpinButtonCtrl: up and down arrows that move a position within a range, usually beside a buddy
// edit box that shows it (UDS_SETBUDDYINT). UDS_AUTOBUDDY takes the window before it in z-order as
// buddy; UDS_ALIGNRIGHT (ALIGNLEFT) puts the arrows inside the buddy's right (left) edge. Each step
// first asks the parent through UDN_DELTAPOS (a non-zero answer refuses it), then tells it with
// WM_VSCROLL (WM_HSCROLL for UDS_HORZ) and SB_THUMBPOSITION.

#include "platform/gui/Wnd.h"

// The range as a message: lParam MAKELONG(upper, lower); GETRANGE answers the same.
inline constexpr UINT UDM_SETRANGE = 0x0465;
inline constexpr UINT UDM_GETRANGE = 0x0466;

struct NMUPDOWN
{
    NMHDR hdr;
    int iPos;
    int iDelta;
};
typedef NMUPDOWN* LPNMUPDOWN;

class CSpinButtonCtrl : public CWnd
{
    DECLARE_DYNAMIC(CSpinButtonCtrl)
public:
    using CWnd::Create;
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // The up arrow moves towards nUpper, which may lie below nLower. Without a call: 100 to 0.
    void SetRange(short nLower, short nUpper) { SetRange32(nLower, nUpper); }
    void SetRange32(int nLower, int nUpper);
    DWORD GetRange() const;
    void GetRange(int& nLower, int& nUpper) const;
    void GetRange32(int& nLower, int& nUpper) const { GetRange(nLower, nUpper); }
    // Returns the previous position.
    int SetPos(int nPos);
    int SetPos32(int nPos) { return SetPos(nPos); }
    // The position in the low word; the high word is non-zero when a UDS_SETBUDDYINT buddy's text is
    // no number in the range (the position is then the last good one).
    int GetPos() const;
    int GetPos32(BOOL* lpbError = nullptr) const;
    // Returns the previous buddy.
    CWnd* SetBuddy(CWnd* pWndBuddy);
    CWnd* GetBuddy() const;
};
