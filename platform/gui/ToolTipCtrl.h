#pragma once
// CToolTipCtrl: tips for tools, a tool being a window or a rectangle of one. Qt shows the tips when
// the mouse rests over a tool, so RelayEvent has nothing to do.

#include "platform/gui/Wnd.h"

inline constexpr DWORD TTDT_AUTOMATIC = 0;
inline constexpr DWORD TTDT_RESHOW = 1;
inline constexpr DWORD TTDT_AUTOPOP = 2;
inline constexpr DWORD TTDT_INITIAL = 3;

class CToolTipCtrl : public CWnd
{
    DECLARE_DYNAMIC(CToolTipCtrl)
public:
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = 0);

    // A tool for the whole of pWnd (lpRectTool null) or a rectangle of its client area, told apart
    // by nIDTool. lpszText null takes the text from string resource nIDTool.
    BOOL AddTool(CWnd* pWnd, LPCTSTR lpszText = nullptr, LPCRECT lpRectTool = nullptr, UINT_PTR nIDTool = 0);
    BOOL AddTool(CWnd* pWnd, UINT nIDText, LPCRECT lpRectTool = nullptr, UINT_PTR nIDTool = 0);
    void DelTool(CWnd* pWnd, UINT_PTR nIDTool = 0);
    void UpdateTipText(LPCTSTR lpszText, CWnd* pWnd, UINT_PTR nIDTool = 0);
    void SetToolRect(CWnd* pWnd, UINT_PTR nIDTool, LPCRECT lpRect);
    int GetToolCount() const;
    // Inactive, no tips show.
    void Activate(BOOL bActivate);
    void RelayEvent(LPMSG) {}
    int SetMaxTipWidth(int iWidth);
    int GetMaxTipWidth() const;
    // Only TTDT_AUTOPOP, how long a tip stays, is kept; Qt chooses the other delays.
    void SetDelayTime(DWORD dwDuration, int iTime);
    int GetDelayTime(DWORD dwDuration) const;
};
