#pragma once
// Finding menus and items by their texts and the debug menu that a setting adds to the Database menu;
// the modifier keys and the hosting window, which the window shell uses with them, come from ui/.

#include "platform/base/String.h"
#include "platform/base/Types.h"
#include "ui/dialogs/HostWindows.h"

class CMenu;
class CWnd;

// The sub-menu reached by a path of item names separated by "|" ("Database|Import"). An item's text
// has its "&" removed and must equal the name (exact) or contain it (case matters either way); an item
// without a sub-menu is passed over, and a name that no item matches is skipped, the next one being
// searched in the same menu. Null when the names run out first or for no menu.
CMenu* FindSubMenuByPath(CMenu* pMenu, LPCTSTR path, BOOL exact);
// The position of the first item whose text, "&" included, equals or contains `text`; -1 when none.
int FindMenuItemByText(CMenu* pMenu, LPCTSTR text, BOOL exact);

// Whether "EnableDebugMenu" under the key "Config" is a number other than 0. The key is created when
// missing.
BOOL IsDebugMenuEnabled();
// Appends the debug popup as "&Debug" to the menu bar's Database menu, unless that menu has it already.
void AddDebugMenu(CMenu* pMenuBar);
