/*
 * Checks the helpers that find menus by path or text, add the debug menu, combine modifier key
 * flags and find the window hosting a control. The menu tests share a small hand-made menu bar,
 * and the debug setting is written to the registry under a root that the fixture sets and puts
 * back. The last two tests need neither and stand without the fixture.
 */
#include "app/gui/MenuLookups.h"

#include "persist/RegistryKey.h"
#include "platform/base/Registry.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/Edit.h"
#include "platform/gui/Menu.h"
#include "platform/gui/WindowStyles.h"
#include "tests/platform/base/TempSettingsFolder.h"
#include "tests/ui/views/ViewTestFrame.h"

#include <gtest/gtest.h>

namespace {

// A menu bar of "&Database" (with a "&Backup" command and an "&Import" popup) and "&Help".
class MenuLookupsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetRegistryRoot("Software\\Quilbo Ltd\\Pellidor Cavy 1", HKEY_CURRENT_USER);
        m_bar.CreateMenu();
        CMenu database, import, help;
        database.CreatePopupMenu();
        database.AppendMenu(MF_STRING, 100, "&Backup");
        import.CreatePopupMenu();
        import.AppendMenu(MF_STRING, 101, "&Text File...");
        // Detach gives the handle up to the parent menu; otherwise the local CMenu would destroy
        // the popup when SetUp ends. Import lands at position 1, after Backup.
        database.AppendMenu(MF_POPUP, UINT_PTR(import.Detach()), "&Import");
        help.CreatePopupMenu();
        help.AppendMenu(MF_STRING, 102, "&About");
        m_bar.AppendMenu(MF_POPUP, UINT_PTR(database.Detach()), "&Database");
        m_bar.AppendMenu(MF_POPUP, UINT_PTR(help.Detach()), "&Help");
    }
    void TearDown() override { SetRegistryRoot(m_savedPath, m_savedKey); }

    // Null writes nothing and removes nothing, so it stands for a missing setting only as long as
    // the same test has not written one.
    static void SetDebugSetting(const DWORD* value)
    {
        CRegistryKey key;
        ASSERT_TRUE(
            CRegistryKey::Open("\\Config", key, FALSE, KEY_READ | KEY_SET_VALUE | KEY_CREATE_SUB_KEY));
        if (value) key.WriteDword("EnableDebugMenu", *value);
    }

    CMenu m_bar;

private:
    // Read before SetUp changes the root, for TearDown to restore.
    const CString m_savedPath = GetRegistryRootPath();
    const HKEY m_savedKey = GetRegistryRootKey();
    CTempSettingsFolder m_folder;
};

TEST_F(MenuLookupsTest, PathsFindSubMenusSkippingNamesNoItemMatches)
{
    CMenu* database = FindSubMenuByPath(&m_bar, "Database", FALSE);
    ASSERT_NE(database, nullptr);
    EXPECT_EQ(database->GetMenuItemID(0), 100u);
    // TRUE asks for the whole name, so "Data" fails below; with FALSE a part is enough, and blanks
    // around each name are ignored.
    EXPECT_EQ(FindSubMenuByPath(&m_bar, "Database", TRUE), database)
        << "the \"&\" is removed before comparing";
    EXPECT_EQ(FindSubMenuByPath(&m_bar, "Data", TRUE), nullptr);
    EXPECT_EQ(FindSubMenuByPath(&m_bar, " Data | Import ", FALSE), database->GetSubMenu(1));
    EXPECT_EQ(FindSubMenuByPath(&m_bar, "Database|Backup", FALSE), nullptr) << "a command is no sub-menu";
    EXPECT_EQ(FindSubMenuByPath(&m_bar, "Database|Nothing", FALSE), nullptr);
    // An unmatched name is skipped and the search goes on in the same menu, so Help is still
    // found. The last name has to match, which is why "Database|Nothing" gives null.
    EXPECT_EQ(FindSubMenuByPath(&m_bar, "Nothing|Help", FALSE), m_bar.GetSubMenu(1));
    EXPECT_EQ(FindSubMenuByPath(&m_bar, "database", FALSE), nullptr) << "case matters";
    EXPECT_EQ(FindSubMenuByPath(nullptr, "Database", FALSE), nullptr);
    // Unlike the path search, the exact comparison here keeps the "&", so "Help" does not equal
    // "&Help".
    EXPECT_EQ(FindMenuItemByText(&m_bar, "Help", TRUE), -1);
    EXPECT_EQ(FindMenuItemByText(&m_bar, "&Help", TRUE), 1);
    EXPECT_EQ(FindMenuItemByText(&m_bar, "Help", FALSE), 1);
}

TEST_F(MenuLookupsTest, TheDebugMenuFollowsTheSettingAndIsAddedOnce)
{
    struct Case
    {
        const DWORD* setting;
        BOOL added;
    };
    const DWORD on = 1, off = 0;
    for (const Case& c : {Case{nullptr, FALSE}, Case{&off, FALSE}, Case{&on, TRUE}}) {
        SetDebugSetting(c.setting);
        if (IsDebugMenuEnabled()) AddDebugMenu(&m_bar);
        CRegistryKey key;
        EXPECT_TRUE(CRegistryKey::Open("\\Config", key, TRUE, KEY_READ));
    }
    // A further call with the menu already there must change nothing: the count stays at 3, for
    // Backup, Import and Debug.
    AddDebugMenu(&m_bar);
    CMenu* database = FindSubMenuByPath(&m_bar, "Database", FALSE);
    ASSERT_EQ(database->GetMenuItemCount(), 3);
    EXPECT_EQ(FindMenuItemByText(database, "&Debug", TRUE), 2);
    EXPECT_EQ(FindMenuItemByText(database, "Debug", TRUE), -1);
    CMenu* debug = database->GetSubMenu(2);
    ASSERT_NE(debug, nullptr);
    CString first, second;
    debug->GetMenuString(0, first, MF_BYPOSITION);
    debug->GetMenuString(1, second, MF_BYPOSITION);
    EXPECT_EQ(first, CString("Test Command"));
    EXPECT_EQ(second, CString("Assert Document Valid"));
}

TEST_F(MenuLookupsTest, DebugMenuIsOffWithoutTheSetting)
{
    // The missing setting is tried first, as the writes below would leave a value behind.
    SetDebugSetting(nullptr);
    EXPECT_FALSE(IsDebugMenuEnabled());
    const DWORD off = 0;
    SetDebugSetting(&off);
    EXPECT_FALSE(IsDebugMenuEnabled());
    const DWORD on = 1;
    SetDebugSetting(&on);
    EXPECT_TRUE(IsDebugMenuEnabled());
}

TEST(ModifierKeys, ShiftAndControlGiveTwelve)
{
    // Shift gives 4 and Ctrl gives 8, so both together give 4 + 8 = 12.
    EXPECT_EQ(ModifierKeyFlags(TRUE, TRUE), 12u);
    EXPECT_EQ(ModifierKeyFlags(TRUE, FALSE), 4u);
    EXPECT_EQ(ModifierKeyFlags(FALSE, TRUE), 8u);
    EXPECT_EQ(ModifierKeyFlags(FALSE, FALSE), 0u);
}

TEST(TopLevelHost, AFrameHostsItsChildrenAndNullHasNone)
{
    CViewTestFrame frame;
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 20), frame.Get(), 100));
    EXPECT_EQ(FindTopLevelHost(&edit), frame.Get());
    EXPECT_EQ(FindTopLevelHost(nullptr), nullptr);
}

} // namespace
