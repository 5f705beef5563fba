/*
 * Checks the popup menus built for the records of a register: the context menu with and without a
 * record, the popup a record fills under a parent menu, and the same wrapper over a plain CMenu.
 * CMenuRecord and MenuSchema depend on each other: the schema names the class the register creates
 * objects of, and the class's constructor points each object back at the schema. The tests fill a
 * menu through BuildRecordContextMenu or CMyRecordMenu, then read back its ids, texts and grey
 * states.
 */
#include "resources/record_list.h"
#include "resources/records.h"
#include "store/records/Record.h"
#include "store/records/RecordCommandTable.h"
#include "store/records/RecordMenu.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "ui/registers/gui/MyRecordMenu.h"
#include "ui/registers/gui/RecordContextMenu.h"
#include "store/schema/RecordSchema.h"
#include "ui/controls/gui/MyMenu.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr UINT kPedigreeCommand = 40001;
constexpr UINT kWizardCommand = 40002;

// Declared ahead of the class because the constructor takes the schema's address, while the
// schema's definition needs the class for RUNTIME_CLASS.
const CRecordSchema& MenuSchema();

// A record type with one record command and one command for the type as a whole; the record's popup
// shows the record's title.
class CMenuRecord : public CRecord
{
    DECLARE_DYNCREATE(CMenuRecord)
public:
    CMenuRecord()
    {
        m_pSchema = &MenuSchema();
        SizeValueArrays();
    }
    CRecord* Clone() const override { return nullptr; }
    void AddRecordCommands(CRecordMenu& menu, CRecordCommandTable&) override
    {
        menu.AppendCommand(kPedigreeCommand, 0, "Pedigree");
    }
    void AddTypeMenuCommands(CRecordMenu& menu) override
    {
        // A separator goes in only when something stands above it, so without a record the type's
        // command opens the menu.
        if (menu.GetItemCount() > 0) menu.AppendSeparator();
        menu.AppendCommand(kWizardCommand, 0, "Wizard...");
    }
};
IMPLEMENT_DYNCREATE(CMenuRecord, CRecord)

const CRecordSchema& MenuSchema()
{
    // The lambda runs on the first call only. The schema is never deleted, so the pointers that
    // records keep to it stay valid until the program ends.
    static CRecordSchema* schema = [] {
        auto* made = new CRecordSchema;
        made->AddUserFlagFields();
        // A fixed name, so the titled popup texts can be compared whole, as in "Update Bramble".
        made->SetNameFormat("Bramble");
        made->Finish();
        made->m_nRecordTag = 0x9C;
        made->m_nRecordVersion = 1;
        made->m_pRecordClass = RUNTIME_CLASS(CMenuRecord);
        return made;
    }();
    return *schema;
}

// Lists the ids from top to bottom. A separator reads back as 0, so the expected lists also fix
// where the separators stand.
std::vector<UINT> MenuIds(const CMyMenu& menu)
{
    std::vector<UINT> ids;
    for (int n = 0; n < menu.GetMenuItemCount(); ++n)
        ids.push_back(menu.GetMenuItemID(n));
    return ids;
}

TEST(RecordContextMenu, HoldsTheRecordsItemsAndTheTypesThenAddRecord)
{
    CRegisterTable table;
    CRegister reg;
    reg.Attach(table, MenuSchema());
    std::unique_ptr<CRecord> record(reg.CreateRecordObject());
    CRecordCommandTable commands;

    CMyMenu withRecord;
    ASSERT_TRUE(withRecord.CreatePopupMenu());
    BuildRecordContextMenu(reg, record.get(), withRecord, commands);
    // Four groups: the record's own command, the standard record commands, the type's command and
    // Add Record. The 0 before kWizardCommand is the separator AddTypeMenuCommands adds when the
    // menu already has items.
    EXPECT_EQ(MenuIds(withRecord),
              (std::vector<UINT>{kPedigreeCommand, 0, ID_RECORD_DUPLICATE, ID_RECORD_UPDATE, ID_RECORD_DELETE,
                                 ID_TAG_RECORD, 0, kWizardCommand, 0, ID_RECORD_ADD}));
    CString text;
    withRecord.GetItemText(UINT(withRecord.GetItemCount() - 1), text, MF_BYPOSITION);
    EXPECT_EQ(text, "Add Record...");

    CMyMenu withoutRecord;
    ASSERT_TRUE(withoutRecord.CreatePopupMenu());
    // A null record drops the first two groups.
    BuildRecordContextMenu(reg, nullptr, withoutRecord, commands);
    EXPECT_EQ(MenuIds(withoutRecord), (std::vector<UINT>{kWizardCommand, 0, ID_RECORD_ADD}));
}

TEST(RecordContextMenu, ARecordsPopupShowsTheCommandsOwnTextsUnlessTitled)
{
    CRegisterTable table;
    CRegister reg;
    reg.Attach(table, MenuSchema());
    CRecord* record = reg.CreateRecordObject();
    reg.m_allocated.Add(0);
    reg.PlaceRecord(CRegister::kAddRecord, 0, record);
    CRecordCommandTable commands;
    struct Case
    {
        int flags;
        std::vector<CString> texts;
    } cases[] = {
        {0, {"Update Record..."}},
        {CRecord::kPopupTitled | CRecord::kPopupGoTo | CRecord::kPopupTag,
         {"Go To Bramble", "Tag Bramble", "Update Bramble"}},
        {CRecord::kPopupGoTo | CRecord::kPopupTag, {"Go To Record", "Tag Record", "Update Record..."}},
    };
    for (const Case& c : cases) {
        CMyMenu menu;
        ASSERT_TRUE(menu.CreatePopupMenu());
        CMyRecordMenu items(menu);
        std::unique_ptr<CRecordMenu> popup = items.CreatePopup();
        record->BuildRecordPopupMenu(*popup, commands, c.flags);
        // The popup is filled first, because AppendPopup takes the pointer over and greys a popup
        // that has no items. Afterwards it is reached through the parent's GetSubMenu.
        items.AppendPopup(std::move(popup), "Sire", -1);
        auto* sub = DynamicDowncast<CMyMenu>(menu.GetSubMenu(0));
        ASSERT_NE(sub, nullptr);
        std::vector<CString> texts;
        for (int n = 0; n < sub->GetMenuItemCount(); ++n) {
            CString text;
            sub->GetItemText(UINT(n), text, MF_BYPOSITION);
            texts.push_back(text);
        }
        EXPECT_EQ(texts, c.texts) << c.flags;
        EXPECT_EQ(menu.GetMenuState(0, MF_BYPOSITION) & MF_GRAYED, 0u);
    }
    // An empty popup goes in greyed.
    CMyMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    CMyRecordMenu items(menu);
    items.AppendPopup(items.CreatePopup(), "Line", -1);
    EXPECT_NE(menu.GetMenuState(0, MF_BYPOSITION) & MF_GRAYED, 0u);
}

TEST(RecordContextMenu, APlainMenuGetsTheCommandsTextsAndOwnsItsPopups)
{
    CMenu plain;
    ASSERT_TRUE(plain.CreatePopupMenu());
    CMyRecordMenu items(plain);
    // A null or empty text asks for the command's own. Here the item's id is kFirstId and
    // ID_RECORD_OBJECT_UPDATE supplies the text; for the "Go To" item below the second id is 0 and
    // the first one supplies it.
    items.AppendCommand(CRecordCommandTable::kFirstId, ID_RECORD_OBJECT_UPDATE, nullptr);
    items.AppendPopup(items.CreatePopup(), "Line", -1);
    std::unique_ptr<CRecordMenu> sire = items.CreatePopup();
    sire->AppendCommand(ID_RECORD_OBJECT_GOTO, 0, "");
    items.AppendPopup(std::move(sire), "Sire", -1);
    ASSERT_EQ(items.GetItemCount(), 3);
    CString text;
    plain.GetMenuString(0, text, MF_BYPOSITION);
    EXPECT_EQ(text, "Update Record...");
    EXPECT_NE(plain.GetMenuState(1, MF_BYPOSITION) & MF_GRAYED, 0u);
    EXPECT_EQ(plain.GetMenuState(2, MF_BYPOSITION) & MF_GRAYED, 0u);
    CMenu* sub = plain.GetSubMenu(2);
    ASSERT_NE(sub, nullptr);
    sub->GetMenuString(0, text, MF_BYPOSITION);
    EXPECT_EQ(text, "Go To Record");
}

} // namespace
