/*
 * Puts the answers of command update handlers into menus, by way of a CMenuCmdUI that asks the
 * target in its constructor and is only read afterwards. Appending writes text, enabled state and
 * check mark to one new item; updating walks existing items by position and descends into
 * submenus. With a null target nobody is asked and the recorder's initial state is used.
 */
#include "ui/controls/gui/MenuCmdUI.h"

#include "ui/controls/gui/MyMenu.h"

#include <cstdarg>

CMenuCmdUI::CMenuCmdUI(UINT nID, CCmdTarget* pTarget)
{
    // The id must be in place before DoUpdate, which routes the command by it.
    m_nID = nID;
    if (pTarget) DoUpdate(pTarget, FALSE);
}

BOOL AppendUpdatedCommand(CMyMenu& menu, UINT nId, int nImageToolbar, int nImageCommand, CCmdTarget* pTarget,
                          LPCTSTR lpszDefaultText)
{
    const CMenuCmdUI state(nId, pTarget);
    const CString text =
        state.m_strText.IsEmpty() ? CString(lpszDefaultText ? lpszDefaultText : "") : state.m_strText;
    if (text.IsEmpty()) return FALSE;
    if (!menu.AppendItem(0, nId, text, nImageToolbar, nImageCommand)) return FALSE;
    menu.EnableMenuItem(nId, MF_BYCOMMAND | (state.m_bEnabled ? MF_ENABLED : MF_GRAYED));
    if (state.m_nCheck != 0) {
        // The radio range is this one item, so the marks of its neighbours are not cleared.
        if (state.m_bRadio)
            menu.CheckMenuRadioItem(nId, nId, nId, MF_BYCOMMAND);
        else
            menu.CheckMenuItem(nId, MF_BYCOMMAND | MF_CHECKED);
    }
    return TRUE;
}

BOOL AppendUpdatedCommandF(CMyMenu& menu, UINT nId, int nImageToolbar, int nImageCommand, CCmdTarget* pTarget,
                           LPCTSTR lpszFormat, ...)
{
    CString text;
    va_list args;
    va_start(args, lpszFormat);
    text.FormatV(lpszFormat, args);
    va_end(args);
    return AppendUpdatedCommand(menu, nId, nImageToolbar, nImageCommand, pTarget, text);
}

void UpdateMenuStates(CMyMenu& menu, CCmdTarget* pTarget)
{
    // The state bits a changed text must not lose.
    constexpr UINT kKeptState = MF_CHECKED | MF_RADIOCHECK | MF_DEFAULT | MF_MENUBREAK | MF_MENUBARBREAK;
    for (int i = 0; i < menu.GetItemCount(); ++i) {
        const CMenuItemRecord* record = menu.GetItemRecord(UINT(i));
        if (record->nFlags & MF_SEPARATOR) continue;
        if (record->nFlags & MF_POPUP) {
            // Only submenus that are CMyMenu objects are entered, and the popup item itself is
            // never asked about.
            if (auto* subMenu = DynamicDowncast<CMyMenu>(menu.GetSubMenu(i)))
                UpdateMenuStates(*subMenu, pTarget);
            continue;
        }
        const UINT id = UINT(record->nId);
        const CMenuCmdUI state(id, pTarget);
        if (!state.m_strText.IsEmpty()) {
            const UINT kept = menu.GetMenuState(UINT(i), MF_BYPOSITION) & kKeptState;
            menu.ModifyItem(UINT(i), MF_BYPOSITION | kept, id, state.m_strText, -1, -1);
        }
        // Has to follow ModifyItem, whose flags carry no grey bit and would leave a disabled item
        // enabled.
        menu.EnableMenuItem(UINT(i), MF_BYPOSITION | (state.m_bEnabled ? MF_ENABLED : MF_GRAYED));
    }
}
