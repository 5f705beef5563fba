// A grouped item list shown as a menu with submenus and as a tree with branches.

#include "ui/controls/gui/MenuItemListView.h"

#include "platform/gui/Menu.h"
#include "platform/gui/WindowStyles.h"
#include "tests/support/ModalDialogs.h"
#include "ui/controls/gui/MyMenu.h"

#include <QMenu>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int kFirstCommand = 40000;
// Lies outside the numbers that the list's items get, so the two cannot be confused.
constexpr UINT kCloseCommand = 50000;

// "Labels & Cards" (checked, the web-site kind 46) and the group "pedigree" of two items of the
// animals kind 9.
void FillList(CMenuItemList& list)
{
    // Two spellings, "Pedigree" and "pedigree", must end up in one group. The order here fixes the
    // commands: 40000 for 5 generations, 40001 for 3 and 40002 for the labels.
    const struct
    {
        const char* name;
        int kind;
    } items[] = {{"Pedigree - 5 Generations", 9}, {"pedigree - 3 Generations", 9}, {"Labels & Cards", 46}};
    for (const auto& item : items) {
        // The count is read before the item is added, so the first item gets kFirstCommand itself
        // and each later one the next number.
        auto command =
            std::make_unique<CMenuCommandItem>(item.name, item.kind, kFirstCommand + list.GetItemCount());
        command->m_bChecked = item.kind == 46;
        // The list takes over the item, and command is null afterwards; anything to be set on it
        // has to come before this.
        list.Add(std::move(command));
    }
    // Runs once all items are in, because a group is formed from items that share the part before
    // the dash.
    list.BuildGroups();
}

CString ItemText(const CMyMenu& menu, int position)
{
    CString text;
    menu.GetItemText(UINT(position), text, MF_BYPOSITION);
    return text;
}

} // namespace

TEST(MenuItemListView, GroupsBecomeSubmenusAndItemsShowTheirKindsPicture)
{
    CMenuItemList list(kFirstCommand);
    FillList(list);
    CMyMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    // Three items give two entries at the top level, as the group counts as one.
    ASSERT_EQ(AppendMenuItems(menu, list), 2);

    ASSERT_EQ(menu.GetItemCount(), 2);
    const CMenuItemRecord* labels = menu.GetItemRecord(0);
    EXPECT_EQ(ItemText(menu, 0), CString("Labels && Cards")); // shown literally, no accelerator
    // The labels were added last but are shown first. Sorting moves the entry and leaves its
    // command as it was.
    EXPECT_EQ(labels->nId, UINT_PTR(kFirstCommand + 2));
    EXPECT_NE(labels->nFlags & MF_CHECKED, 0u);
    EXPECT_EQ(labels->nImageCommand, 33135);

    const CMenuItemRecord* pedigree = menu.GetItemRecord(1);
    // The group is shown in the spelling of the item that comes first in its submenu, not of the
    // one added first.
    EXPECT_EQ(ItemText(menu, 1), CString("pedigree"));
    EXPECT_NE(pedigree->nFlags & MF_POPUP, 0u);
    // The submenu entry has an image command too, other than that of the labels, whose kind is 46.
    EXPECT_EQ(pedigree->nImageCommand, 33180);
    auto* generations = dynamic_cast<CMyMenu*>(menu.GetSubMenu(1));
    ASSERT_NE(generations, nullptr);
    ASSERT_EQ(generations->GetItemCount(), 2);
    // Inside the submenu the group's name and the dash are left out. The order is the reverse of
    // the one in which the items were added: 3 before 5.
    EXPECT_EQ(ItemText(*generations, 0), CString("3 Generations"));
    EXPECT_EQ(generations->GetItemRecord(0)->nId, UINT_PTR(kFirstCommand + 1));
    EXPECT_EQ(generations->GetItemRecord(1)->nId, UINT_PTR(kFirstCommand));
    EXPECT_EQ(generations->GetItemRecord(1)->nFlags & MF_CHECKED, 0u);
    SaveWidgetShot(menu.GetQMenu(), "grouped_popup_menu");
    SaveWidgetShot(generations->GetQMenu(), "grouped_popup_submenu");
}

TEST(MenuItemListView, InsertsBeforeACommandOrNothingWhenItIsAbsent)
{
    CMenuItemList list(kFirstCommand);
    FillList(list);
    CMyMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    ASSERT_TRUE(menu.AppendItem(0, kCloseCommand, "Close"));

    // No item has command 12345, so the call returns -1 and leaves the menu unchanged.
    EXPECT_EQ(InsertMenuItems(menu, list, 12345, 0), -1);
    EXPECT_EQ(menu.GetItemCount(), 1);

    // Returns the number of top-level entries inserted. They go in front of "Close", which moves
    // from position 0 to 2.
    EXPECT_EQ(InsertMenuItems(menu, list, int(kCloseCommand), 0), 2);
    ASSERT_EQ(menu.GetItemCount(), 3);
    EXPECT_EQ(ItemText(menu, 1), CString("pedigree"));
    EXPECT_EQ(menu.GetItemRecord(2)->nId, UINT_PTR(kCloseCommand));

    CMenuItemList empty(kFirstCommand);
    EXPECT_EQ(AppendMenuItems(menu, empty), 0);
}

TEST(MenuItemListView, GroupsBecomeBranchesHoldingTheirNodes)
{
    CWnd parent;
    ASSERT_TRUE(
        parent.CreateEx(0, "PellidorMenuItemListTest", "", WS_OVERLAPPED, CRect(0, 0, 200, 200), nullptr, 0));
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT,
                            CRect(0, 0, 200, 200), &parent, 1));
    // Put in first to show that filling replaces what the tree held: the count of 4 below is the
    // labels, the group and its two items.
    tree.InsertItem("left from before");
    CMenuItemList list(kFirstCommand);
    FillList(list);
    FillTree(tree, list);

    EXPECT_EQ(tree.GetCount(), 4u);
    HTREEITEM labels = tree.GetRootItem();
    HTREEITEM pedigree = tree.GetNextSiblingItem(labels);
    EXPECT_EQ(tree.GetItemText(labels), CString("Labels & Cards"));
    EXPECT_EQ(tree.GetItemText(pedigree), CString("pedigree"));
    int image = 0, selected = 0;
    tree.GetItemImage(labels, image, selected);
    // In the tree an item's image index is its kind itself, unlike the menu, which uses an image
    // command.
    EXPECT_EQ(image, 46);
    tree.GetItemImage(pedigree, image, selected);
    EXPECT_EQ(image, CMenuItemNode::groupImage);
    EXPECT_EQ(selected, CMenuItemNode::groupImage);

    HTREEITEM three = tree.GetChildItem(pedigree);
    // A row's item data is a pointer to the list's own node, and the node points back to its row.
    // The list must therefore live as long as the rows are used.
    auto* node = reinterpret_cast<CMenuItemNode*>(tree.GetItemData(three));
    EXPECT_EQ(node, list.GetItemByCommand(kFirstCommand + 1));
    EXPECT_EQ(node->m_pTreeItem, static_cast<void*>(three));
    tree.Expand(pedigree, TVE_EXPAND);
    SaveShot(&parent, "grouped_item_tree");
    // Ends the tree window while the nodes its rows point to still exist; list is declared after
    // tree and so is destroyed before it.
    parent.DestroyWindow();
}
