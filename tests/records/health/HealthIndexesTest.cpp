/*
 * Checks the default indexes of the vet and vaccination registers: which ones are made and in what
 * order, how they sort, and how related-record searches and menus use them. Tests create the
 * indexes, add records with AddVisit and AddVaccination, then compare the record numbers these
 * return with the contents of an index. Related runs a record's own search and filters the index
 * it names by the conditions it fills in. One test also rebuilds the indexes in bulk and expects
 * the same order as when they were kept record by record.
 */
#include "persist/PreferenceValues.h"
#include "records/health/HealthIndexes.h"
#include "records/health/HealthRecord.h"
#include "records/health/VaccinationFields.h"
#include "records/health/VetFields.h"
#include "resources/health.h"
#include "store/indexes/RecordIndex.h"
#include "store/records/RecordCommandTable.h"
#include "store/records/RecordMenu.h"
#include "store/registers/IndexConditionList.h"

#include "tests/records/TextMenu.h"
#include "tests/records/health/HealthTestRegisters.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

namespace vac = vaccination_fields;

struct CHealthIndexes : CHealthRegisters
{
    // A negative animal or vet leaves that link unset, which is a different case from a link to a
    // record without a name. The returned record number is what the expected orders are written
    // in.
    int AddVisit(int animal, int vet, const CPartialDate& date)
    {
        return Add(vets, [&](CRecord& r) {
            if (animal >= 0) r.SetFieldLink(vet_fields::kAnimal, animal);
            if (vet >= 0) r.SetFieldLink(vet_fields::kVet, vet);
            r.SetFieldDate(vet_fields::kVisitDate, date);
        });
    }
    int AddVaccination(int animal, int vet, const CPartialDate& date)
    {
        // Works like AddVisit, with the same meaning of negative numbers, and also fills the first
        // of the eight vaccine types.
        return Add(vaccinations, [&](CRecord& r) {
            if (animal >= 0) r.SetFieldLink(vac::kAnimal, animal);
            if (vet >= 0) r.SetFieldLink(vac::kVet, vet);
            r.SetFieldDate(vac::kDate, date);
            r.SetFieldText(vac::TypeField(1), "Mites");
        });
    }
    // Whether the related selection finds its index, and the entries it then selects.
    bool Related(CRegister& reg, int r, int selection, std::vector<int>* found = nullptr,
                 CString* caption = nullptr)
    {
        // The search fills in both the conditions and the index. The index lists records of every
        // animal and vet, so the conditions are needed to pick out the related ones.
        CIndexConditionList criteria(FALSE);
        CRecordIndex* index = nullptr;
        CString name;
        const BOOL ok = reg.GetRecord(r)->SearchRelatedRecords(selection, criteria, index, name);
        // The caption is copied even when the search fails, but the index is used only after
        // success, since it starts as null.
        if (caption) *caption = name;
        if (ok && found) {
            // Clearing first lets a test reuse one vector for several searches. After a failed
            // search the vector keeps its earlier contents.
            found->clear();
            // Walking the index from its start keeps its order in the result, so the tests can
            // check sorting as well as selection.
            for (int i = 0; i < index->GetCount(); ++i)
                if (reg.GetRecord(index->GetAt(i))->MatchesConditions(criteria.m_conditions, FALSE, 0))
                    found->push_back(index->GetAt(i));
        }
        return ok;
    }
};

// Names are compared by position, so the order of creation matters too. The two registers differ:
// "date" comes before "subset" here, while the vaccinations have "subset" before "bydate".
const std::vector<CString> kVetIndexes = {
    "", "date", "subset", "s-v-all-byanimal", "s-v-all-byvet", "bycreationdate", "byupdatedate"};
const std::vector<CString> kVaccinationIndexes = {
    "", "subset", "bydate", "s-j-all-byanimal", "s-j-all-byvet", "bycreationdate", "byupdatedate"};

TEST_F(CHealthIndexes, ANewRegisterGetsTheSevenInOrderAndASecondRunAddsNone)
{
    // The second round runs on registers that already have all seven, and expects the same lists
    // with no doubles.
    for (int run = 0; run < 2; ++run) {
        CreateVetIndexes(vets);
        CreateVaccinationIndexes(vaccinations);
        EXPECT_EQ(Names(vets), kVetIndexes);
        EXPECT_EQ(Names(vaccinations), kVaccinationIndexes);
    }
    // The vaccination lists show the animal, the date and the eight types, brands and batches not.
    const CColumnList& columns = static_cast<CRecordIndex*>(vaccinations.FindIndex("bydate"))->m_columns;
    // Ten columns are the date, the animal and the eight types, 1 + 1 + 8, which puts type 8 in
    // column 9.
    ASSERT_EQ(columns.GetSize(), 10);
    EXPECT_EQ(columns.GetColumn(0)->m_nFieldId, vac::kDate);
    EXPECT_EQ(columns.GetColumn(9)->m_nFieldId, vac::TypeField(8));
    // The date lists end with the user flags.
    const CColumnList& created = static_cast<CRecordIndex*>(vets.FindIndex("bycreationdate"))->m_columns;
    EXPECT_STREQ(created.GetColumn(created.GetSize() - 1)->m_strTemplate, "<UserAttributes>");
}

TEST_F(CHealthIndexes, TheSearchResultsAreRenamedEveryRunWhileTheOthersKeepTheUsersCaption)
{
    for (CRegister* reg : {&vets, &vaccinations}) {
        if (reg == &vets)
            CreateVetIndexes(*reg);
        else
            CreateVaccinationIndexes(*reg);
        // The captions are written straight into the indexes, as if the user had renamed them.
        // After the second run only that of "subset" is expected to be reset.
        static_cast<CRecordIndex*>(reg->FindIndex(""))->m_strDescription = "Mine";
        static_cast<CRecordIndex*>(reg->FindIndex("subset"))->m_strDescription = "Found";
        if (reg == &vets)
            CreateVetIndexes(*reg);
        else
            CreateVaccinationIndexes(*reg);
        EXPECT_STREQ(reg->FindIndex("")->GetDescription(), "Mine");
        EXPECT_STREQ(reg->FindIndex("subset")->GetDescription(), "Search Results");
    }
}

TEST_F(CHealthIndexes, TheDateListsShowTheNewestFirstThenByTheAnimalsName)
{
    CreateVetIndexes(vets);
    CreateVaccinationIndexes(vaccinations);
    // Zoe is added before Amy, so the order of the record numbers is the reverse of the order of
    // the names, and a tie on the date cannot come out right by accident.
    const int zoe = AddAnimal("Zoe"), amy = AddAnimal("Amy");
    const int vet = AddVet("Herriot");
    const int older = AddVisit(amy, vet, CPartialDate(2019, 3, 1));
    const int zoeLater = AddVisit(zoe, vet, CPartialDate(2021, 5, 2));
    const int amyLater = AddVisit(amy, vet, CPartialDate(2021, 5, 2));
    EXPECT_EQ(Entries(vets, "date"), (std::vector<int>{amyLater, zoeLater, older}));
    // The main index goes by animal first and by date, newest first, within each: Amy 2021, Amy
    // 2019, Zoe 2021. The "date" index above puts both visits of 2021 before the one of 2019.
    EXPECT_EQ(Entries(vets, ""), (std::vector<int>{amyLater, older, zoeLater}));
    const int jabOlder = AddVaccination(zoe, vet, CPartialDate(2018, 1, 1));
    const int jabZoe = AddVaccination(zoe, vet, CPartialDate(2020, 1, 1));
    const int jabAmy = AddVaccination(amy, vet, CPartialDate(2020, 1, 1));
    EXPECT_EQ(Entries(vaccinations, "bydate"), (std::vector<int>{jabAmy, jabZoe, jabOlder}));
}

// Visits and vaccinations whose animals and vets share names ignoring case, have an empty name, none or
// are missing, on shared dates, some changed after later ones were added: built together, the indexes
// hold the order they held while kept record by record.
TEST_F(CHealthIndexes, BuiltTogetherTheyHoldTheOrderKeptRecordByRecord)
{
    CreateVetIndexes(vets);
    CreateVaccinationIndexes(vaccinations);
    // Adds a record without setting its name at all, as opposed to AddAnimal("") and AddVet(""),
    // which set an empty one. Both kinds have to sort the same way in either build.
    const auto unnamed = [](CRecord&) {};
    const std::vector<int> herd = {AddAnimal("Amy"), AddAnimal("amy"),      AddAnimal("Zoë"),
                                   AddAnimal("Bea"), Add(animals, unnamed), AddAnimal("")};
    const std::vector<int> practice = {AddVet("Herriot"), AddVet("herriot"), AddVet("Farnon"),
                                       Add(contacts, unnamed), AddVet("")};
    std::vector<std::pair<int, int>> added;
    // The remainders mix missing links with shared names and dates. For n = 13, 13 % 7 is 6, so
    // there is no animal; the vet is practice[4], the one with the empty name; the date is 1
    // January 2021. Rounds 0 and 12 share both animal and date, so such ties need a settled order
    // too.
    for (int n = 0; n < 60; ++n) {
        const int animal = n % 7 == 6 ? -1 : herd[size_t(n % 6)];
        const int vet = n % 11 == 10 ? -1 : practice[size_t((n / 3) % 5)];
        const CPartialDate date(2020 + n % 2, 1 + (n / 2) % 3, 1);
        added.emplace_back(AddVisit(animal, vet, date), AddVaccination(animal, vet, date));
    }
    // Early records given the values of later ones join their ties after them.
    const auto moveTo = [&](CRegister& reg, int r, int vetField, int dateField) {
        // The changes go to the copy that BeginUpdate hands out and reach the register with
        // CommitUpdate, all inside one table transaction.
        BeginTableTransaction(table, 0);
        CRecord* copy = reg.BeginUpdate(r);
        // This vet is "herriot", which equals "Herriot" when case is ignored, and the date is one
        // that other rounds, such as n = 3, already use. The moved record therefore lands among
        // existing ties.
        copy->SetFieldLink(vetField, practice[1]);
        copy->SetFieldDate(dateField, CPartialDate(2021, 2, 1));
        reg.CommitUpdate(copy);
        EndTableTransaction(table, TRUE, 0, FALSE);
    };
    // Every fourth round is moved, 15 records in each register. Their numbers are lower than those
    // of many records they now tie with, so the number alone does not tell when a record joined
    // the tie.
    for (int n = 0; n < 60; n += 4) {
        moveTo(vets, added[size_t(n)].first, vet_fields::kVet, vet_fields::kVisitDate);
        moveTo(vaccinations, added[size_t(n)].second, vac::kVet, vac::kDate);
    }
    for (CRegister* reg : {&vets, &vaccinations}) {
        std::vector<std::vector<int>> kept;
        std::vector<CRecordIndex*> indexes;
        for (const CString& name : Names(*reg)) {
            // The order has to be read before the rebuild, because BuildIndexesTogether works on
            // these same index objects and replaces what they hold.
            kept.push_back(Entries(*reg, name));
            indexes.push_back(static_cast<CRecordIndex*>(reg->FindIndex(name)));
        }
        BuildIndexesTogether(indexes);
        for (size_t i = 0; i < indexes.size(); ++i)
            EXPECT_EQ(Entries(*reg, indexes[i]->GetName()), kept[i]) << LPCTSTR(indexes[i]->GetName());
    }
}

TEST_F(CHealthIndexes, RelatedRecordsAreThoseOfTheSameAnimalOrVetByName)
{
    CreateVetIndexes(vets);
    CreateVaccinationIndexes(vaccinations);
    const int zoe = AddAnimal("Zoe"), amy = AddAnimal("Amy");
    const int herriot = AddVet("Herriot"), farnon = AddVet("Farnon");
    const int first = AddVisit(zoe, herriot, CPartialDate(2020, 1, 1));
    const int second = AddVisit(zoe, farnon, CPartialDate(2021, 1, 1));
    const int third = AddVisit(amy, herriot, CPartialDate(2022, 1, 1));
    std::vector<int> found;
    CString caption;
    ASSERT_TRUE(Related(vets, first, CHealthRecord::kSameAnimal, &found, &caption));
    // The record searched from is itself among the results, and they come newest first: the visit
    // of 2021, then that of 2020.
    EXPECT_EQ(found, (std::vector<int>{second, first}));
    EXPECT_NE(caption.Find("Vet records concerning "), -1);
    EXPECT_NE(caption.Find("Zoe"), -1) << LPCTSTR(caption);
    ASSERT_TRUE(Related(vets, first, CHealthRecord::kSameVet, &found));
    EXPECT_EQ(found, (std::vector<int>{third, first}));
    // A selection that stands for neither the animal nor the vet finds nothing, even though this
    // record has both links.
    EXPECT_FALSE(Related(vets, first, 2));

    const int jab = AddVaccination(zoe, farnon, CPartialDate(2020, 1, 1));
    ASSERT_TRUE(Related(vaccinations, jab, CHealthRecord::kSameVet, &found, &caption));
    // Farnon also has a visit, but it is in the other register, so only the vaccination is found.
    EXPECT_EQ(found, (std::vector<int>{jab}));
    EXPECT_EQ(caption.Find("Vaccination records concerning "), 0);
}

// Without the animal the animal pair of commands has nothing to find, without the vet the vet pair;
// a deleted look-up index leaves its pair disabled until the default indexes are made again.
TEST_F(CHealthIndexes, ASelectionWithoutItsLinkOrItsIndexFindsNothing)
{
    CreateVetIndexes(vets);
    CreateVaccinationIndexes(vaccinations);
    const int zoe = AddAnimal("Zoe");
    const int herriot = AddVet("Herriot");
    // One visit lacks its vet and the other its animal, so each can answer just one of the two
    // searches.
    const int noVet = AddVisit(zoe, -1, CPartialDate(2020, 1, 1));
    const int noAnimal = AddVisit(-1, herriot, CPartialDate(2020, 1, 1));
    EXPECT_TRUE(Related(vets, noVet, CHealthRecord::kSameAnimal));
    EXPECT_FALSE(Related(vets, noVet, CHealthRecord::kSameVet));
    EXPECT_FALSE(Related(vets, noAnimal, CHealthRecord::kSameAnimal));
    EXPECT_TRUE(Related(vets, noAnimal, CHealthRecord::kSameVet));
    const int jabNoVet = AddVaccination(zoe, -1, CPartialDate(2020, 1, 1));
    EXPECT_TRUE(Related(vaccinations, jabNoVet, CHealthRecord::kSameAnimal));
    EXPECT_FALSE(Related(vaccinations, jabNoVet, CHealthRecord::kSameVet));

    // The link to the vet is still there, so the search now fails for want of its index alone.
    ASSERT_TRUE(vets.RemoveIndex("s-v-all-byvet", FALSE));
    EXPECT_FALSE(Related(vets, noAnimal, CHealthRecord::kSameVet));
    CreateVetIndexes(vets);
    // Only the missing index is made again, and it goes to the end of the list instead of its
    // former place before "bycreationdate".
    EXPECT_EQ(Names(vets).back(), "s-v-all-byvet");
    EXPECT_TRUE(Related(vets, noAnimal, CHealthRecord::kSameVet));
}

TEST_F(CHealthIndexes, TheRelatedRecordMenusHoldTheirCommandsAndTheLinkedRecords)
{
    const int zoe = AddAnimal("Zoe");
    const int herriot = AddVet("Herriot");
    const int visit = AddVisit(zoe, herriot, CPartialDate(2020, 1, 1));
    const int jab = AddVaccination(zoe, herriot, CPartialDate(2020, 1, 1));
    // The setting is global and the loop below switches it, so its value is kept here and put back
    // at the end.
    const BOOL kept = UseSimplifiedAnimalEntSheet;
    struct
    {
        // A reference, so the cases work on the fixture's own registers.
        CRegister& reg;
        int r;
        std::vector<std::string> search, tag;
    } cases[] = {
        {vets, visit, {"35314", "35315"}, {"35316", "35317"}},
        {vaccinations, jab, {"35230", "35231"}, {"35232", "35233"}},
    };
    for (auto& c : cases) {
        // The setting changes the size of the linked records menu alone: 5 entries when
        // simplified, 9 otherwise. The search and tag commands are the same in both.
        for (auto [simplified, entries] : {std::pair{TRUE, size_t(5)}, std::pair{FALSE, size_t(9)}}) {
            UseSimplifiedAnimalEntSheet = simplified;
            CTextMenu menu;
            // The menu starts with one item, so the separator expected at position 1 is the one
            // added by the method under test.
            menu.AppendSeparator();
            CRecordCommandTable commands;
            c.reg.GetRecord(c.r)->AddRelatedRecordCommands(menu, commands);
            // Stops the test before the popups are read by position: search, tag, then linked
            // records.
            ASSERT_EQ(menu.popups.size(), 3u);
            EXPECT_EQ(menu.items[1], "-") << "a separator after the items already there";
            EXPECT_EQ(menu.popups[0], c.search);
            EXPECT_EQ(menu.popups[1], c.tag);
            EXPECT_EQ(menu.items.back(), "Linked Records");
            EXPECT_EQ(menu.popups[2].size(), entries) << simplified;
        }
        CTextMenu link, dataEntry, advanced;
        CRecordCommandTable commands;
        c.reg.GetRecord(c.r)->AddLinkMenuCommands(link, dataEntry, advanced, commands);
        // The link menu takes over the search commands and ends with a separator, while the tag
        // commands go to a menu of their own, as its single popup.
        ASSERT_EQ(link.popups.size(), 2u);
        EXPECT_EQ(link.popups[0], c.search);
        EXPECT_EQ(link.items.back(), "-");
        CTextMenu tag;
        c.reg.GetRecord(c.r)->AddTagMenuCommands(tag, advanced, commands);
        ASSERT_EQ(tag.popups.size(), 1u);
        EXPECT_EQ(tag.popups[0], c.tag);
    }
    UseSimplifiedAnimalEntSheet = kept;
}

} // namespace
