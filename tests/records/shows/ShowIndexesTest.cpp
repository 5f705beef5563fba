/*
 * Checks which indexes CreateShowIndexes gives a show register and how two of them order the
 * records. The fixture puts contacts, animals and shows into one table and publishes the link
 * object, so that a show index can sort by the name of a linked animal. The tests create the
 * indexes first, then add animals, then the shows that point at them, and read back index names or
 * record numbers in index order.
 */
#include "records/animals/AnimalSchema.h"
#include "records/contacts/ContactSchema.h"
#include "records/shows/ShowFields.h"
#include "records/shows/ShowIndexes.h"
#include "records/shows/ShowSchema.h"
#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterLinks.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TableTransaction.h"
#include "store/schema/LinkedRecords.h"

#include <gtest/gtest.h>

#include <vector>

using namespace show_fields;

namespace {

constexpr int kAnimalName = 15;

// Contacts and animals in their registers' places, so that the show links find their records.
struct CShowIndexes : ::testing::Test
{
    CShowIndexes() : links(table)
    {
        contacts.Attach(table, ContactSchema());
        animals.Attach(table, AnimalSchema());
        shows.Attach(table, ShowSchema());
        SetLinkedRecords(&links);
    }
    // SetLinkedRecords holds a plain pointer to the member links. The destructor body runs before
    // the members are destroyed, so clearing it here leaves no moment at which it points to a dead
    // object.
    ~CShowIndexes() override { SetLinkedRecords(nullptr); }

    int AddAnimal(LPCTSTR name)
    {
        BeginTableTransaction(table, 0);
        CRecord* animal = animals.CreateRecord(nullptr, nullptr, 0, nullptr);
        animal->SetFieldText(kAnimalName, name);
        // The number is read before the commit, after which the pointer is not used again.
        const int r = animal->m_nRecordNumber;
        animals.CommitNewRecord(animal);
        EndTableTransaction(table, TRUE, 0, FALSE);
        return r;
    }
    int AddShow(int animal, LPCTSTR show, int year)
    {
        BeginTableTransaction(table, 0);
        CRecord* record = shows.CreateRecord(nullptr, nullptr, 0, nullptr);
        // The animal has to be a number that AddAnimal returned, or the indexes that sort by the
        // animal's name have no name to find.
        record->SetFieldLink(kAnimal, animal);
        record->SetFieldText(kShowName, show);
        // Each show is held on 1 June, so two shows of the same year tie on the date and the next
        // sort key decides.
        record->SetFieldDate(kShowDate, CPartialDate(year, 6, 1));
        record->SetFieldText(kClassName, "Open");
        const int r = record->m_nRecordNumber;
        shows.CommitNewRecord(record);
        EndTableTransaction(table, TRUE, 0, FALSE);
        return r;
    }
    std::vector<CString> Names()
    {
        std::vector<CString> names;
        for (int i = 0; i < shows.GetIndexCount(); ++i)
            names.push_back(shows.GetIndex(i)->GetName());
        return names;
    }
    std::vector<int> Entries(LPCTSTR name)
    {
        std::vector<int> out;
        // The name must be that of an existing index, because the result of FindIndex is
        // dereferenced without a check.
        auto& index = *static_cast<CRecordIndex*>(shows.FindIndex(name));
        for (int i = 0; i < index.GetCount(); ++i)
            out.push_back(index.GetAt(i));
        return out;
    }

    CRegisterTable table;
    CRegister contacts, animals, shows;
    CRegisterLinks links;
};

// The order matters as well as the content: the tests compare the whole list, and the index with
// the empty name comes first.
const std::vector<CString> kAllIndexes = {"",
                                          "subset",
                                          "byanimalthenjudge",
                                          "byjudgethenanimal",
                                          "byshowdate",
                                          "byshowname",
                                          "byclassname",
                                          "byplacing",
                                          "s-s-all-byanimal",
                                          "s-s-all-byjudge",
                                          "s-s-all-byshowname",
                                          "bycreationdate",
                                          "byupdatedate"};

TEST_F(CShowIndexes, ANewRegisterGetsTheThirteenInOrderAndASecondRunAddsNone)
{
    CreateShowIndexes(shows);
    EXPECT_EQ(Names(), kAllIndexes);
    EXPECT_STREQ(shows.FindIndex("byshowname")->GetDescription(), "By show name & class");
    CreateShowIndexes(shows);
    EXPECT_EQ(Names(), kAllIndexes);
}

TEST_F(CShowIndexes, ARegisterLackingSomeGetsExactlyThoseAndTheSearchResultsTheirName)
{
    CreateShowIndexes(shows);
    // With two of thirteen removed, eleven indexes keep their places. The missing ones are
    // appended at positions 11 and 12, in the order they have relative to each other in
    // kAllIndexes, and do not return to their old positions.
    ASSERT_TRUE(shows.RemoveIndex("byplacing", FALSE));
    ASSERT_TRUE(shows.RemoveIndex("s-s-all-byjudge", FALSE));
    static_cast<CRecordIndex*>(shows.FindIndex("byshowdate"))->m_strDescription = "Mine";
    // This description is put back to the standard text by the next run, unlike that of
    // byshowdate, which is kept.
    static_cast<CRecordIndex*>(shows.FindIndex("subset"))->m_strDescription = "Found";
    CreateShowIndexes(shows);
    ASSERT_EQ(shows.GetIndexCount(), 13);
    EXPECT_EQ(Names()[11], "byplacing");
    EXPECT_EQ(Names()[12], "s-s-all-byjudge");
    EXPECT_STREQ(shows.FindIndex("byshowdate")->GetDescription(), "Mine") << "the user's change stays";
    EXPECT_STREQ(shows.FindIndex("subset")->GetDescription(), "Search Results");
}

TEST_F(CShowIndexes, ByShowDateListsTheLatestShowFirstThenTheAnimalsByName)
{
    CreateShowIndexes(shows);
    // Zoe is added before Amy, so ascending animal numbers would not give the order by name.
    const int zoe = AddAnimal("Zoe"), amy = AddAnimal("Amy");
    const int older = AddShow(amy, "Spring", 2019);
    const int zoeLater = AddShow(zoe, "Summer", 2021);
    const int amyLater = AddShow(amy, "Summer", 2021);
    // Both 2021 shows precede the one of 2019. They share date and show name, so Amy's comes
    // before Zoe's.
    EXPECT_EQ(Entries("byshowdate"), (std::vector<int>{amyLater, zoeLater, older}));
    // The first index sorts by the animal's name, then the latest show first.
    EXPECT_EQ(Entries(""), (std::vector<int>{amyLater, older, zoeLater}));
}

} // namespace
