/*
 * Connects a window's messages to its hint control. The message paths only test for that control
 * and leave making it to GetHints, so a window gets no hint help until GetHints has been called. A
 * FALSE answer from PreTranslate or OnMessage tells the owner to carry on with its own handling.
 * The owner is held as a plain pointer and must stay valid while messages are passed in.
 */
#include "ui/dialogs/DialogHintHost.h"

#include "platform/gui/ContextHelp.h"
#include "platform/gui/DialogStyles.h"
#include "platform/gui/HelpInfo.h"
#include "platform/gui/Keys.h"
#include "platform/gui/ToolTipCtrl.h"
#include "platform/gui/Wnd.h"

namespace {

// The repeat bit of a key message's lParam: held keys send their key-down again.
constexpr LPARAM kHintKeyRepeatBit = LPARAM(1) << 30;

bool IsShiftF1(const MSG* pMsg)
{
    return pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_F1 && !(pMsg->lParam & kHintKeyRepeatBit) &&
           GetKeyState(VK_SHIFT) < 0 && GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_MENU) >= 0;
}

} // namespace

CDialogHintHost::CDialogHintHost(CWnd* pOwner, TipTextFunction tipText)
    : m_pOwner(pOwner), m_tipTextOf(std::move(tipText))
{
}

CDialogHintHost::~CDialogHintHost() = default;

CDialogHints* CDialogHintHost::GetHints()
{
    // When creation gives nothing the pointer stays null, and the next call tries again.
    if (!m_pHints && GetDialogControls().pfnCreateHints)
        m_pHints = GetDialogControls().pfnCreateHints(m_pOwner);
    return m_pHints.get();
}

BOOL CDialogHintHost::PreTranslate(MSG* pMsg)
{
    if (!pMsg) return FALSE;
    // Mouse messages are relayed without being used up, so they still reach their control.
    if (pMsg->message >= WM_MOUSEMOVE && pMsg->message <= WM_MBUTTONUP && m_pHints)
        m_pHints->RelayEvent(pMsg);
    if (IsShiftF1(pMsg) && m_pHints && m_pHints->HasHints() && !IsInContextHelpMode()) {
        EnterContextHelpMode();
        return TRUE;
    }
    return FALSE;
}

BOOL CDialogHintHost::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult,
                                const std::function<LRESULT()>& defaultAnswer)
{
    switch (message) {
    case WM_HELP:
        if (!m_pHints) return FALSE;
        *pResult = m_pHints->OnHelpInfo(reinterpret_cast<HELPINFO*>(lParam));
        return TRUE;
    case WM_NOTIFY: {
        auto* notify = reinterpret_cast<NMHDR*>(lParam);
        if (!notify || notify->code != TTN_NEEDTEXTA || !m_tipTextOf) return FALSE;
        const auto* info = reinterpret_cast<NMTTDISPINFO*>(lParam);
        // A tool may be registered by window handle instead of by id; idFrom then holds the
        // handle, and the id has to be asked of the control.
        const HWND hWnd = info->uFlags & TTF_IDISHWND ? reinterpret_cast<HWND>(notify->idFrom) : nullptr;
        CWnd* control = hWnd ? CWnd::FromHandle(hWnd) : nullptr;
        const UINT id = control ? UINT(control->GetDlgCtrlID()) : UINT(notify->idFrom);
        *pResult = 0;
        return m_tipText.Supply(m_tipTextOf(id, hWnd), notify);
    }
    case DM_SETDEFID:
        *pResult = defaultAnswer();
        // The frames follow what DM_GETDEFID reports, so the default answer must have stored the
        // new id first.
        UpdateDefaultFrames();
        return TRUE;
    default:
        return FALSE;
    }
}

void CDialogHintHost::UpdateDefaultFrames()
{
    const auto setFrame = GetDialogControls().pfnSetDefaultFrame;
    if (!setFrame || !m_pOwner->m_hWnd) return;
    const DWORD defId = DWORD(m_pOwner->SendMessage(DM_GETDEFID));
    // Without a default button the id is -1, so ordinary control ids do not match and lose their
    // frame.
    const int id = HIWORD(defId) == DC_HASDEFID ? int(LOWORD(defId)) : -1;
    for (CWnd* child = m_pOwner->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT))
        setFrame(child, child->GetDlgCtrlID() == id);
}
