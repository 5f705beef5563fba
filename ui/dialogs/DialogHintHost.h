#pragma once
// What the dialog, sheet and page bases share about their hints: the window's hint control (made
// through the installed dialog controls), help on a control through it (WM_HELP, and help mode on
// Shift+F1 while the window has hints), the text buffer for tool tips that ask the window for their
// text, and the default button's frame on the program's owner-drawn buttons.

#include "platform/base/String.h"
#include "ui/dialogs/DialogControls.h"
#include "ui/dialogs/TipTextBuffer.h"

#include <functional>
#include <memory>

class CDialogHintHost
{
public:
    // The tip text of a control by id and handle; empty for none.
    using TipTextFunction = std::function<CString(UINT nId, HWND hWnd)>;

    CDialogHintHost(CWnd* pOwner, TipTextFunction tipText);
    ~CDialogHintHost();
    CDialogHintHost(const CDialogHintHost&) = delete;
    CDialogHintHost& operator=(const CDialogHintHost&) = delete;

    // The window's hint control, made at the first call; null while no controls are installed.
    CDialogHints* GetHints();

    // In the window's message pre-translation: mouse messages go to the hints; Shift+F1 enters help
    // mode when the window has hints. TRUE when the message is used up.
    BOOL PreTranslate(MSG* pMsg);
    // WM_HELP through the hints, TTN_NEEDTEXT through the tip text; after DM_SETDEFID (answered by
    // `defaultAnswer`) the default frames follow. TRUE, with the result, when the message was handled.
    BOOL OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult,
                   const std::function<LRESULT()>& defaultAnswer);
    // Frames the owner-drawn button that is the window's default one and no other.
    void UpdateDefaultFrames();

    CTipTextBuffer m_tipText;

private:
    CWnd* m_pOwner;
    TipTextFunction m_tipTextOf;
    std::unique_ptr<CDialogHints> m_pHints;
};
