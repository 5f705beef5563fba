// The record menus every record type shares, written down through a menu that lists what it is given.

#include "RegisterFixtures.h"

#include "platform/base/String.h"
#include "store/records/Record.h"
#include "store/records/RecordCommandTable.h"
#include "store/records/RecordMenu.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/RelatedRecordsMenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Writes each item down: "-" a separator, "id/base text" a command, "caption #image {items}" a popup
// ("caption #image disabled {}" an empty one).
class CListedMenu : public CRecordMenu
{
public:
    int GetItemCount() const override { return int(items.size()); }
    void AppendSeparator() override { items.push_back("-"); }
    // A base command of 0 means the item is its own base, so 40001 with 0 is listed as
    // 40001/40001. A null text is written as nothing, which leaves the trailing space seen in many
    // expected items.
    void AppendCommand(UINT nId, UINT baseCommand, LPCTSTR text) override
    {
        items.push_back(std::to_string(nId) + "/" + std::to_string(baseCommand ? baseCommand : nId) + " " +
                        (text ? text : ""));
    }
    // Popups are of this same class, which the cast in AppendPopup relies on.
    std::unique_ptr<CRecordMenu> CreatePopup() override { return std::make_unique<CListedMenu>(); }
    // Takes over the popup, keeps only its written form and lets it go on return, so nested items
    // must be complete before the popup is appended.
    void AppendPopup(std::unique_ptr<CRecordMenu> popup, LPCTSTR caption, int imageCommand) override
    {
        const auto& listed = static_cast<const CListedMenu&>(*popup);
        std::string text = std::string(caption) + " #" + std::to_string(imageCommand);
        if (listed.items.empty()) text += " disabled";
        text += " {";
        // The divider goes before each item but the first, so two commands around a separator read
        // as {35007/35007 ; -; 35009/35009 }.
        for (size_t n = 0; n < listed.items.size(); ++n)
            text += (n ? "; " : "") + listed.items[n];
        items.push_back(text + "}");
    }
    std::vector<std::string> items;
};

// Gives the tests a register of records 0 to 3 with a short chain of Sire links, and one command
// table. Builders that offer commands on a particular record take ids from that table and note
// there which register, record and command an id stands for; the tests look the ids up again with
// Find.
class RecordMenus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        reg.Attach(table, TestRegisterSchema());
        FillTestRegister(reg, 4);
        // 3's sire is 2, whose sire is 1; nobody has a line.
        reg.GetRecord(3)->SetFieldLink(kTestSireLink, 2);
        // Makes a second step possible: from 3 the Sire's Sire is 1, while record 1 has no Sire
        // and ends the chain.
        reg.GetRecord(2)->SetFieldLink(kTestSireLink, 1);
    }
    // Copied to a std::string so that the expected items can be joined with plus.
    std::string Name(int r) { return std::string(LPCTSTR(reg.GetRecordName(r))); }

    CRegisterTable table;
    CRegister reg;
    CRecordCommandTable commands;
};

TEST_F(RecordMenus, TheRecordMenuEndsWithTheCommonCommandsAfterASeparatorWhenItemsCameFirst)
{
    CListedMenu menu;
    // The menu starts empty, so the four common commands come without a separator before them.
    reg.GetRecord(0)->BuildRecordMenu(menu, commands);
    EXPECT_EQ(menu.items,
              (std::vector<std::string>{"33210/33210 ", "33229/33229 ", "33215/33215 ", "33241/33241 "}));
    CListedMenu filled;
    filled.AppendCommand(40001, 0, "Pedigree");
    AddCommonRecordCommands(filled);
    // One item of its own, the separator and the four common commands.
    EXPECT_EQ(filled.items.size(), 6u);
    EXPECT_EQ(filled.items[1], "-");
    EXPECT_EQ(filled.items[2], "33210/33210 ");
}

TEST_F(RecordMenus, ARecordsPopupHoldsUpdateAlwaysAndTheItemsTheFlagsAsk)
{
    CRecord& record = *reg.GetRecord(1);
    const std::string name = Name(1);
    struct Case
    {
        // The flags add items around Update but do not change the order Go To, Tag, Update, common
        // commands. Ids are handed out in the order of the items, so Update is 55000 alone, 55001
        // after Go To and 55002 after both. The common commands keep their own numbers and take
        // none from the table.
        int flags;
        std::vector<std::string> items;
    } cases[] = {
        // Without a title the items show their commands' own texts.
        {0, {"55000/33230 "}},
        {CRecord::kPopupTitled | CRecord::kPopupGoTo | CRecord::kPopupTag,
         {"55000/33220 Go To " + name, "55001/33244 Tag " + name, "55002/33230 Update " + name}},
        {CRecord::kPopupGoTo | CRecord::kPopupCommon,
         {"55000/33220 ", "55001/33230 ", "-", "33210/33210 ", "33229/33229 ", "33215/33215 ",
          "33241/33241 "}},
    };
    for (const Case& c : cases) {
        // Starts the ids over, since each case expects its first item to be 55000.
        commands.Reset();
        CListedMenu menu;
        record.BuildRecordPopupMenu(menu, commands, c.flags);
        EXPECT_EQ(menu.items, c.items) << c.flags;
        // Whichever command comes first, its entry must lead back to this register and record 1.
        const CRecordCommandTable::SEntry* entry = commands.Find(CRecordCommandTable::kFirstId);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->registerIndex, reg.GetTypeIndex());
        EXPECT_EQ(entry->record, 1);
    }
    // A menu with items gets a separator before the record's.
    commands.Reset();
    CListedMenu menu;
    menu.AppendCommand(40001, 0, "Pedigree");
    record.BuildRecordPopupMenu(menu, commands, 0);
    EXPECT_EQ(menu.items, (std::vector<std::string>{"40001/40001 Pedigree", "-", "55000/33230 "}));
}

TEST_F(RecordMenus, LinkedRecordsGetPopupsOfTheirItemsAndEmptyLinksDisabledOnes)
{
    CListedMenu menu;
    // Each pair is one link, or a link and a second one followed from the record it reaches; two
    // zeros ask for a separator. From record 3, Sire leads to 2 and Sire Sire to 1. The last pair
    // reaches 2, which has no Line, so its popup is empty.
    BuildRelatedRecordsMenu(*reg.GetRecord(3), menu, commands,
                            {{kTestSireLink, 0},
                             {0, 0},
                             {kTestLineLink, 0},
                             {kTestSireLink, kTestSireLink},
                             {kTestSireLink, kTestLineLink}});
    const std::vector<std::string> expected{
        "Sire (" + Name(2) + ") #-1 {55000/33220 ; 55001/33244 ; 55002/33230 }",
        "-",
        "Line #-1 disabled {}",
        "Sire Sire (" + Name(1) + ") #-1 {55003/33220 ; 55004/33244 ; 55005/33230 }",
        "Sire Line #-1 disabled {}",
    };
    EXPECT_EQ(menu.items, expected);
    // Ids run on from popup to popup: the first linked record takes 55000 to 55002, the next
    // starts at 55003. Empty links use none, so 55006 is not found.
    const CRecordCommandTable::SEntry* goTo = commands.Find(55003);
    ASSERT_NE(goTo, nullptr);
    EXPECT_EQ(goTo->command, 33220u);
    EXPECT_EQ(goTo->record, 1);
    EXPECT_EQ(commands.Find(55006), nullptr);

    // Nothing for an empty table; a separator first in a menu with items.
    CListedMenu none;
    BuildRelatedRecordsMenu(*reg.GetRecord(3), none, commands, {});
    EXPECT_TRUE(none.items.empty());
    // This lone separator already counts as an item, so a second one follows it; the builder does
    // not look at what the last item is.
    none.AppendSeparator();
    BuildRelatedRecordsMenu(*reg.GetRecord(0), none, commands, {{kTestSireLink, 0}});
    EXPECT_EQ(none.items, (std::vector<std::string>{"-", "-", "Sire #-1 disabled {}"}));
}

TEST_F(RecordMenus, AssociatedRecordPopupsHoldTheirCommandsUnderTheirOwnImages)
{
    CListedMenu menu;
    // A 0 in the list becomes a separator between the commands.
    AddAssociatedRecordMenu(menu, {35007, 0, 35009});
    // With no commands the popup is still appended, as a disabled one, so the caption keeps its
    // place in the menu.
    AddSearchAssociatedMenu(menu, {});
    AddTagAssociatedMenu(menu, {35232});
    AddLinkedRecordsMenu(menu, menu.CreatePopup());
    const std::vector<std::string> expected{
        "Add Associated Record #33211 {35007/35007 ; -; 35009/35009 }",
        "Search For Associated Records #33224 disabled {}",
        "Tag Associated Records #33237 {35232/35232 }",
        "Linked Records #33196 disabled {}",
    };
    EXPECT_EQ(menu.items, expected);
}

} // namespace
