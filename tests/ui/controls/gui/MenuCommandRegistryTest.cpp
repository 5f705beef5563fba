/*
 * Checks the registries that menus draw on: command texts read from a menu resource, toolbars that
 * supply images, and the images of submenus. They are reached through free functions and outlive a
 * single test, so the tests use ids of their own and look only at those.
 */
#include "tests/support/GuiTestSupport.h"

#include "tests/support/ScriptBlob.h"

#include "platform/base/Resource.h"
#include "ui/controls/gui/MenuCommandRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::vector<unsigned char> RegistryResources()
{
    // The doubled backslash leaves \t in the script for the resource compiler, which turns it into
    // the tab that the looked-up text contains.
    const std::string script = "3200 MENU\nBEGIN\n    POPUP \"&File\"\n    BEGIN\n"
                               "        MENUITEM \"E&xport...\\tCtrl+E\", 40050\n"
                               "        MENUITEM SEPARATOR\n"
                               "        POPUP \"&More\"\n        BEGIN\n"
                               "            MENUITEM \"&Print\", 40052\n        END\n"
                               "    END\nEND\n";
    return CompileScriptToBlob(script);
}

TEST(MenuCommandRegistry, MenuTextsKeepTheirAcceleratorsAndSubmenusAreWalked)
{
    const std::vector<unsigned char> blob = RegistryResources();
    const CResourceModule module(blob.data(), blob.size());
    CString text;
    // Has to come before the registration, to show that the text found later comes from it.
    EXPECT_FALSE(LookupMenuText(40050, text));
    // The module has no menu 3299, so nothing is registered.
    EXPECT_FALSE(RegisterMenuTexts(3299, module.GetHandle()));
    ASSERT_TRUE(RegisterMenuTexts(3200, module.GetHandle()));
    ASSERT_TRUE(LookupMenuText(40050, text));
    EXPECT_EQ(text, "E&xport...\tCtrl+E");
    ASSERT_TRUE(LookupMenuText(40052, text));
    EXPECT_EQ(text, "&Print");
    // Id 0 finds nothing, although the menu walked contains a separator.
    EXPECT_FALSE(LookupMenuText(0, text));
}

TEST(MenuCommandRegistry, ToolbarsAreKeptOnceAndSubmenuImagesReplaced)
{
    AddImageToolbar(3211);
    AddImageToolbar(3212);
    AddImageToolbar(3211);
    const std::vector<UINT>& toolbars = GetImageToolbars();
    // Counts one id instead of checking the size, since other tests may have added toolbars.
    EXPECT_EQ(std::count(toolbars.begin(), toolbars.end(), 3211u), 1);
    EXPECT_LT(std::find(toolbars.begin(), toolbars.end(), 3211u),
              std::find(toolbars.begin(), toolbars.end(), 3212u));

    UINT imageCommand = 0;
    EXPECT_FALSE(LookupSubmenuImage(40052, imageCommand));
    RegisterSubmenuImage(40052, 40050);
    // The later registration wins: 40053 takes the place of 40050.
    RegisterSubmenuImage(40052, 40053);
    ASSERT_TRUE(LookupSubmenuImage(40052, imageCommand));
    EXPECT_EQ(imageCommand, 40053u);
}

} // namespace
