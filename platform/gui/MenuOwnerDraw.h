#pragma once
// Inside the menu code: the Qt menus behind CMenu, whose MF_OWNERDRAW items the menu object draws and
// measures (CMenu::DrawItem, CMenu::MeasureItem) through a CDC over Qt's painter, while Qt keeps
// focus, keyboard navigation, submenus and closing.

#include "platform/base/Types.h"
#include "platform/gui/Messages.h"

class QAction;
class QMenu;
class QMenuBar;

// A new, empty Qt menu that hands its owner-drawn items to the menu object.
QMenu* NewOwnerDrawCapableMenu();
// A new menu bar that hands the owner-drawn items of the menu it shows (SetMenuBarMenu) to that menu's
// object the same way.
QMenuBar* NewOwnerDrawCapableMenuBar();
void SetMenuBarMenu(QMenuBar* bar, HMENU hMenu);

// What the menu code keeps on an item's action (defined beside CMenu).
UINT MenuItemIdOf(const QAction* action);
UINT MenuItemStateOf(const QAction* action);
ULONG_PTR MenuItemDataOf(const QAction* action);
