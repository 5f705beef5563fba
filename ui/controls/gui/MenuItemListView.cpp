/*
 * Turns a tree of grouped items into nested menus or tree view branches, calling itself for each
 * group that is not a command. The list and append forms for menus hand their work to the group
 * form. The root group is never shown itself: both sides start with its children. Tree items and
 * nodes hold plain pointers to each other, so the nodes must live as long as the tree shows them.
 */
#include "ui/controls/gui/MenuItemListView.h"

#include "platform/gui/Menu.h"
#include "text/LinkKinds.h"
#include "ui/controls/gui/MyMenu.h"

#include <memory>

namespace {

// The command whose menu picture shows the kind, or -1 for none.
int PictureCommand(int kind)
{
    const UINT command = CommandForLinkKind(UINT(kind));
    return command == 0 ? -1 : int(command);
}

} // namespace

int InsertMenuItems(CMyMenu& menu, CMenuItemGroup& group, int position, UINT flags)
{
    // Without MF_BYPOSITION the position is a command id. It is turned into an index once and the
    // flag set, so that the inserts below can count on by index.
    if ((flags & MF_BYPOSITION) == 0) {
        position = menu.FindItem(UINT_PTR(position));
        if (position < 0) return -1;
        flags |= MF_BYPOSITION;
    }
    int handled = 0;
    for (auto& child : group.m_children) {
        auto* item = dynamic_cast<CMenuItemGroup*>(child.get());
        if (item == nullptr) continue;
        ++handled;
        const int pictureCommand = PictureCommand(item->m_nKind);
        if (item->IsCommand()) {
            if (item->IsSeparatedInMenu()) {
                if (!menu.InsertSeparator(position, flags)) break;
                // Moving on after each insert keeps the children in order: from position 3, a
                // separator goes to 3, its command to 4 and the next child to 5. An appending -1
                // must stay -1.
                if (position != -1) ++position;
            }
            const UINT itemFlags = flags | (item->m_bChecked ? MF_CHECKED : 0u);
            if (!menu.InsertItem(position, itemFlags, UINT_PTR(item->GetCommandId()), item->GetMenuText(), -1,
                                 pictureCommand))
                break;
            if (position != -1) ++position;
            continue;
        }
        // The submenu is filled before it is attached. Until the insert succeeds the unique_ptr
        // owns it, so a failed insert deletes it.
        std::unique_ptr<CMyMenu> subMenu(menu.CreateSubMenu());
        const int inner = InsertMenuItems(*subMenu, *item, -1, MF_BYPOSITION);
        if (!menu.InsertPopup(position, flags, subMenu.get(), item->GetMenuText(), -1, pictureCommand)) break;
        subMenu.release(); // the menu owns its submenus
        if (position != -1) ++position;
        if (inner == 0) break;
    }
    return handled;
}

int InsertMenuItems(CMyMenu& menu, CMenuItemList& list, int position, UINT flags)
{
    return list.GetRoot() != nullptr ? InsertMenuItems(menu, *list.GetRoot(), position, flags) : 0;
}

int AppendMenuItems(CMyMenu& menu, CMenuItemList& list, UINT flags)
{
    return InsertMenuItems(menu, list, -1, flags | MF_BYPOSITION);
}

int InsertTreeItems(CTreeCtrl& tree, CMenuItemNode& node, HTREEITEM parent)
{
    HTREEITEM item = tree.InsertItem(node.GetText(), parent, TVI_LAST);
    if (item == nullptr) return 0;
    tree.SetItemData(item, DWORD_PTR(&node));
    node.m_pTreeItem = item;
    auto* group = dynamic_cast<CMenuItemGroup*>(&node);
    if (node.IsCommand() || group == nullptr) {
        // A node that is no CMenuItemGroup has no kind and takes image -1.
        const int image = group != nullptr ? group->m_nKind : -1;
        tree.SetItemImage(item, image, image);
        return 0;
    }
    tree.SetItemImage(item, CMenuItemNode::groupImage, CMenuItemNode::groupImage);
    for (auto& child : group->m_children)
        InsertTreeItems(tree, *child, item);
    return int(group->m_children.size());
}

void FillTree(CTreeCtrl& tree, CMenuItemList& list)
{
    // Emptying comes first, so a list without a root leaves an empty tree.
    tree.DeleteAllItems();
    if (list.GetRoot() == nullptr) return;
    for (auto& child : list.GetRoot()->m_children)
        InsertTreeItems(tree, *child, TVI_ROOT);
}
