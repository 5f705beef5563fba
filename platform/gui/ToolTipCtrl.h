#pragma once
// CToolTipCtrl: tips for tools, a tool being a window or a rectangle of one. Qt shows the tips when
// the mouse rests over a tool, so RelayEvent has nothing to do. A tool added with LPSTR_TEXTCALLBACK
// asks for its text each time (TTN_NEEDTEXT).

#include "platform/gui/Wnd.h"

// The text of a tool that asks its window for it whenever it shows.
#define LPSTR_TEXTCALLBACK (reinterpret_cast<LPTSTR>(INT_PTR(-1)))

inline constexpr UINT TTF_IDISHWND = 0x0001;

// TTN_NEEDTEXT, sent as WM_NOTIFY to the window of the tool: the window containing a whole-window tool
// (idFrom is then the tool window's handle and uFlags has TTF_IDISHWND), the tool window itself for a
// rectangle (idFrom the tool's id). The answer is lpszText, which starts out pointing at szText; one
// left null or empty shows no tip.
struct NMTTDISPINFO
{
    NMHDR hdr;
    LPSTR lpszText;
    char szText[80];
    HINSTANCE hinst;
    UINT uFlags;
    LPARAM lParam;
};
typedef NMTTDISPINFO* LPNMTTDISPINFO;
typedef NMTTDISPINFO TOOLTIPTEXT;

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
    // by nIDTool. lpszText null takes the text from string resource nIDTool; LPSTR_TEXTCALLBACK asks
    // for the text each time.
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

protected:
    // Always a hidden pop-up: the window's general Create makes a child.
    using CWnd::Create;
};
