// Menus built from menu resources.

#include "platform/base/MenuTemplate.h"
#include "platform/base/Resource.h"
#include "platform/gui/Menu.h"

#include <vector>

namespace {

// The flags a stored item hands on to AppendMenu (MF_POPUP and MF_END are the layout's own).
constexpr WORD kStoredStateFlags =
    MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_MENUBARBREAK | MF_MENUBREAK | MF_HELP;

void AppendTemplateItems(CMenu& menu, const std::vector<CMenuTemplateItem>& items)
{
    for (const CMenuTemplateItem& item : items) {
        const UINT state = item.m_nFlags & kStoredStateFlags;
        if (item.IsPopup()) {
            CMenu popup;
            popup.CreatePopupMenu();
            AppendTemplateItems(popup, item.m_items);
            // The pop-up is filled before it is appended. Detach gives up the handle, since the
            // local CMenu's destructor would otherwise destroy a pop-up that the menu now owns.
            menu.AppendMenu(MF_POPUP | state, reinterpret_cast<UINT_PTR>(popup.Detach()), item.m_strText);
        } else if (item.IsSeparator()) {
            menu.AppendMenu(MF_SEPARATOR | state);
        } else {
            menu.AppendMenu(MF_STRING | state, item.m_nId, item.m_strText);
        }
    }
}

} // namespace

BOOL CMenu::LoadMenu(LPCTSTR lpszResourceName, HINSTANCE hModule)
{
    if (m_hMenu) return FALSE;
    const HINSTANCE module = hModule ? hModule : AfxGetResourceHandle();
    const HRSRC resource = FindResource(module, lpszResourceName, RT_MENU);
    const LPCVOID data = resource ? LockResource(LoadResource(module, resource)) : nullptr;
    CMenuTemplate menuTemplate;
    // The resource is found and parsed before CreateMenu, so a failure up to here leaves m_hMenu
    // null and the object can be loaded again.
    if (!data || !menuTemplate.Read(data, SizeofResource(module, resource))) return FALSE;
    CreateMenu();
    AppendTemplateItems(*this, menuTemplate.m_items);
    return TRUE;
}

BOOL CMenu::LoadMenu(UINT nIDResource, HINSTANCE hModule)
{
    // MAKEINTRESOURCE carries the number in the pointer value itself, so the other overload must
    // not read that argument as text.
    return LoadMenu(MAKEINTRESOURCE(nIDResource), hModule);
}
