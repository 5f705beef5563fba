/*
 * Ends a drop-down popup from a key, a focus change or a direct call and reports the outcome to
 * its owner. Keys and focus loss lead to the virtual Accept or Cancel, which record the outcome
 * and destroy the window found through m_hWndPopup, so that handle must be set before a close can
 * work. Both notifying methods share m_bOwnerNotified, so the first report wins.
 */
#include "ui/controls/gui/DropDownBehaviour.h"

#include "platform/gui/Keys.h"
#include "platform/gui/Wnd.h"
#include "platform/gui/WndClassRegistry.h"
#include "ui/controls/gui/PopupMessages.h"

CDropDownBehaviour::CDropDownBehaviour(COLORREF background)
{
    m_brBackground.CreateSolidBrush(background);
    m_strClassName = AfxRegisterWndClass(CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_CLASSDC | CS_SAVEBITS,
                                         LoadCursor(nullptr, IDC_ARROW), m_brBackground, nullptr);
}

void CDropDownBehaviour::Accept()
{
    // Set before the destruction, because the object may be deleted along with its window.
    m_bAccepted = TRUE;
    DestroyPopupWindow();
}

void CDropDownBehaviour::Cancel()
{
    m_bCancelled = TRUE;
    DestroyPopupWindow();
}

void CDropDownBehaviour::DestroyPopupWindow()
{
    if (CWnd* popup = CWnd::FromHandle(m_hWndPopup)) popup->DestroyWindow();
}

void CDropDownBehaviour::AddOwnWindow(HWND hWnd)
{
    m_ownWindows.Add(hWnd);
}

void CDropDownBehaviour::DestroyOwnWindows()
{
    for (HWND hWnd : m_ownWindows) {
        if (CWnd* wnd = CWnd::FromHandle(hWnd)) wnd->DestroyWindow();
    }
}

void CDropDownBehaviour::OnFocusLost(HWND hWndNew)
{
    if (!m_bCloseOnFocusLoss) return;
    if (hWndNew) {
        if (hWndNew == m_hWndPopup) return;
        for (HWND hWnd : m_ownWindows) {
            if (hWndNew == hWnd) return;
        }
    }
    if (m_bAcceptOnFocusLoss)
        Accept();
    else
        Cancel();
}

void CDropDownBehaviour::OnKey(UINT nChar)
{
    if (nChar == VK_CANCEL || nChar == VK_ESCAPE)
        Cancel();
    else if (nChar == VK_RETURN)
        Accept();
}

BOOL CDropDownBehaviour::MayNotifyOwner(HWND hWndOwner)
{
    if (m_bOwnerNotified) return FALSE;
    // Set even when the owner's window is gone, so a later call is refused whatever owner it
    // names.
    m_bOwnerNotified = TRUE;
    return hWndOwner && IsWindow(hWndOwner);
}

void CDropDownBehaviour::NotifyOwnerAccepted(HWND hWndOwner, WPARAM wParam, LPARAM lParam)
{
    if (MayNotifyOwner(hWndOwner)) PostMessage(hWndOwner, WM_POPUPRESULT, wParam, lParam);
}

void CDropDownBehaviour::NotifyOwnerCancelled(HWND hWndOwner)
{
    if (MayNotifyOwner(hWndOwner)) PostMessage(hWndOwner, WM_POPUPCANCEL, 0, 0);
}
