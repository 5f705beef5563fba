/*
 * Gives a window its own accelerators, F1 help and a message shown on opening. TranslateMessage is
 * offered each message before normal dispatch and returns TRUE when it has used it up. The opening
 * message takes two steps: PrepareOpeningMessage posts a command, and ShowOpeningMessage later
 * displays the text with the caption saved in the first step.
 */
#include "ui/dialogs/DialogExtras.h"

#include "platform/base/Resource.h"
#include "platform/gui/Accelerators.h"
#include "platform/gui/DialogStyles.h"
#include "platform/gui/Keys.h"
#include "platform/gui/WinApp.h"
#include "platform/gui/Wnd.h"
#include "resources/dialogs_framework.h"
#include "text/TermTable.h"
#include "ui/dialogs/MessageHelpers.h"

namespace {

// Bit 30 of a key message's lParam is set when the key was already down, which marks auto-repeat.
constexpr LPARAM kKeyRepeatBit = LPARAM(1) << 30;

bool IsDown(int key)
{
    return GetKeyState(key) < 0;
}

} // namespace

BOOL SendHelpCommandOnF1(const MSG* pMsg)
{
    if (pMsg->message != WM_KEYDOWN || pMsg->wParam != VK_F1 || (pMsg->lParam & kKeyRepeatBit) ||
        IsDown(VK_SHIFT) || IsDown(VK_CONTROL) || IsDown(VK_MENU))
        return FALSE;
    if (CWnd* main = AfxGetMainWnd(); main && main->m_hWnd) main->SendMessage(WM_COMMAND, ID_HELP);
    // A plain F1 counts as handled even when there is no main window to receive the command.
    return TRUE;
}

BOOL CDialogExtras::LoadAccelerators(UINT nResourceId, HINSTANCE hModule)
{
    // The old table goes first, so a failed load leaves the window with no accelerators.
    m_accelerators.m_entries.clear();
    m_bHasAccelerators = FALSE;
    const HINSTANCE module = hModule ? hModule : AfxGetResourceHandle();
    const HRSRC resource = FindResource(module, MAKEINTRESOURCE(nResourceId), RT_ACCELERATOR);
    const LPCVOID data = resource ? LockResource(LoadResource(module, resource)) : nullptr;
    if (!data || !m_accelerators.Read(data, SizeofResource(module, resource))) return FALSE;
    m_bHasAccelerators = !m_accelerators.m_entries.empty();
    return m_bHasAccelerators;
}

BOOL CDialogExtras::TranslateMessage(HWND hWnd, const MSG* pMsg)
{
    if (!pMsg) return FALSE;
    // The window's own table comes first, so an F1 entry in it takes precedence over the help
    // command.
    if (m_bHasAccelerators && ::TranslateAccelerator(hWnd, m_accelerators, pMsg)) return TRUE;
    return SendHelpCommandOnF1(pMsg);
}

void CDialogExtras::PrepareOpeningMessage(CWnd* pWnd)
{
    if (!pWnd || !pWnd->m_hWnd) return;
    if (!m_strMessage.IsEmpty()) {
        pWnd->GetWindowText(m_strMessageCaption);
        // Posting returns at once, so the message box does not hold up the caller while the window
        // is opening.
        pWnd->PostMessage(WM_COMMAND, ID_SHOW_OPENING_MESSAGE);
    }
    if (m_bHelpOnOpen) {
        // The window's help, as F1 asks for it.
        if (CWnd* main = AfxGetMainWnd(); main && main->m_hWnd) main->PostMessage(WM_COMMAND, ID_HELP);
    }
}

void CDialogExtras::ShowOpeningMessage()
{
    if (m_strMessage.IsEmpty()) return;
    CString text;
    SubstituteTerms(m_strMessage, text);
    // The substituted text goes in as an argument: a term may hold "%".
    ShowInfoMsgCaption(m_strPromptName.IsEmpty() ? nullptr : m_strPromptName.GetString(), m_strMessageCaption,
                       "%s", text.GetString());
}
