/*
 * Checks which show entries count as related to a given one, and which commands the menus offer
 * for them. The fixture puts contacts, animals and shows in one table and keeps a single
 * transaction open for the whole test, so the helpers can add records at will. Found asks a record
 * for the conditions of a numbered selection and then runs the stored entries through them, so an
 * expected vector reads in the order of the Entry calls. The menu test instead lets one entry fill
 * text menus and compares the command ids in them.
 */
#include "records/animals/AnimalSchema.h"
#include "records/contacts/ContactFields.h"
#include "records/contacts/ContactSchema.h"
#include "records/shows/ShowFields.h"
#include "records/shows/ShowIndexes.h"
#include "records/shows/ShowRecord.h"
#include "records/shows/ShowSchema.h"
#include "persist/PreferenceValues.h"
#include "resources/record_list.h"
#include "resources/shows.h"
#include "store/indexes/RecordIndex.h"
#include "store/records/RecordCommandTable.h"
#include "store/registers/IndexConditionList.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterLinks.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TableTransaction.h"
#include "store/schema/LinkedRecords.h"
#include "tests/records/TextMenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace show_fields;

namespace {

struct CShowRelated : ::testing::Test
{
    CShowRelated() : links(table)
    {
        contacts.Attach(table, ContactSchema());
        animals.Attach(table, AnimalSchema());
        shows.Attach(table, ShowSchema());
        SetLinkedRecords(&links);
        CreateShowIndexes(shows);
        BeginTableTransaction(table, 0);
    }
    // Undoes the constructor's steps from the end: the transaction is closed while the links are
    // still installed.
    ~CShowRelated() override
    {
        EndTableTransaction(table, TRUE, 0, FALSE);
        // The installed pointer leads to a member of this fixture, so it has to be cleared before
        // links is destroyed.
        SetLinkedRecords(nullptr);
    }

    // Returns the record number, which is what a link field of a show entry stores, so the result
    // can go straight to Entry as a judge.
    int Contact(LPCTSTR surname)
    {
        CRecord* record = contacts.CreateRecord(nullptr, nullptr, 0, nullptr);
        record->SetFieldText(contact_fields::kSurname, surname);
        const int r = record->m_nRecordNumber;
        contacts.CommitNewRecord(record);
        return r;
    }
    int Animal(LPCTSTR name)
    {
        CRecord* record = animals.CreateRecord(nullptr, nullptr, 0, nullptr);
        record->SetFieldText(15, name);
        const int r = record->m_nRecordNumber;
        animals.CommitNewRecord(record);
        return r;
    }
    // Adds one entry dated in June 2005, so only the day tells two dates apart. A negative judge
    // leaves that link field unset instead of storing -1 in it, while the animal is set on each
    // entry.
    CRecord* Entry(LPCTSTR show, int day, LPCTSTR className, int animal, int judge, int bisJudge = -1)
    {
        CRecord* record = shows.CreateRecord(nullptr, nullptr, 0, nullptr);
        record->SetFieldText(kShowName, show);
        record->SetFieldDate(kShowDate, CPartialDate(2005, 6, day));
        record->SetFieldText(kClassName, className);
        record->SetFieldLink(kAnimal, animal);
        if (judge >= 0) record->SetFieldLink(kJudge, judge);
        if (bisJudge >= 0) record->SetFieldLink(kBISJudge, bisJudge);
        shows.CommitNewRecord(record);
        // The position here is the position in the vector that Found returns, so the order of
        // Entry calls is part of each expectation.
        entries.push_back(record);
        return record;
    }
    // Which entries the selection of `selection` from `from` finds; empty when it gives none.
    std::vector<bool> Found(CRecord* from, int selection)
    {
        CIndexConditionList criteria(TRUE);
        CRecordIndex* index = nullptr;
        CString name;
        std::vector<bool> found;
        // An empty vector means that the record offers no such selection. A selection that matches
        // nothing would instead give one false per entry.
        if (!from->SearchRelatedRecords(selection, criteria, index, name)) return found;
        // The conditions must hold together: an entry that meets only some of them is not related.
        EXPECT_FALSE(criteria.m_bMatchAny);
        EXPECT_NE(index, nullptr);
        for (CRecord* entry : entries)
            found.push_back(entry->MatchesConditions(criteria.m_conditions, FALSE, 0));
        return found;
    }

    // Declared first, so that it exists when links is constructed from it and is destroyed after
    // the registers and links.
    CRegisterTable table;
    CRegister contacts, animals, shows;
    CRegisterLinks links;
    std::vector<CRecord*> entries;
};

// The second entry differs from the first in case, animal, type and sex, the third in its day, and
// the fourth in its class. Selection 2 (same show) drops only the third; selection 3 (same class
// at the show) drops the fourth as well.
TEST_F(CShowRelated, TheSameShowIgnoresCaseButNotTheDateAndTheClassIgnoresTypeAndSex)
{
    const int amy = Animal("Amy"), zoe = Animal("Zoe");
    CRecord* summer = Entry("Summer", 1, "Open", amy, -1);
    CRecord* lower = Entry("summer", 1, "open", zoe, -1);
    // Type and sex are set on this entry alone, so its match under selection 3 shows that neither
    // is compared.
    lower->SetFieldText(kClassType, "Club");
    lower->SetFieldFlag(kSex, TRUE);
    Entry("Summer", 2, "Open", zoe, -1);
    Entry("Summer", 1, "Pairs", zoe, -1);
    EXPECT_EQ(Found(summer, 2), (std::vector<bool>{true, true, false, true}));
    EXPECT_EQ(Found(summer, 3), (std::vector<bool>{true, true, false, false}));
    // Asked once more directly, because Found keeps the name and the index to itself.
    CIndexConditionList criteria(TRUE);
    CRecordIndex* index = nullptr;
    CString name;
    ASSERT_TRUE(summer->SearchRelatedRecords(3, criteria, index, name));
    // The name quotes the spelling of the record the search starts from, not that of the
    // lower-case entry it also finds.
    EXPECT_EQ(name, "Show records of the class 'Open' at the show 'Summer'");
    EXPECT_STREQ(index->GetName(), "s-s-all-byshowname");
}

// Selection 4 goes by the judge and selection 0 by the animal. Selection 1 needs both: it leaves
// out the second entry, which shares only the judge, and the third, which shares only the animal.
TEST_F(CShowRelated, JudgeSelectionsUseTheClassJudgeOnly)
{
    const int judd = Contact("Judd"), amy = Animal("Amy"), zoe = Animal("Zoe");
    CRecord* judged = Entry("Summer", 1, "Open", amy, judd);
    Entry("Winter", 1, "Open", zoe, judd);
    // Judd is linked here only as the BIS judge and the class judge stays unset, so selection 4
    // must pass this entry over.
    Entry("Autumn", 1, "Open", amy, -1, judd);
    EXPECT_EQ(Found(judged, 4), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(Found(judged, 1), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Found(judged, 0), (std::vector<bool>{true, false, true}));
    CRecord* unjudged = entries[2];
    EXPECT_TRUE(Found(unjudged, 4).empty()) << "no class judge, no selection";
    EXPECT_TRUE(Found(unjudged, 1).empty());
}

TEST_F(CShowRelated, TheMenusHoldTheFiveSelectionsTheWizardAndTheLinkedRecords)
{
    CRecord* entry = Entry("Summer", 1, "Open", Animal("Amy"), Contact("Judd"));
    // Command ids as the text menu records them, in menu order, which is not numeric order: 35252
    // stands before 35250.
    const std::vector<std::string> search = {"35249", "35252", "35250", "35253", "35254"};
    const std::vector<std::string> tag = {"35255", "35258", "35256", "35259", "35260"};
    // Both settings are shared by the whole program, so their values are kept here and put back in
    // the last lines of the test.
    const BOOL keptAnimalSheet = UseSimplifiedAnimalEntSheet;
    const BOOL keptShowSheet = UseSimplifiedShowingEntSheet;
    // The animal, its breeders and owners (only the first of each with the simplified animal sheet), a
    // separator and the three judges.
    for (auto [simplified, entries] : {std::pair{TRUE, size_t(7)}, std::pair{FALSE, size_t(11)}}) {
        UseSimplifiedAnimalEntSheet = simplified;
        CTextMenu menu;
        // Gives the menu a first item, so the separator expected at index 1 is the one that the
        // record adds itself.
        menu.AppendSeparator();
        CRecordCommandTable commands;
        entry->AddRelatedRecordCommands(menu, commands);
        ASSERT_EQ(menu.popups.size(), 3u);
        EXPECT_EQ(menu.items[1], "-");
        EXPECT_EQ(menu.popups[0], search);
        EXPECT_EQ(menu.popups[1], tag);
        EXPECT_EQ(menu.items.back(), "Linked Records");
        // Simplified: one animal, one breeder, one owner, a separator and three judges make 7. In
        // full, 11 less the animal, the separator and the three judges leaves 6 breeders and
        // owners.
        EXPECT_EQ(menu.popups[2].size(), entries) << simplified;
    }
    const std::string wizard = std::to_string(ID_SHOW_RECORDS_WIZARD);
    CTextMenu context;
    // With a command already present, the record puts a separator between it and the wizard. The
    // main menu below starts empty, and there the separator follows the wizard.
    context.AppendCommand(1, 0, nullptr);
    entry->AddTypeMenuCommands(context);
    EXPECT_EQ(context.items, (std::vector<std::string>{"1", "-", wizard}));
    CTextMenu main, advanced;
    CRecordCommandTable commands;
    entry->AddMainMenuCommands(main, advanced, commands);
    EXPECT_EQ(main.items, (std::vector<std::string>{wizard, "-"}));
    // The full sheet stays within reach of the simplified one's users.
    for (BOOL simplified : {TRUE, FALSE}) {
        UseSimplifiedShowingEntSheet = simplified;
        CTextMenu link, dataEntry;
        entry->AddLinkMenuCommands(link, dataEntry, advanced, commands);
        EXPECT_EQ(link.popups.size(), 2u);
        EXPECT_EQ(link.popups[0], search);
        EXPECT_EQ(link.items.back(), "-");
        const std::vector<std::string> advancedEntry = {"-", std::to_string(ID_RECORD_ADVANCED_ADD),
                                                        std::to_string(ID_RECORD_ADVANCED_DUPLICATE),
                                                        std::to_string(ID_RECORD_ADVANCED_UPDATE)};
        // Only the data entry menu depends on the setting: the simplified sheet brings a separator
        // and three advanced commands, the full sheet adds nothing.
        EXPECT_EQ(dataEntry.items, simplified ? advancedEntry : std::vector<std::string>{}) << simplified;
    }
    CTextMenu tagMenu;
    entry->AddTagMenuCommands(tagMenu, advanced, commands);
    ASSERT_EQ(tagMenu.popups.size(), 1u);
    EXPECT_EQ(tagMenu.popups[0], tag);
    UseSimplifiedAnimalEntSheet = keptAnimalSheet;
    UseSimplifiedShowingEntSheet = keptShowSheet;
}

} // namespace
