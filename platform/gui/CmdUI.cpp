#include "platform/base/CmdUI.h"

#include "platform/gui/Menu.h"
#include "platform/gui/Wnd.h"

namespace {

// The state flags of a command item, fit to give back to ModifyMenu; 0xFFFFFFFF when there is none.
UINT ModifiableItemState(CMenu* menu, UINT index)
{
    const UINT state = menu->GetMenuState(index, MF_BYPOSITION);
    return state == 0xFFFFFFFF ? state : state & ~(MF_POPUP | MF_SEPARATOR | 0xFF00);
}

void EnableElement(CCmdUI& ui, BOOL bOn)
{
    if (ui.m_pMenu) {
        // A pop-up item is addressed by its position like any other.
        ui.m_pMenu->EnableMenuItem(ui.m_nIndex, MF_BYPOSITION | (bOn ? MF_ENABLED : MF_DISABLED | MF_GRAYED));
    } else if (ui.m_pOther) {
        ui.m_pOther->EnableWindow(bOn);
    }
}

void SetElementCheck(CCmdUI& ui, int nCheck)
{
    if (ui.m_pMenu) {
        if (!ui.m_pSubMenu)
            ui.m_pMenu->CheckMenuItem(ui.m_nIndex, MF_BYPOSITION | (nCheck ? MF_CHECKED : MF_UNCHECKED));
    } else if (ui.m_pOther) {
        // Only buttons that show a check take one.
        if (ui.m_pOther->SendMessage(WM_GETDLGCODE) & DLGC_BUTTON)
            ui.m_pOther->SendMessage(BM_SETCHECK, WPARAM(nCheck));
    }
}

void SetElementRadio(CCmdUI& ui, BOOL bOn)
{
    if (ui.m_pMenu) {
        if (ui.m_pSubMenu) return;
        // Only the state changes, so an owner-drawn item keeps its data.
        if (bOn)
            ui.m_pMenu->CheckMenuRadioItem(ui.m_nIndex, ui.m_nIndex, ui.m_nIndex, MF_BYPOSITION);
        else
            ui.m_pMenu->CheckMenuItem(ui.m_nIndex, MF_BYPOSITION | MF_UNCHECKED);
        return;
    }
    // A derived element may check its own way.
    ui.SetCheck(bOn ? 1 : 0);
}

void SetElementText(CCmdUI& ui, LPCTSTR lpszText)
{
    if (ui.m_pMenu) {
        if (ui.m_pSubMenu) return;
        // An owner-drawn item's text argument would become its data: its menu object keeps its text.
        const UINT state = ModifiableItemState(ui.m_pMenu, ui.m_nIndex);
        if (state != 0xFFFFFFFF && !(state & MF_OWNERDRAW))
            ui.m_pMenu->ModifyMenu(ui.m_nIndex, MF_BYPOSITION | state, ui.m_nID, lpszText);
    } else if (ui.m_pOther) {
        // Setting the same text again would only flicker.
        CString current;
        ui.m_pOther->GetWindowText(current);
        if (current != CString(lpszText)) ui.m_pOther->SetWindowText(lpszText);
    }
}

const CCmdUIElementHandler kGuiElementHandler = {EnableElement, SetElementCheck, SetElementRadio,
                                                 SetElementText};

// Installed while the program starts. Every window that updates its commands calls DoUpdate, which
// is in this file, so the file is linked wherever an element can exist.
struct CGuiElementHandlerInstaller
{
    CGuiElementHandlerInstaller() { SetCmdUIElementHandler(&kGuiElementHandler); }
} g_guiElementHandlerInstaller;

} // namespace

BOOL CCmdUI::DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler)
{
    if (m_nID == 0 || LOWORD(m_nID) == 0xFFFF) return TRUE;

    m_bEnableChanged = FALSE;
    const BOOL result = pTarget->OnCmdMsg(m_nID, int(CN_UPDATE_COMMAND_UI), this, nullptr);

    if (bDisableIfNoHndler && !m_bEnableChanged) {
        AFX_CMDHANDLERINFO info{nullptr};
        Enable(pTarget->OnCmdMsg(m_nID, int(CN_COMMAND), this, &info));
    }

    if (m_pMenu && !m_pSubMenu) {
        CString text;
        m_pMenu->GetMenuString(m_nIndex, text, MF_BYPOSITION);
        const LoadedTextSubstituter substitute = GetLoadedTextSubstituter();
        const UINT state = ModifiableItemState(m_pMenu, m_nIndex);
        if (substitute && text.Find('~') >= 0 && !(state & MF_OWNERDRAW)) {
            const UINT id = m_pMenu->GetMenuItemID(int(m_nIndex));
            m_pMenu->ModifyMenu(m_nIndex, MF_BYPOSITION | state, id, substitute(text));
        }
    }
    return result;
}
