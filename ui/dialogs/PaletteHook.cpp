/*
 * Answers focus and palette messages for a hooked window and passes other messages down the hook
 * chain. RealizePalette steers both palette paths: 0 ends the work at this window, while -1 hands
 * the message on to its children.
 */
#include "ui/dialogs/PaletteHook.h"

#include "platform/gui/Wnd.h"

LRESULT CPaletteHook::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SETFOCUS:
        OnSetFocus(reinterpret_cast<HWND>(wParam));
        return 0;
    case WM_QUERYNEWPALETTE:
        return OnQueryNewPalette();
    case WM_PALETTECHANGED:
        OnPaletteChanged(reinterpret_cast<HWND>(wParam));
        return 0;
    default:
        return CWndSubclasser::WindowProc(message, wParam, lParam);
    }
}

int CPaletteHook::RealizePalette(BOOL)
{
    return m_pPalette ? 0 : -1;
}

void CPaletteHook::OnPaletteChanged(HWND hWndChanging)
{
    if (hWndChanging == m_hWnd || RealizePalette(FALSE) >= 0) return;
    CWnd* wnd = CWnd::FromHandle(m_hWnd);
    // A window with a parent stays silent: the top window's call already reaches the descendants,
    // and forwarding again at lower levels would repeat the message.
    if (wnd && !m_pPalette && !wnd->GetParent())
        wnd->SendMessageToDescendants(WM_PALETTECHANGED, reinterpret_cast<WPARAM>(hWndChanging), 0);
}

BOOL CPaletteHook::OnQueryNewPalette()
{
    if (RealizePalette(TRUE) >= 0) return TRUE;
    CWnd* wnd = CWnd::FromHandle(m_hWnd);
    if (!wnd) return FALSE;
    if (m_hwndPaletteChild && ::IsWindow(m_hwndPaletteChild) &&
        CWndSubclasser::CallHooks(m_hwndPaletteChild, WM_QUERYNEWPALETTE, 0, 0))
        return TRUE;
    for (CWnd* child = wnd->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
        // The preferred child has had its turn above, so it is not asked twice.
        if (child->m_hWnd != m_hwndPaletteChild &&
            CWndSubclasser::CallHooks(child->m_hWnd, WM_QUERYNEWPALETTE, 0, 0))
            return TRUE;
    }
    return FALSE;
}

void CPaletteHook::OnSetFocus(HWND)
{
    RealizePalette(TRUE);
    // WindowProc returns 0 without passing WM_SETFOCUS on, so this call gives the window its
    // normal focus handling.
    Default();
}
