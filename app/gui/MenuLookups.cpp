/*
 * Finds menus and items by their visible texts, and builds on that to add the debug menu to the
 * Database menu. The path search strips "&" from the item texts, while the search for a single
 * item compares them as they stand, so its callers pass the marks too.
 */
#include "app/gui/MenuLookups.h"

#include "persist/RegistryKey.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/FrameWnd.h"
#include "platform/gui/Keys.h"
#include "platform/gui/Menu.h"
#include "platform/gui/Messages.h"
#include "platform/gui/WindowStyles.h"
#include "resources/main_window.h"
#include "text/Split.h"
#include "ui/controls/gui/MyMenu.h"

namespace {

constexpr char kDebugMenuText[] = "&Debug";

BOOL TextMatches(const CString& itemText, const CString& wanted, BOOL exact)
{
    return exact ? itemText == wanted : itemText.Find(wanted) >= 0;
}

CString ItemText(CMenu* pMenu, int position)
{
    CString text;
    pMenu->GetMenuString(UINT(position), text, MF_BYPOSITION);
    return text;
}

} // namespace

// For "Database|Import", the first name finds the item "&Database" and makes its popup the menu to
// search; the second is the last name, so its popup is returned.
CMenu* FindSubMenuByPath(CMenu* pMenu, LPCTSTR path, BOOL exact)
{
    if (pMenu == nullptr) return nullptr;
    CStringArray names;
    SplitStringAt(path, names, '|', SplitTrim);
    for (INT_PTR n = 0; n < names.GetSize(); ++n) {
        const int count = pMenu->GetMenuItemCount();
        if (count <= 0) return nullptr;
        for (int i = 0; i < count; ++i) {
            CString text = ItemText(pMenu, i);
            text.Remove('&');
            CMenu* pSubMenu = pMenu->GetSubMenu(i);
            if (pSubMenu == nullptr || !TextMatches(text, names[n], exact)) continue;
            if (n == names.GetUpperBound()) return pSubMenu;
            // The next name is searched in this popup, whose items are counted anew at the top of
            // the outer loop.
            pMenu = pSubMenu;
            break;
        }
    }
    return nullptr;
}

int FindMenuItemByText(CMenu* pMenu, LPCTSTR text, BOOL exact)
{
    if (pMenu == nullptr) return -1;
    const int count = pMenu->GetMenuItemCount();
    for (int i = 0; i < count; ++i)
        if (TextMatches(ItemText(pMenu, i), text, exact)) return i;
    return -1;
}

BOOL IsDebugMenuEnabled()
{
    CRegistryKey key;
    if (!CRegistryKey::Open("\\Config", key, FALSE, KEY_READ | KEY_SET_VALUE | KEY_CREATE_SUB_KEY))
        return FALSE;
    // A value that is missing or cannot be read leaves the debug menu off.
    DWORD value = 0;
    const BOOL enabled = key.ReadDword("EnableDebugMenu", value) && value != 0;
    key.Close();
    return enabled;
}

void AddDebugMenu(CMenu* pMenuBar)
{
    CMenu* pDatabase = FindSubMenuByPath(pMenuBar, "Database", FALSE);
    // The text is compared with its "&", as AppendMenu stores it, so a second call finds the popup
    // and adds nothing.
    if (pDatabase == nullptr || FindMenuItemByText(pDatabase, kDebugMenuText, TRUE) >= 0) return;
    // The program's owner-drawn menus take a popup of their own kind, with its items' records.
    if (auto* pMyDatabase = dynamic_cast<CMyMenu*>(pDatabase)) {
        CMyMenu loaded;
        if (!loaded.LoadMenu(IDR_DEBUG_MENU)) return;
        auto* pDebug = dynamic_cast<CMyMenu*>(loaded.GetSubMenu(0));
        // The popup must leave the loaded menu before that local object is destroyed, as the
        // Database menu keeps using it.
        if (pDebug == nullptr || !loaded.DetachItem(0, MF_BYPOSITION)) return;
        pMyDatabase->AppendPopup(0, pDebug, kDebugMenuText);
        return;
    }
    CMenu loaded;
    if (!loaded.LoadMenu(IDR_DEBUG_MENU)) return;
    CMenu* pDebug = loaded.GetSubMenu(0);
    if (pDebug == nullptr) return;
    // The handle is read first because RemoveMenu takes the item out without destroying its popup;
    // the handle then belongs to the Database menu and outlives the local one.
    const HMENU hDebug = pDebug->GetSafeHmenu();
    loaded.RemoveMenu(0, MF_BYPOSITION);
    pDatabase->AppendMenu(MF_POPUP | MF_STRING, UINT_PTR(hDebug), kDebugMenuText);
}
