#pragma once
// CDialogExtras: what the program's dialogs and sheets share besides the framework's dialog: a
// keyboard accelerator table of the dialog's own, F1 as the application's help command, and a
// message shown right after the window opens (suppressible under a prompt name).

#include "platform/base/AccelTable.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"
#include "platform/gui/Messages.h"

class CWnd;

// F1 pressed (not auto-repeated, without Shift, Ctrl or Alt) becomes the help command to the
// application's main window; TRUE when the message was such a key and was taken.
BOOL SendHelpCommandOnF1(const MSG* pMsg);

class CDialogExtras
{
public:
    CDialogExtras() = default;
    virtual ~CDialogExtras() = default;
    CDialogExtras(const CDialogExtras&) = delete;
    CDialogExtras& operator=(const CDialogExtras&) = delete;

    // The owning window's operations: run it modally (TRUE when it ended with OK) and the window.
    virtual BOOL RunModalOK() = 0;
    virtual CWnd* GetWindow() = 0;

    // Loads the accelerator table of this resource id (from the program's resources unless a module is
    // given) in place of any held; FALSE when there is none.
    BOOL LoadAccelerators(UINT nResourceId, HINSTANCE hModule = nullptr);
    BOOL HasAccelerators() const { return m_bHasAccelerators; }
    // Accelerator keys become WM_COMMAND to hWnd; F1 (not auto-repeated, without Shift, Ctrl or Alt)
    // becomes the help command to the application's main window. TRUE when the message was taken.
    BOOL TranslateMessage(HWND hWnd, const MSG* pMsg);

    // After the owner's initialisation: with a message, its caption becomes the window's text and the
    // message is asked for by a posted command, so that it appears once the window is on screen.
    void PrepareOpeningMessage(CWnd* pWnd);
    // The message, its terms substituted, as an information box under the prompt name.
    void ShowOpeningMessage();

    CString m_strPromptName;
    CString m_strMessage;
    CString m_strMessageCaption;
    BOOL m_bHelpOnOpen = FALSE;

private:
    CAccelTable m_accelerators;
    BOOL m_bHasAccelerators = FALSE;
};
