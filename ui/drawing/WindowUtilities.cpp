/*
 * Measures windows with their scroll bars taken into account, and enables or hides groups of
 * controls by id. GetNonClientSize builds on GetTrueClientSize, which builds on GetScrollBarSizes.
 */
#include "ui/drawing/WindowUtilities.h"

#include "platform/gui/SystemMetrics.h"
#include "platform/gui/Wnd.h"

#include <QApplication>

// No window of the program hands its scroll bars to separate scroll-bar controls (as windows sharing
// a splitter's bars would), so the system's sizes always apply.

void ErrorBeep()
{
    QApplication::beep();
}

CSize GetScrollBarSizes(const CWnd* pWnd)
{
    // With WS_BORDER each bar counts one pixel less, so 17 becomes 16.
    const int border = (pWnd->GetStyle() & WS_BORDER) ? 1 : 0;
    return CSize(GetSystemMetrics(SM_CXVSCROLL) - border, GetSystemMetrics(SM_CYHSCROLL) - border);
}

CSize GetTrueClientSize(const CWnd* pWnd)
{
    CRect client;
    pWnd->GetClientRect(&client);
    CSize size = client.Size();
    const DWORD style = pWnd->GetStyle();
    const CSize bars = GetScrollBarSizes(pWnd);
    // The client rectangle leaves out visible scroll bars: a vertical one costs width, a
    // horizontal one height.
    if (style & WS_VSCROLL) size.cx += bars.cx;
    if (style & WS_HSCROLL) size.cy += bars.cy;
    return size;
}

CSize GetNonClientSize(const CWnd* pWnd)
{
    CRect window;
    pWnd->GetWindowRect(&window);
    return window.Size() - GetTrueClientSize(pWnd);
}

void EnableControls(CWnd* pWnd, BOOL enable, std::initializer_list<int> ids)
{
    for (const int id : ids) {
        // An id of 0 ends the list early; ids without a control are skipped.
        if (id == 0) break;
        if (CWnd* control = pWnd->GetDlgItem(id)) control->EnableWindow(enable);
    }
}

void HideControls(CWnd* pWnd, std::initializer_list<int> ids)
{
    for (const int id : ids) {
        if (id == 0) break;
        if (CWnd* control = pWnd->GetDlgItem(id)) control->ShowWindow(SW_HIDE);
    }
}
