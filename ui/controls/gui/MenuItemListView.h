#pragma once
// Showing a grouped item list (persist/MenuItemList.h) in an owner-drawn menu, each group as a
// submenu, or in a tree view, each group as a branch. Every entry shows the picture of its kind:
// in menus through the command that stands for the kind, in trees as the kind's image.

#include "persist/MenuItemList.h"
#include "platform/gui/TreeCtrl.h"

class CMyMenu;

// Inserts the group's children into the menu at the position (-1 appends) or, without MF_BYPOSITION
// in the flags, before the item of that command id; -1 when there is no such item. A command item
// takes the flags (with MF_CHECKED when checked), after a separator when it asks for one; a group
// becomes a submenu, greyed when empty.
// Returns the number of children handled.
int InsertMenuItems(CMyMenu& menu, CMenuItemGroup& group, int position, UINT flags);
// The list's root group inserted at the position as above; 0 for a list without items.
int InsertMenuItems(CMyMenu& menu, CMenuItemList& list, int position, UINT flags);
int AppendMenuItems(CMyMenu& menu, CMenuItemList& list, UINT flags = 0);

// Inserts the node last under the parent: a group with the group image, its children below it (it
// returns their number, 0 when it could not be inserted), a command item with its kind as image.
// Each tree item holds its node as data, and the node remembers its tree item.
int InsertTreeItems(CTreeCtrl& tree, CMenuItemNode& node, HTREEITEM parent);
// Empties the tree and inserts the list's top-level nodes.
void FillTree(CTreeCtrl& tree, CMenuItemList& list);
