/*
 * Compiles a menu script to a blob, loads it into a CMenu and walks the result to see that
 * nesting, texts, ids and states came through. The walk goes from the top menu to the File popup
 * and on to Recent inside it, by position and by command id.
 */
#include "tests/support/GuiTestSupport.h"

#include "tests/support/ScriptBlob.h"

#include "platform/base/Resource.h"
#include "platform/gui/Menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<unsigned char> MenuResources()
{
    // The doubled backslash leaves \t for the script compiler to turn into the tab before the
    // shortcut.
    const std::string script = "3000 MENU\nBEGIN\n"
                               "    POPUP \"&File\"\nBEGIN\n"
                               "        MENUITEM \"&Open...\\tCtrl+O\", 40010\n"
                               "        MENUITEM SEPARATOR\n"
                               "        POPUP \"&Recent\"\n        BEGIN\n"
                               "            MENUITEM \"None\", 40011, GRAYED\n"
                               "        END\n"
                               "    END\n"
                               "    MENUITEM \"&Help\", 40012, CHECKED\n"
                               "END\n";
    return CompileScriptToBlob(script);
}

TEST(MenuLoad, ResourceBecomesTheMenuWithItsPopupsAndStates)
{
    const std::vector<unsigned char> blob = MenuResources();
    const CResourceModule module(blob.data(), blob.size());
    CMenu menu;
    // No menu 3001 exists. The failed load leaves the handle null, so the same object can still
    // load 3000.
    EXPECT_FALSE(menu.LoadMenu(3001, module.GetHandle()));
    EXPECT_EQ(menu.m_hMenu, nullptr);
    ASSERT_TRUE(menu.LoadMenu(3000, module.GetHandle()));
    EXPECT_FALSE(menu.LoadMenu(3000, module.GetHandle())); // it holds one already

    ASSERT_EQ(menu.GetMenuItemCount(), 2);
    CString text;
    menu.GetMenuString(0, text, MF_BYPOSITION);
    EXPECT_EQ(text, "&File");
    EXPECT_EQ(menu.GetMenuItemID(1), 40012u);
    // The state is a set of flags, so it is masked before it is compared.
    EXPECT_EQ(menu.GetMenuState(40012, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED);

    CMenu* file = menu.GetSubMenu(0);
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(file->GetMenuItemCount(), 3);
    file->GetMenuString(40010, text, MF_BYCOMMAND);
    EXPECT_EQ(text, "&Open...\tCtrl+O");
    // Position 1 is the separator, which has no command and reports id 0.
    EXPECT_EQ(file->GetMenuItemID(1), 0u);
    CMenu* recent = file->GetSubMenu(2);
    ASSERT_NE(recent, nullptr);
    EXPECT_EQ(recent->GetMenuItemCount(), 1);
    // Item 40011 lies two popups down, yet it is asked for at the top menu: a search by command
    // goes into the popups.
    EXPECT_EQ(menu.GetMenuState(40011, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED);
}

} // namespace
