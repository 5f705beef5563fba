#pragma once
// How a popup enters and leaves the four popup-destroy lists (message boxes, dialogs, sheets and own
// windows) at once. Its owner sets m_pWnd when constructed, calls Register once the popup shows and
// Unregister when it goes.

#include "platform/base/Types.h"

class CWnd;

class CPopupRegistration
{
public:
    CWnd* m_pWnd = nullptr;
    BOOL m_bRegistered = FALSE;

    // Once only: a second call adds nothing.
    void Register();
    // Nothing when not registered.
    void Unregister();
};
