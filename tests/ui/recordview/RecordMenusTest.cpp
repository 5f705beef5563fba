// The Record and Tag menus' record-dependent tails, rebuilt at each opening.

#include "ui/recordview/RecordMenus.h"

#include "platform/gui/Menu.h"
#include "resources/document_commands.h"
#include "resources/inconsistencies.h"
#include "resources/main_window.h"
#include "resources/index_editors.h"
#include "resources/record_list.h"
#include "resources/record_view_output.h"
#include "store/records/Record.h"
#include "store/records/RecordCommandTable.h"
#include "store/records/RecordMenu.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/schema/RecordSchema.h"
#include "tests/support/ModalDialogs.h"
#include "ui/controls/gui/MyMenu.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

namespace {

// Drives RebuildRecordMenu over menus loaded from the program's resources and compares the item
// ids, texts and states it leaves. A small record type supplies recognisable items and notes in
// g_lastRecord which record was asked for them, while the fixture prepares a register holding
// records 3 and 7. The tests rebuild one menu several times in a row, because a tail left over
// from an earlier opening shows up as extra ids. Expected positions are counted from the menu's
// length before its first rebuild.
constexpr UINT kRecordItem = 55000;
constexpr UINT kAdvancedItem = 55100;
constexpr UINT kDataEntryItem = 55200;
constexpr UINT kToolItem = 55300;

// Not reset between tests, so a check on it has meaning only after a rebuild in the same test.
int g_lastRecord = -2;

// Declared ahead because the record's constructor needs the schema, while the schema's definition
// needs the record's runtime class.
const CRecordSchema& MainMenuSchema();

// A record type that adds one item of the record to each menu it is given, after a separator where
// the fixed items end.
class CMainMenuRecord : public CRecord
{
    DECLARE_DYNCREATE(CMainMenuRecord)
public:
    CMainMenuRecord()
    {
        m_pSchema = &MainMenuSchema();
        SizeValueArrays();
    }
    CRecord* Clone() const override { return nullptr; }
    // The Record menu's tail is the Tag menu's tail plus one item in the data entry popup. Going
    // through AddTagMenuCommands also sets g_lastRecord, so the tests can check the record for
    // both menus.
    void AddLinkMenuCommands(CRecordMenu& menu, CRecordMenu& dataEntry, CRecordMenu& advanced,
                             CRecordCommandTable& table) override
    {
        AddTagMenuCommands(menu, advanced, table);
        dataEntry.AppendSeparator();
        dataEntry.AppendCommand(kDataEntryItem, 0, "Data entry item");
    }
    // Like the record types', the tools end with a separator of their own.
    void AddMainMenuCommands(CRecordMenu& menu, CRecordMenu& advanced, CRecordCommandTable&) override
    {
        g_lastRecord = m_nRecordNumber;
        menu.AppendCommand(kToolItem, 0, "Tool item");
        menu.AppendSeparator();
        advanced.AppendSeparator();
        advanced.AppendCommand(kAdvancedItem, 0, "Advanced item");
    }
    void AddTagMenuCommands(CRecordMenu& menu, CRecordMenu& advanced, CRecordCommandTable&) override
    {
        g_lastRecord = m_nRecordNumber;
        // The id carries the record number's last two digits, so a test can tell whose item it
        // sees: record 7 gives 55007. For numbers from zero up, the remainder keeps the id below
        // 55100, clear of kAdvancedItem.
        menu.AppendCommand(kRecordItem + UINT(m_nRecordNumber % 100), 0, "Record item");
        advanced.AppendSeparator();
        advanced.AppendCommand(kAdvancedItem, 0, "Advanced item");
    }
};
IMPLEMENT_DYNCREATE(CMainMenuRecord, CRecord)

const CRecordSchema& MainMenuSchema()
{
    // Built once, at the first call, and not deleted, so the pointer that records keep in
    // m_pSchema stays valid until the program ends.
    static CRecordSchema* schema = [] {
        auto* made = new CRecordSchema;
        made->AddUserFlagFields();
        made->SetNameFormat("Cavy");
        made->Finish();
        made->m_nRecordTag = 0x9E;
        made->m_nRecordVersion = 1;
        made->m_pRecordClass = RUNTIME_CLASS(CMainMenuRecord);
        return made;
    }();
    return *schema;
}

// The framework makes a new fixture for each test, so menus, register and records start fresh.
// Within one test the same command table is passed to successive rebuilds, as the menus are.
class RecordMenus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bar.LoadMenu(IDR_RECORD_MENUS));
        // The schema is attached before any record is created, since CreateRecordObject is given
        // no type of its own. The numbers 3 and 7 leave gaps, so a record's number can't be
        // mistaken for its position.
        reg.Attach(table, MainMenuSchema());
        for (int r : {3, 7}) {
            reg.m_allocated.Add(r);
            reg.PlaceRecord(CRegister::kAddRecord, r, reg.CreateRecordObject());
        }
    }

    // The ids of the menu's items; -1 for a popup, 0 for a separator.
    static std::vector<int> Ids(const CMenu& menu)
    {
        std::vector<int> ids;
        for (int i = 0; i < menu.GetMenuItemCount(); ++i)
            ids.push_back(int(menu.GetMenuItemID(i)));
        return ids;
    }

    CMenu bar;
    // Declared before the register attached to it: members are destroyed in reverse order, so the
    // table outlives the register.
    CRegisterTable table;
    CRegister reg;
    CRecordCommandTable commands;
};

TEST_F(RecordMenus, OpeningTheRecordMenuTwiceLeavesOneTail)
{
    CMenu& record = *bar.GetSubMenu(0);
    // Must be read before the first rebuild, while "Advanced" is still the last item. The tail
    // then puts the record's item at fixed, a separator at fixed + 1 and moves "Advanced" to fixed
    // + 2, giving fixed + 3 items.
    const int fixed = record.GetMenuItemCount() - 1; // every item but "Advanced"
    for (int opening = 0; opening < 2; ++opening)
        RebuildRecordMenu(record, ERecordMainMenu::Record, reg, 7, commands);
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
              (std::vector<int>{ID_RECORD_DELETE_MANY, 0, ID_RECORD_POWER_FIND, ID_RECORD_FIND_REPLACE,
                                ID_RECORD_CHANGE_CASE, ID_RECORD_TRANSFER_FIELD, 0, int(kAdvancedItem)}));
    // The data entry popup lies among the fixed items, ahead of the tail, so its position 6
    // doesn't shift when the menu is rebuilt.
    const CMenu& dataEntry = *record.GetSubMenu(6);
    EXPECT_EQ(Ids(dataEntry), (std::vector<int>{ID_RECORD_UPDATE_NOTES, ID_RECORD_UPDATE_USER_FIELDS, 0,
                                                int(kDataEntryItem)}));
    EXPECT_FALSE(record.GetMenuState(UINT(fixed + 2), MF_BYPOSITION) & MF_GRAYED);

    RebuildRecordMenu(record, ERecordMainMenu::Record, reg, CRegister::kNoRecord, commands);
    EXPECT_EQ(g_lastRecord, CRecord::kNoRecordNumber) << "without a record the record type adds its items";
    EXPECT_EQ(record.GetMenuItemCount(), fixed + 3);
    record.GetQMenu()->adjustSize();
    SaveWidgetShot(record.GetQMenu(), "record_menu");
}

TEST_F(RecordMenus, OpeningTheToolsMenuTwiceLeavesOneSetOfToolsOneSeparatorAndOneAdvanced)
{
    CMenu main;
    ASSERT_TRUE(main.LoadMenu(IDR_MAIN_MENU));
    CMenu* tools = nullptr;
    // The menu is recognised by its first command rather than by its place in the bar, so
    // reordering the bar doesn't break the test. The null check skips bar entries without a popup.
    for (int position = 0; position < main.GetMenuItemCount() && !tools; ++position) {
        CMenu* menu = main.GetSubMenu(position);
        if (menu && menu->GetMenuItemID(0) == ID_TOOLS_PRINT_REPORT) tools = menu;
    }
    ASSERT_NE(tools, nullptr);
    // The last pass has no record, so g_lastRecord must end as kNoRecordNumber and not as the 3 of
    // the pass before.
    for (int r : {7, 3, int(CRegister::kNoRecord)})
        RebuildRecordMenu(*tools, ERecordMainMenu::Tools, reg, r, commands);
    EXPECT_EQ(g_lastRecord, CRecord::kNoRecordNumber) << "without a record the record type adds its tools";
    // The record type already ends its tools with a separator, so none may be added before
    // "Advanced". In the Record menu the type adds none, and the rebuild has to supply it.
    EXPECT_EQ(Ids(*tools), (std::vector<int>{ID_TOOLS_PRINT_REPORT, 0, int(kToolItem), 0, -1}));
    CString text;
    tools->GetMenuString(4, text, MF_BYPOSITION);
    EXPECT_EQ(text, "Advanced");
    EXPECT_EQ(Ids(*tools->GetSubMenu(4)),
              (std::vector<int>{ID_TOOLS_DETECT_INCONSISTENCIES, ID_TOOLS_CLEAR_HISTORY_FIELDS,
                                ID_TOOLS_REPAIR_DATABASE, 0, int(kAdvancedItem)}));
    tools->GetQMenu()->adjustSize();
    SaveWidgetShot(tools->GetQMenu(), "tools_menu");
}

TEST_F(RecordMenus, TheOwnerDrawnMenusShowTheTextsOfTheItemsEachOpeningAdds)
{
    // The main window's menu bar is owner-drawn, and each item shows the text its record keeps.
    CMyMenu main;
    ASSERT_TRUE(main.LoadMenu(IDR_MAIN_MENU));
    CMyMenu* tools = nullptr;
    for (int position = 0; position < main.GetMenuItemCount() && !tools; ++position) {
        auto* menu = DynamicDowncast<CMyMenu>(main.GetSubMenu(position));
        if (menu && menu->GetMenuItemID(0) == ID_TOOLS_PRINT_REPORT) tools = menu;
    }
    ASSERT_NE(tools, nullptr);
    for (int r : {7, 3, 7})
        RebuildRecordMenu(*tools, ERecordMainMenu::Tools, reg, r, commands);
    EXPECT_EQ(Ids(*tools), (std::vector<int>{ID_TOOLS_PRINT_REPORT, 0, int(kToolItem), 0, -1}));
    // An owner-drawn menu keeps its own record of each item beside the real menu. Unequal counts
    // would mean that a rebuild changed one without the other, and texts could then appear on the
    // wrong items.
    ASSERT_EQ(tools->GetItemCount(), tools->GetMenuItemCount()) << "one record for each item";
    const QList<QAction*> actions = tools->GetQMenu()->actions();
    ASSERT_EQ(actions.size(), 5);
    EXPECT_EQ(actions[2]->text(), "Tool item");
    EXPECT_EQ(actions[4]->text(), "Advanced");
    auto* advanced = DynamicDowncast<CMyMenu>(tools->GetSubMenu(4));
    ASSERT_NE(advanced, nullptr) << "the Advanced popup is still the owner-drawn one";
    EXPECT_EQ(advanced->GetItemCount(), advanced->GetMenuItemCount());
    EXPECT_EQ(advanced->GetQMenu()->actions().back()->text(), "Advanced item");
}

// For a popup, GetMenuState returns the item count in the high byte, where a count of 8 to 15 sets
// the same bit as MF_SEPARATOR (0x800). Twelve items give 0x0C00, so testing that bit alone takes
// the popup for a separator.
TEST_F(RecordMenus, APopupOfEightToFifteenItemsIsNoSeparator)
{
    // An animal fills "More Data Entry Options" with more than eight items; the next opening must still
    // find the Record menu's second separator after the searches, not at that popup.
    CMenu& record = *bar.GetSubMenu(0);
    const int fixed = record.GetMenuItemCount() - 1;
    CMenu& dataEntry = *record.GetSubMenu(6);
    dataEntry.AppendMenu(MF_SEPARATOR);
    for (UINT id = 1; id <= 9; ++id)
        dataEntry.AppendMenu(MF_STRING, kDataEntryItem + id, "Earlier item");
    // Proves the trap is set before the rebuild: two fixed items, a separator and nine more make
    // 12. With fewer than eight, the test would pass without testing anything.
    ASSERT_EQ(record.GetMenuState(6, MF_BYPOSITION) & MF_SEPARATOR, UINT(MF_SEPARATOR)) << "12 items";
    RebuildRecordMenu(record, ERecordMainMenu::Record, reg, 7, commands);
    const std::vector<int> ids = Ids(record);
    ASSERT_EQ(int(ids.size()), fixed + 3);
    EXPECT_EQ(ids[8], int(ID_RECORD_FIND)) << "the searches stay";
    // The ten items added by hand must be gone too, replaced by one separator and the record's
    // single item.
    EXPECT_EQ(Ids(dataEntry), (std::vector<int>{ID_RECORD_UPDATE_NOTES, ID_RECORD_UPDATE_USER_FIELDS, 0,
                                                int(kDataEntryItem)}));
}

TEST_F(RecordMenus, TheTagMenuKeepsItsThirdSeparatorAndAnEmptyAdvancedIsGrey)
{
    CMenu& tag = *bar.GetSubMenu(1);
    const int fixed = tag.GetMenuItemCount() - 1;
    RebuildRecordMenu(tag, ERecordMainMenu::Tag, reg, 3, commands);
    RebuildRecordMenu(tag, ERecordMainMenu::Tag, reg, 3, commands);
    EXPECT_EQ(g_lastRecord, 3);
    EXPECT_EQ(tag.GetMenuItemCount(), fixed + 3);
    EXPECT_EQ(tag.GetSubMenu(fixed + 2)->GetMenuItemCount(), 6) << "four fixed, a separator, the record's";
    tag.GetQMenu()->adjustSize();
    SaveWidgetShot(tag.GetQMenu(), "tag_menu");

    // This register is never attached to a schema, so no record type is there to add items, though
    // a record number is passed.
    CRegister untyped;
    CMenu bare;
    bare.CreatePopupMenu();
    bare.AppendMenu(MF_STRING, 1, "One");
    bare.AppendMenu(MF_SEPARATOR);
    bare.AppendMenu(MF_STRING, 2, "Two");
    bare.AppendMenu(MF_SEPARATOR);
    RebuildRecordMenu(bare, ERecordMainMenu::Record, untyped, 3, commands);
    // The four items stay and "Advanced" is added after them, although this menu had no such
    // popup. The separator already at the end serves, so no second one appears.
    ASSERT_EQ(bare.GetMenuItemCount(), 5);
    // The grey flag sits in the low byte, so a popup's item count in the high byte can't be
    // mistaken for it.
    EXPECT_NE(bare.GetMenuState(4, MF_BYPOSITION) & MF_GRAYED, 0u) << "an empty Advanced is shown disabled";
}

} // namespace
