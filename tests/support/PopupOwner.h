#pragma once
// The window a popup test opens its popup from: a top-level window with an edit to take the focus
// elsewhere, recording what popups post to it.

#include "platform/base/Geometry.h"
#include "platform/gui/Edit.h"
#include "platform/gui/Wnd.h"
#include "ui/controls/gui/PopupMessages.h"

#include <vector>

struct PostedToOwner
{
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

class CPopupOwner : public CWnd
{
public:
    static constexpr int kEditId = 101;

    // FALSE when a window could not be made.
    BOOL Open()
    {
        if (!CreateEx(0, "PopupOwner", "Owner", WS_POPUP | WS_CAPTION | WS_VISIBLE, CRect(40, 40, 340, 240),
                      nullptr, 0))
            return FALSE;
        return m_edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, CRect(10, 10, 150, 32), this,
                             kEditId);
    }

    std::vector<PostedToOwner> m_posted;
    CEdit m_edit;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_POPUPRESULT || message == WM_POPUPCANCEL) {
            m_posted.push_back(PostedToOwner{message, wParam, lParam});
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};
