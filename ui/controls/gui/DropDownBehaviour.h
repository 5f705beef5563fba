#pragma once
// CDropDownBehaviour: what every drop-down popup (the month calendar, the colour palette, the
// calculator, a hint's note, a record list) does alike. It closes with a result (accept) or without
// one (cancel); Enter accepts and Escape cancels; it closes when the focus moves to a window that is not
// part of it; and it tells its owner once, by a posted message, how it ended. A window class adds it as
// a second base.

#include "platform/base/Array.h"
#include "platform/base/String.h"
#include "platform/gui/Brush.h"
#include "platform/gui/Messages.h"

class CDropDownBehaviour
{
public:
    // Registers the window class the popup creates its window with: this background colour, the arrow
    // cursor, double-clicks.
    explicit CDropDownBehaviour(COLORREF background);
    virtual ~CDropDownBehaviour() = default;
    CDropDownBehaviour(const CDropDownBehaviour&) = delete;
    CDropDownBehaviour& operator=(const CDropDownBehaviour&) = delete;

    // Closes with a result: marks the popup accepted and destroys its window. A popup deletes itself
    // with its window, so nothing may touch it afterwards. Popups override it to notify their owner first.
    virtual void Accept();
    // Closes without a result: marks the popup cancelled and destroys its window.
    virtual void Cancel();

    // A child window of the popup's own (a button): the focus may go to it without closing the popup.
    void AddOwnWindow(HWND hWnd);
    // Destroys the popup's own windows that still exist, in the order they were added.
    void DestroyOwnWindows();
    // The focus went from the popup to hWndNew (null: to no window of the program, or another
    // program): unless it went to the popup itself or one of its own windows, the popup closes,
    // cancelling or accepting as the flags say.
    void OnFocusLost(HWND hWndNew);
    // Escape and Ctrl+Break cancel, Enter accepts; other keys do nothing.
    void OnKey(UINT nChar);
    // Post WM_POPUPRESULT, respectively WM_POPUPCANCEL, to the owner, unless the owner has been told
    // already (or its window is gone): an owner hears about a popup at most once.
    void NotifyOwnerAccepted(HWND hWndOwner, WPARAM wParam, LPARAM lParam);
    void NotifyOwnerCancelled(HWND hWndOwner);

    HWND m_hWndPopup = nullptr; // set by the popup right after it creates its window
    CArray<HWND, HWND> m_ownWindows;
    CString m_strClassName; // the class the popup creates its window with
    CBrush m_brBackground;
    BOOL m_bCloseOnFocusLoss = TRUE;
    BOOL m_bAcceptOnFocusLoss = FALSE; // a close on focus loss accepts instead of cancelling
    BOOL m_bCancelled = FALSE;
    BOOL m_bAccepted = FALSE;
    BOOL m_bOwnerNotified = FALSE;

private:
    void DestroyPopupWindow();
    BOOL MayNotifyOwner(HWND hWndOwner);
};
