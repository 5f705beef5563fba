// The Record and Tag menus' record-dependent tails, rebuilt at each opening.

#include "ui/recordview/RecordMenus.h"

#include "platform/gui/Menu.h"
#include "resources/record_list.h"
#include "store/registers/Register.h"
#include "tests/support/ModalDialogs.h"

#include <QMenu>

#include <gtest/gtest.h>

namespace {

constexpr UINT kRecordItem = 55000;
constexpr UINT kAdvancedItem = 55100;
constexpr UINT kDataEntryItem = 55200;

int g_lastRecord = -2;

// A record type that adds one item of the record to each menu it is given, after a separator where
// the fixed items end.
void AddTestItems(CRegister&, int r, ERecordMainMenu, CMenu& menu, CMenu* pDataEntry, CMenu& advanced)
{
    g_lastRecord = r;
    menu.AppendMenu(MF_STRING, kRecordItem + UINT(r % 100), "Record item");
    advanced.AppendMenu(MF_SEPARATOR);
    advanced.AppendMenu(MF_STRING, kAdvancedItem, "Advanced item");
    if (pDataEntry) {
        pDataEntry->AppendMenu(MF_SEPARATOR);
        pDataEntry->AppendMenu(MF_STRING, kDataEntryItem, "Data entry item");
    }
}

class RecordMenus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bar.LoadMenu(IDR_RECORD_MENUS));
        SetRecordMainMenuBuilder(AddTestItems);
    }
    void TearDown() override { SetRecordMainMenuBuilder(nullptr); }

    // The ids of the menu's items; -1 for a popup, 0 for a separator.
    static std::vector<int> Ids(const CMenu& menu)
    {
        std::vector<int> ids;
        for (int i = 0; i < menu.GetMenuItemCount(); ++i)
            ids.push_back(int(menu.GetMenuItemID(i)));
        return ids;
    }

    CMenu bar;
    CRegister reg;
};

TEST_F(RecordMenus, OpeningTheRecordMenuTwiceLeavesOneTail)
{
    CMenu& record = *bar.GetSubMenu(0);
    const int fixed = record.GetMenuItemCount() - 1; // every item but "Advanced"
    for (int opening = 0; opening < 2; ++opening)
        RebuildRecordMenu(record, ERecordMainMenu::Record, reg, 7);
    const std::vector<int> ids = Ids(record);
    ASSERT_EQ(int(ids.size()), fixed + 3);
    EXPECT_EQ(ids[size_t(fixed)], int(kRecordItem + 7));
    EXPECT_EQ(ids[size_t(fixed) + 1], 0) << "one separator";
    EXPECT_EQ(ids[size_t(fixed) + 2], -1) << "then Advanced";
    CString text;
    record.GetMenuString(UINT(fixed + 2), text, MF_BYPOSITION);
    EXPECT_EQ(text, "Advanced");

    const CMenu& advanced = *record.GetSubMenu(fixed + 2);
    EXPECT_EQ(Ids(advanced),
              (std::vector<int>{ID_RECORD_DELETE_MANY, 0, ID_RECORD_POWER_FIND, 0, int(kAdvancedItem)}));
    const CMenu& dataEntry = *record.GetSubMenu(6);
    EXPECT_EQ(Ids(dataEntry), (std::vector<int>{ID_RECORD_UPDATE_NOTES, ID_RECORD_UPDATE_USER_FIELDS, 0,
                                                int(kDataEntryItem)}));
    EXPECT_FALSE(record.GetMenuState(UINT(fixed + 2), MF_BYPOSITION) & MF_GRAYED);

    RebuildRecordMenu(record, ERecordMainMenu::Record, reg, CRegister::kNoRecord);
    EXPECT_EQ(g_lastRecord, CRegister::kNoRecord) << "without a record the record type adds its items";
    EXPECT_EQ(record.GetMenuItemCount(), fixed + 3);
    record.GetQMenu()->adjustSize();
    SaveWidgetShot(record.GetQMenu(), "record_menu");
}

TEST_F(RecordMenus, TheTagMenuKeepsItsThirdSeparatorAndAnEmptyAdvancedIsGrey)
{
    CMenu& tag = *bar.GetSubMenu(1);
    const int fixed = tag.GetMenuItemCount() - 1;
    RebuildRecordMenu(tag, ERecordMainMenu::Tag, reg, 3);
    RebuildRecordMenu(tag, ERecordMainMenu::Tag, reg, 3);
    EXPECT_EQ(tag.GetMenuItemCount(), fixed + 3);
    EXPECT_EQ(tag.GetSubMenu(fixed + 2)->GetMenuItemCount(), 6) << "four fixed, a separator, the record's";
    tag.GetQMenu()->adjustSize();
    SaveWidgetShot(tag.GetQMenu(), "tag_menu");

    SetRecordMainMenuBuilder(nullptr);
    CMenu bare;
    bare.CreatePopupMenu();
    bare.AppendMenu(MF_STRING, 1, "One");
    bare.AppendMenu(MF_SEPARATOR);
    bare.AppendMenu(MF_STRING, 2, "Two");
    bare.AppendMenu(MF_SEPARATOR);
    RebuildRecordMenu(bare, ERecordMainMenu::Record, reg, 3);
    ASSERT_EQ(bare.GetMenuItemCount(), 5);
    EXPECT_NE(bare.GetMenuState(4, MF_BYPOSITION) & MF_GRAYED, 0u) << "an empty Advanced is shown disabled";
}

} // namespace
