#include "tests/support/GuiTestSupport.h"

#include "tests/support/ScriptBlob.h"

#include "platform/base/Resource.h"
#include "ui/controls/gui/MenuCommandRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Menu 3200 and toolbars 3201 and 3202; toolbar 3203 is rewritten to version 2.
std::vector<unsigned char> RegistryResources()
{
    const std::string script =
        "3200 MENU\nBEGIN\n    POPUP \"&File\"\n    BEGIN\n"
        "        MENUITEM \"E&xport...\\tCtrl+E\", 40050\n"
        "        MENUITEM SEPARATOR\n"
        "        POPUP \"&More\"\n        BEGIN\n"
        "            MENUITEM \"&Print\", 40052\n        END\n"
        "    END\nEND\n"
        "3201 TOOLBAR 16, 15\nBEGIN\n    BUTTON 40050\n    SEPARATOR\n    BUTTON 40052\nEND\n"
        "3202 TOOLBAR 16, 15\nBEGIN\n    BUTTON 40052\n    BUTTON 40053\nEND\n"
        "3203 TOOLBAR 16, 15\nBEGIN\n    BUTTON 40054\nEND\n";
    std::vector<unsigned char> blob = CompileScriptToBlob(script);
    // Toolbar 3203's bytes: version 1, 16 by 15, one button 40054 (0x9C76).
    const std::vector<unsigned char> toolbar = {1, 0, 16, 0, 15, 0, 1, 0, 0x76, 0x9C};
    const auto at = std::search(blob.begin(), blob.end(), toolbar.begin(), toolbar.end());
    if (at != blob.end()) *at = 2;
    return blob;
}

TEST(MenuCommandRegistry, MenuTextsKeepTheirAcceleratorsAndSubmenusAreWalked)
{
    const std::vector<unsigned char> blob = RegistryResources();
    const CResourceModule module(blob.data(), blob.size());
    CString text;
    EXPECT_FALSE(LookupMenuText(40050, text));
    EXPECT_FALSE(RegisterMenuTexts(3299, module.GetHandle()));
    ASSERT_TRUE(RegisterMenuTexts(3200, module.GetHandle()));
    ASSERT_TRUE(LookupMenuText(40050, text));
    EXPECT_EQ(text, "E&xport...\tCtrl+E");
    ASSERT_TRUE(LookupMenuText(40052, text));
    EXPECT_EQ(text, "&Print");
    EXPECT_FALSE(LookupMenuText(0, text));
}

TEST(MenuCommandRegistry, ImagesComeFromTheFirstRegisteredToolbarOrOneAlias)
{
    const std::vector<unsigned char> blob = RegistryResources();
    const CResourceModule module(blob.data(), blob.size());
    AddImageToolbar(3201);
    AddImageToolbar(3202);
    AddImageToolbar(3201);
    AddImageToolbar(3203);
    RegisterImageAlias(40060, 40053);
    RegisterImageAlias(40061, 40060);
    RegisterImageAlias(40062, 40054);

    struct Case
    {
        UINT command;
        BOOL found;
        UINT toolbar;
        int image;
    };
    const Case cases[] = {
        {40050, TRUE, 3201, 0}, {40052, TRUE, 3201, 1}, // in both toolbars, separators not counted
        {40053, TRUE, 3202, 1}, {40054, FALSE, 0, -1},  // only in a version-2 toolbar
        {40060, TRUE, 3202, 1},                         // through its alias
        {40061, FALSE, 0, -1},                          // an alias of an alias is not followed
        {40062, FALSE, 0, -1},  {0, FALSE, 0, -1},
    };
    for (const Case& c : cases) {
        UINT toolbar = 0;
        int image = -1;
        EXPECT_EQ(FindCommandImage(c.command, toolbar, image, module.GetHandle()), c.found) << c.command;
        EXPECT_EQ(toolbar, c.toolbar) << c.command;
        EXPECT_EQ(image, c.image) << c.command;
    }

    UINT imageCommand = 0;
    EXPECT_FALSE(LookupSubmenuImage(40052, imageCommand));
    RegisterSubmenuImage(40052, 40050);
    RegisterSubmenuImage(40052, 40053);
    ASSERT_TRUE(LookupSubmenuImage(40052, imageCommand));
    EXPECT_EQ(imageCommand, 40053u);
}

} // namespace
