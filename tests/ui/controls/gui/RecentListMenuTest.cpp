/*
 * These tests append a recent list to a menu and compare the result as one string of ids and
 * texts. They cover where the entries go, how they are numbered and escaped, and how paths are
 * shortened against a base folder. The lists are filled first, and the last entry added comes out
 * on top.
 */
#include "ui/controls/gui/RecentListMenu.h"

#include "platform/gui/Menu.h"
#include "persist/RecentList.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// "id:text" for each item, "-" for a separator.
std::string MenuItems(const CMenu& menu)
{
    std::string items;
    for (int pos = 0; pos < menu.GetMenuItemCount(); ++pos) {
        CString text;
        menu.GetMenuString(UINT(pos), text, MF_BYPOSITION);
        const UINT id = menu.GetMenuItemID(pos);
        items += (id == 0 ? std::string("-") : std::to_string(id) + ":" + text.GetString()) + "|";
    }
    return items;
}

} // namespace

TEST(RecentListMenu, EntriesFollowTheirItemAfterASeparatorWithMnemonics)
{
    CRecentList list;
    list.Add("Smith & Sons");
    list.Add("Bramble");
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_STRING, 10, "Open");
    menu.AppendMenu(MF_STRING, 11, "Exit");

    // The entries go in behind item 10 and take ids from 100 upwards. The "&" in "Smith & Sons" is
    // doubled so that the menu shows it and does not read it as a mnemonic, while the "&" before
    // the number does make one.
    AppendToMenu(list, &menu, RECENT_MENU_NUMBERED, 10, 100, nullptr);
    EXPECT_EQ(MenuItems(menu), "10:Open|-|100:&1 Bramble|101:&2 Smith && Sons|11:Exit|");

    // No id: at the start, with no separator; an id not in the menu: at the end.
    CMenu first, last;
    ASSERT_TRUE(first.CreatePopupMenu());
    first.AppendMenu(MF_STRING, 10, "Open");
    AppendToMenu(list, &first, 0, 0, 200, nullptr);
    EXPECT_EQ(MenuItems(first), "200:Bramble|201:Smith && Sons|10:Open|");
    ASSERT_TRUE(last.CreatePopupMenu());
    last.AppendMenu(MF_STRING, 10, "Open");
    AppendToMenu(list, &last, 0, 99, 300, nullptr);
    EXPECT_EQ(MenuItems(last), "10:Open|-|300:Bramble|301:Smith && Sons|");

    // An empty list adds nothing, not even the separator.
    CRecentList empty;
    AppendToMenu(empty, &last, 0, 10, 400, nullptr);
    // The four items are the ones from the call before: Open, the separator and the two entries.
    EXPECT_EQ(last.GetMenuItemCount(), 4);
}

TEST(RecentListMenu, PathsUnderTheBaseFolderShowRelativeToIt)
{
    CRecentList list;
    list.m_nMode = 1;
    list.Add("/home/breeder/cavies/herd.pdb");
    list.Add("/srv/other.pdb");
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    // The base is cut from the front of paths that begin with it; "/srv/other.pdb" does not and
    // stays whole.
    AppendToMenu(list, &menu, 0, 0, 1, "/home/breeder/");
    EXPECT_EQ(MenuItems(menu), "1:/srv/other.pdb|2:cavies/herd.pdb|");

    // Only a whole folder is a base; the root is one.
    CMenu partial, root;
    ASSERT_TRUE(partial.CreatePopupMenu());
    // "/home/bree" matches the start of the path as text but ends inside a folder name, so nothing
    // is cut.
    AppendToMenu(list, &partial, 0, 0, 1, "/home/bree");
    EXPECT_EQ(MenuItems(partial), "1:/srv/other.pdb|2:/home/breeder/cavies/herd.pdb|");
    ASSERT_TRUE(root.CreatePopupMenu());
    // With the root as base only the leading slash goes, from both paths.
    AppendToMenu(list, &root, 0, 0, 1, "/");
    EXPECT_EQ(MenuItems(root), "1:srv/other.pdb|2:home/breeder/cavies/herd.pdb|");
}
