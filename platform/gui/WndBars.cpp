// The layout of a window's control bars: each bar in the id range answers WM_SIZEPARENT by taking its
// strip of the room, and the window that fills what is left gets the rest.

#include "platform/gui/Wnd.h"

#include <vector>

void CWnd::RepositionBars(UINT nIDFirst, UINT nIDLast, UINT nIDLeftOver, UINT nFlag, LPRECT lpRectParam,
                          LPCRECT lpRectClient, BOOL bStretch)
{
    AFX_SIZEPARENTPARAMS layout{};
    layout.bQuery = (nFlag & reposQuery) != 0;
    layout.bStretch = bStretch;
    if (lpRectClient)
        layout.rect = *lpRectClient;
    else
        GetClientRect(&layout.rect);

    // The children are taken first: a bar that answers may change the window's children.
    std::vector<HWND> bars;
    for (CWnd* child = GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
        const UINT id = UINT(child->GetDlgCtrlID());
        if (id >= nIDFirst && id <= nIDLast && id != nIDLeftOver) bars.push_back(child->m_hWnd);
    }
    for (HWND bar : bars)
        ::SendMessage(bar, WM_SIZEPARENT, 0, reinterpret_cast<LPARAM>(&layout));

    if (layout.bQuery) {
        if (lpRectParam) *lpRectParam = layout.rect;
        return;
    }
    if (CWnd* leftOver = GetDlgItem(int(nIDLeftOver))) leftOver->MoveWindow(&layout.rect);
}
