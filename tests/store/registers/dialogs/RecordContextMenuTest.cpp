/*
 * Checks that a record's context menu ends with the add-record entry and that a separator stands
 * before it just when the installed builder added something. Each case swaps its builder in
 * through SetRecordMenuBuilder, fills a fresh popup menu and compares the ids in menu order.
 */
#include "platform/gui/Menu.h"
#include "resources/records.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/dialogs/RecordContextMenu.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr UINT kMenuRecordCommand = 40001;

// A separator has the id 0, so it shows up in the list and its place can be checked along with the
// commands.
std::vector<UINT> MenuIds(const CMenu& menu)
{
    std::vector<UINT> ids;
    for (int n = 0; n < menu.GetMenuItemCount(); ++n)
        ids.push_back(menu.GetMenuItemID(n));
    return ids;
}

class CMenuRecord : public CRecord
{
public:
    CRecord* Clone() const override { return nullptr; }
};

// Only a record in hand has entries of its own; the type adds none.
void RecordOnlyMenu(CRegister&, CRecord* pRecord, CMenu& menu, CRecordCommandTable*)
{
    if (pRecord) menu.AppendMenu(MF_STRING, kMenuRecordCommand, "Pedigree");
}

TEST(RecordContextMenu, EndsWithAddRecordAfterASeparatorWhenEntriesCame)
{
    CRegister reg;
    CMenuRecord record;
    CRecord* const someRecord = &record;
    struct Case
    {
        CRecordMenuBuilder builder;
        CRecord* record;
        std::vector<UINT> ids;
    } cases[] = {
        {nullptr, someRecord, {ID_RECORD_ADD}},
        {RecordOnlyMenu, nullptr, {ID_RECORD_ADD}},
        {RecordOnlyMenu, someRecord, {kMenuRecordCommand, 0, ID_RECORD_ADD}},
    };
    for (const Case& c : cases) {
        const CRecordMenuBuilder previous = SetRecordMenuBuilder(c.builder);
        CMenu menu;
        ASSERT_TRUE(menu.CreatePopupMenu());
        BuildRecordContextMenu(reg, c.record, menu, nullptr);
        // Puts back the builder in force before the case, or later tests would build their menus
        // with this one.
        SetRecordMenuBuilder(previous);
        EXPECT_EQ(MenuIds(menu), c.ids);
        CString text;
        menu.GetMenuString(ID_RECORD_ADD, text, MF_BYCOMMAND);
        EXPECT_EQ(text, "Add Record...");
    }
}

} // namespace
