/*
 * Checks which commands an animal record puts into the program's menus. Each test stores an
 * animal, lets the record fill text menus that note down their items, and compares the lists:
 * commands appear as their numbers, separators as a dash and popups by their captions. The
 * contents of popups are held in a list of their own, numbered by popup and not by item position.
 * The setting for the simplified sheet changes some menus, so the tests concerned run with both
 * values and afterwards put back the one they found.
 */
#include "persist/PreferenceValues.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalRecord.h"
#include "records/animals/AnimalSchema.h"
#include "records/contacts/ContactFields.h"
#include "records/contacts/ContactSchema.h"
#include "store/records/RecordCommandTable.h"
#include "store/records/RecordMenu.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TableTransaction.h"
#include "tests/records/TextMenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace animal_fields;

using Items = std::vector<std::string>;

// The records form a chain: the pup links to its father, and the father to his breeder. Each
// record is committed before the next one links to its number.
TEST(AnimalMenus, LinkedRecordsShowTheAdditionalBreedersAndOwnersOnlyWithTheFullSheet)
{
    CRegisterTable table;
    CRegister contacts, animals;
    contacts.Attach(table, ContactSchema());
    animals.Attach(table, AnimalSchema());
    BeginTableTransaction(table, 0);
    CRecord* breeder = contacts.CreateRecord(nullptr, nullptr, 0, nullptr);
    breeder->SetFieldText(contact_fields::kSurname, "Smith");
    const int smith = breeder->m_nRecordNumber;
    contacts.CommitNewRecord(breeder);
    CRecord* sire = animals.CreateRecord(nullptr, nullptr, 0, nullptr);
    sire->SetFieldText(kName, "Sire");
    sire->SetFieldLink(kBreeder, smith);
    const int sireNumber = sire->m_nRecordNumber;
    animals.CommitNewRecord(sire);
    CRecord* pup = animals.CreateRecord(nullptr, nullptr, 0, nullptr);
    pup->SetFieldText(kName, "Pup");
    pup->SetFieldLink(kFather, sireNumber);
    const int pupNumber = pup->m_nRecordNumber;
    animals.CommitNewRecord(pup);
    EndTableTransaction(table, TRUE, 0, FALSE);

    const BOOL kept = UseSimplifiedAnimalEntSheet;
    // The full sheet brings 12 more linked entries than the simplified one, 23 against 11.
    for (auto [simplified, entries] : {std::pair{TRUE, 11u}, std::pair{FALSE, 23u}}) {
        UseSimplifiedAnimalEntSheet = simplified;
        CTextMenu menu;
        CRecordCommandTable commands;
        animals.GetRecord(pupNumber)->AddRelatedRecordCommands(menu, commands);
        // The menu was empty before the call, so the four popups come without a separator in
        // front; RelatedRecordPopupsAndTheAnimalsOwnCommands covers a menu that already has an
        // entry.
        ASSERT_EQ(menu.items.size(), 4u);
        EXPECT_EQ(menu.items[3], "Linked Records");
        const std::vector<std::string>& linked = menu.popups[3];
        EXPECT_EQ(linked.size(), entries) << simplified;
        // The father, and his breeder reached through him, are named in their entries.
        bool fatherNamed = false, fathersBreederNamed = false;
        // One matching entry is enough for each name, wherever it stands in the popup.
        for (const std::string& entry : linked) {
            fatherNamed |= entry.find("(Sire)") != std::string::npos;
            fathersBreederNamed |= entry.find("(Smith)") != std::string::npos;
        }
        EXPECT_TRUE(fatherNamed) << simplified;
        EXPECT_TRUE(fathersBreederNamed) << simplified;
    }
    UseSimplifiedAnimalEntSheet = kept;
}

// Order and separators are part of the expectation, since the lists are compared whole.
const Items kSearchItems = {"35012", "-",     "35014", "35018", "35013", "35016", "-",
                            "35015", "35021", "35017", "35020", "33001", "35011", "35019"};
// Laid out like the search list: each number is 12 higher than its counterpart there, except
// 33002, which follows 33001. A command added to one list probably needs its partner in the other.
const Items kTagItems = {"35024", "-",     "35026", "35030", "35025", "35028", "-",
                         "35027", "35033", "35029", "35032", "33002", "35023", "35031"};
const Items kAddItems = {"35007", "35009", "35006", "35010", "33000", "35005", "35008"};

// The Tools, Record and Tag menus get the same items from a stored animal and from the prototype that
// stands in when no animal is current.
class AnimalMenuItems : public ::testing::Test
{
protected:
    void SetUp() override
    {
        contacts.Attach(table, ContactSchema());
        animals.Attach(table, AnimalSchema());
        BeginTableTransaction(table, 0);
        CRecord* record = animals.CreateRecord(nullptr, nullptr, 0, nullptr);
        record->SetFieldText(kName, "Pup");
        stored = record->m_nRecordNumber;
        animals.CommitNewRecord(record);
        EndTableTransaction(table, TRUE, 0, FALSE);
    }
    // The prototype is not a stored record and has no values from SetUp, so running the same
    // checks on both shows that these menus don't depend on the animal's data.
    std::vector<CRecord*> Animals() { return {animals.GetRecord(stored), animals.GetPrototype()}; }

    CRegisterTable table;
    CRegister contacts, animals;
    int stored = 0;
    CRecordCommandTable commands;
};

TEST_F(AnimalMenuItems, ToolsAndTagMenus)
{
    for (CRecord* animal : Animals()) {
        CTextMenu tools, toolsAdvanced;
        animal->AddMainMenuCommands(tools, toolsAdvanced, commands);
        // The first four items are the animal's own commands, which AddRecordCommands also gives
        // on their own. The closing separator sets them off from whatever is appended next.
        EXPECT_EQ(tools.items, (Items{"35004", "35022", "-", "35284", "35302", "-"}));
        EXPECT_EQ(toolsAdvanced.items, (Items{"-", "35285", "35286", "35288", "35289"}));

        CTextMenu tag, tagAdvanced;
        animal->AddTagMenuCommands(tag, tagAdvanced, commands);
        // The tagging commands sit one level down: the menu itself gets just the popup and a
        // separator.
        EXPECT_EQ(tag.items, (Items{"Tag Associated Records", "-"}));
        ASSERT_EQ(tag.popups.size(), 1u);
        EXPECT_EQ(tag.popups[0], kTagItems);
        EXPECT_EQ(tagAdvanced.items, (Items{"-", "35261", "35262"}));
    }
}

TEST_F(AnimalMenuItems, RecordMenuAndItsDataEntryPopup)
{
    const BOOL kept = UseSimplifiedAnimalEntSheet;
    const Items quick = {"-", "34465", "34464", "34466"};
    const Items advancedEntry = {"-", "34468", "34467", "34469"};
    for (BOOL simplified : {TRUE, FALSE}) {
        UseSimplifiedAnimalEntSheet = simplified;
        for (CRecord* animal : Animals()) {
            CTextMenu record, dataEntry, advanced;
            animal->AddLinkMenuCommands(record, dataEntry, advanced, commands);
            Items expected = quick;
            // With the simplified sheet these commands join the data entry popup. With the full
            // sheet they are left out, and the advanced menu stays empty in both cases.
            if (simplified) expected.insert(expected.end(), advancedEntry.begin(), advancedEntry.end());
            expected.push_back("-");
            // Four link popups follow the plain items, so the simplified sheet gives 4 + 4 + 1 + 4
            // = 13 items and the full one 4 + 1 + 4 = 9.
            ASSERT_EQ(dataEntry.items.size(), expected.size() + 4) << simplified;
            EXPECT_EQ(Items(dataEntry.items.begin(), dataEntry.items.begin() + expected.size()), expected);
            EXPECT_EQ(dataEntry.items.back(), "Owner");
            ASSERT_EQ(dataEntry.popups.size(), 4u);
            // Each link popup has three commands, and the numbers run on from popup to popup: the
            // one at index 2 starts at 35318 + 2 * 3 = 35324.
            const Items linkCommands[] = {{"35318", "35319", "35320"},
                                          {"35321", "35322", "35323"},
                                          {"35324", "35325", "35326"},
                                          {"35327", "35328", "35329"}};
            for (int link = 0; link < 4; ++link)
                EXPECT_EQ(dataEntry.popups[link], linkCommands[link]) << link;
            EXPECT_TRUE(advanced.items.empty());

            ASSERT_EQ(record.items.size(), 4u);
            EXPECT_EQ(record.items[0], "Search For Associated Records");
            EXPECT_EQ(record.items[1], "Add Associated Record");
            EXPECT_EQ(record.items[2], "Linked Records");
            EXPECT_EQ(record.items[3], "-");
            EXPECT_EQ(record.popups[0], kSearchItems);
            EXPECT_EQ(record.popups[1], kAddItems);
        }
    }
    UseSimplifiedAnimalEntSheet = kept;
}

TEST_F(AnimalMenuItems, RelatedRecordPopupsAndTheAnimalsOwnCommands)
{
    CTextMenu menu;
    // An entry already in the menu makes AddRelatedRecordCommands put a separator before its
    // popups, which gives 1 + 1 + 4 = 6 items.
    menu.AppendCommand(1, 0, nullptr);
    animals.GetRecord(stored)->AddRelatedRecordCommands(menu, commands);
    ASSERT_EQ(menu.items.size(), 6u);
    EXPECT_EQ(menu.items[1], "-");
    EXPECT_EQ(menu.items[2], "Search For Associated Records");
    EXPECT_EQ(menu.items[3], "Tag Associated Records");
    EXPECT_EQ(menu.items[4], "Add Associated Record");
    EXPECT_EQ(menu.items[5], "Linked Records");
    // Popups are counted separately, so popup 0 belongs to item 2.
    EXPECT_EQ(menu.popups[0], kSearchItems);
    EXPECT_EQ(menu.popups[1], kTagItems);
    EXPECT_EQ(menu.popups[2], kAddItems);

    CTextMenu own;
    animals.GetRecord(stored)->AddRecordCommands(own, commands);
    EXPECT_EQ(own.items, (Items{"35004", "35022", "-", "35284"}));
}

} // namespace
