#pragma once
// CWndSubclasser: a hook that sees a window's messages before the window does, without taking the
// window's object away. Any number of hooks may sit on one window, the newest first, and be removed
// in any order; each passes what it does not take on to the next, and the last to the window.
//
// Messages reach the hooks through CallHooks, and the window's Qt events that stand for them (the
// focus arriving: WM_SETFOCUS) through an event filter on its widget: a hook that answers such a
// message itself keeps the event from the window. When the window goes, its hooks are unhooked.

#include "platform/base/Object.h"
#include "platform/gui/Messages.h"

class CWnd;

class CWndSubclasser : public CObject
{
    DECLARE_DYNCREATE(CWndSubclasser)
public:
    CWndSubclasser() = default;
    // Unhooks when hooked.
    ~CWndSubclasser() override;
    CWndSubclasser(const CWndSubclasser&) = delete;
    CWndSubclasser& operator=(const CWndSubclasser&) = delete;

    // Hooks the window (a hook already on another window leaves it first); null unhooks. TRUE.
    BOOL HookWindow(HWND hWnd);
    BOOL Attach(CWnd* pWnd);
    BOOL IsHooked() const { return m_hWnd != nullptr; }

    // The base passes the message on: to the next (older) hook, else to the window itself.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The message being handled passed on, as the base WindowProc does: to the next (older) hook, else
    // to the window.
    LRESULT Default();

    // The shared procedure: the message through the window's hooks, newest first, then the window's
    // own procedure (SendMessage) when every hook passes it on. A window without hooks gets it directly.
    static LRESULT CallHooks(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    // The newest hook of the window, or null.
    static CWndSubclasser* FindHook(HWND hWnd);
    // Unhooks every hook of the window.
    static void UnhookAll(HWND hWnd);

    HWND m_hWnd = nullptr;
    // The next (older) hook of the same window.
    CWndSubclasser* m_pNext = nullptr;
};
