/*
 * Tests the contacts' standard indexes: which ones CreateContactIndexes adds, what it resets when
 * run again, and how the lists choose and order contacts. The tests start from an empty register
 * without these indexes and call CreateContactIndexes themselves. One adds its contacts first and
 * another afterwards, so both the filling of a new index and its upkeep on commits are covered.
 */
#include "records/contacts/ContactFields.h"
#include "records/contacts/ContactIndexes.h"
#include "records/contacts/ContactSchema.h"
#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TableTransaction.h"
#include "text/TermTable.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace contact_fields;

namespace {

struct CContactIndexes : ::testing::Test
{
    CContactIndexes() { contacts.Attach(table, ContactSchema()); }

    // Adds a contact with the name parts and the flags set, in a transaction of its own.
    int Add(LPCTSTR title, LPCTSTR forenames, LPCTSTR surname, std::initializer_list<int> flags = {})
    {
        BeginTableTransaction(table, 0);
        CRecord* record = contacts.CreateRecord(nullptr, nullptr, 0, nullptr);
        // An empty part is left unset, so a contact can lack a title or forenames. The texts must
        // not be null, as their first character is read.
        for (auto [id, text] : {std::pair{kTitle, title}, {kForenames, forenames}, {kSurname, surname}})
            if (*text) record->SetFieldText(id, text);
        for (int flag : flags)
            record->SetFieldFlag(flag, TRUE);
        const int r = record->m_nRecordNumber;
        contacts.CommitNewRecord(record);
        EndTableTransaction(table, TRUE, 0, FALSE);
        return r;
    }
    // The index must exist, since the result is dereferenced unchecked; tests therefore call
    // CreateContactIndexes or AddIndex first.
    CRecordIndex& Index(LPCTSTR name) { return *static_cast<CRecordIndex*>(contacts.FindIndex(name)); }
    std::vector<int> Entries(LPCTSTR name)
    {
        // Record numbers in the index's own order, so comparing the vectors checks selection and
        // sorting together.
        std::vector<int> out;
        CRecordIndex& index = Index(name);
        for (int i = 0; i < index.GetCount(); ++i)
            out.push_back(index.GetAt(i));
        return out;
    }
    std::vector<CString> Names()
    {
        std::vector<CString> names;
        for (int i = 0; i < contacts.GetIndexCount(); ++i)
            names.push_back(contacts.GetIndex(i)->GetName());
        return names;
    }

    CRegisterTable table;
    CRegister contacts;
};

TEST_F(CContactIndexes, ANewDatabaseGetsTheTwentyTwoIndexesInOrderAndASecondRunAddsNone)
{
    CreateContactIndexes(contacts);
    const std::vector<CString> expected = {"",
                                           "d-uniq",
                                           "subset",
                                           "country",
                                           "s-c-unique",
                                           "s-c-withemailaddresses-byname",
                                           "s-c-withwebsites-byname",
                                           "prefixes",
                                           "d-c-judges",
                                           "d-c-showmanagers",
                                           "d-c-showorganisingbodies",
                                           "d-c-breeders",
                                           "d-c-vets",
                                           "d-c-aha",
                                           "boughtfromyou",
                                           "boughtfromthem",
                                           "usedyourstuds",
                                           "usedtheirstuds",
                                           "animalenquiry",
                                           "studenquiry",
                                           "bycreationdate",
                                           "byupdatedate"};
    EXPECT_EQ(Names(), expected);
    // Names already present are passed over, which makes the call repeatable on a database that
    // has some or all of the indexes.
    CreateContactIndexes(contacts);
    EXPECT_EQ(Names().size(), 22u);
}

TEST_F(CContactIndexes, AnIndexOfTheSameNameInAnotherCaseBlocksTheStandardOne)
{
    CIndexItemList keys;
    // Added before the standard ones, so "Country" already holds the name when "country" is due.
    // The total stays 22 and the lookup, which ignores case, finds this index with its own
    // description.
    contacts.AddIndex(new CRecordIndex("Country", "Mine", &contacts, keys, CIndexConditionList(TRUE),
                                       CRecordIndex::kOrdinary, nullptr, FALSE, -1),
                      0);
    CreateContactIndexes(contacts);
    EXPECT_EQ(Names().size(), 22u);
    EXPECT_STREQ(Index("country").m_strDescription, "Mine");
}

TEST_F(CContactIndexes, EveryRunResetsThePickerCaptions)
{
    // The term has to be set before the indexes are made, because their captions are taken from
    // the term table at that moment.
    AddTerm("showmanagers", "show secretaries", 0);
    CreateContactIndexes(contacts);
    EXPECT_STREQ(Index("d-c-aha").m_strDescription, "your own details");
    // Overwrites five captions, four that the next run must restore and "d-c-aha", which it must
    // leave.
    for (LPCTSTR name : {"d-uniq", "subset", "d-c-judges", "d-c-showmanagers", "d-c-aha"})
        Index(name).m_strDescription = "changed";
    // A different term for the second run shows that the caption is worked out afresh: "stewards"
    // must appear, not the earlier "show secretaries".
    AddTerm("showmanagers", "stewards", 0);
    CreateContactIndexes(contacts);
    EXPECT_STREQ(Index("d-uniq").m_strDescription, "contacts");
    EXPECT_STREQ(Index("subset").m_strDescription, "Search Results");
    EXPECT_STREQ(Index("d-c-judges").m_strDescription, "judges");
    EXPECT_STREQ(Index("d-c-showmanagers").m_strDescription, "stewards");
    // Captioned only when made: the user may rename it.
    EXPECT_STREQ(Index("d-c-aha").m_strDescription, "changed");
    EXPECT_EQ(Index("d-c-showorganisingbodies").m_nImages[0], 8704);
    EXPECT_EQ(Index("d-c-vets").m_nImages[1], 6144);
    EXPECT_EQ(Index("d-c-judges").m_nImages[0], -1);
}

TEST_F(CContactIndexes, TheFirstIndexShowsItsEightyTwoColumns)
{
    CColumnList columns;
    BuildContactListColumns(columns);
    ASSERT_EQ(columns.GetSize(), 82);
    EXPECT_EQ(columns.GetColumn(0)->m_nFieldId, kSurname);
    EXPECT_EQ(columns.GetColumn(81)->m_nFieldId, kNotes);
    std::set<int> ids;
    // A set drops repeats, so 82 ids from 82 columns prove that no field is shown twice.
    for (INT_PTR i = 0; i < columns.GetSize(); ++i)
        ids.insert(columns.GetColumn(i)->m_nFieldId);
    EXPECT_EQ(ids.size(), 82u);
    // These fields must stay out of the column list; one that slipped in would be named in the
    // failure message.
    for (int hidden : {kIsOwnUser, kHasEmail, kHasWebsite, kFullName, 463})
        EXPECT_EQ(ids.count(hidden), 0u) << hidden;
}

TEST_F(CContactIndexes, ListsSelectAndOrderAsTheirDefinitionsSay)
{
    // The contacts are added before the indexes exist, so CreateContactIndexes has to fill them
    // from records already there. Each contact's flag decides which of the "d-c-" lists it appears
    // in.
    const int vet = Add("", "", "Moss", {kIsVet});
    const int annSmith = Add("Mrs", "Ann", "smith", {kIsJudge});
    const int smith = Add("Mr", "", "Smith", {kIsBreeder});
    const int bobSmith = Add("", "Bob", "SMITH", {kIsBreeder});
    CreateContactIndexes(contacts);
    // Surnames equal in any case order by forenames; no forenames come last.
    EXPECT_EQ(Entries(""), (std::vector<int>{vet, annSmith, bobSmith, smith}));
    // The search results begin empty, whereas "d-uniq" below holds all four contacts.
    EXPECT_TRUE(Entries("subset").empty());
    EXPECT_EQ(Entries("d-c-vets"), (std::vector<int>{vet}));
    // Smith was added before Bob, so this order can come only from the sort: equal surnames, then
    // "Bob" ahead of no forenames.
    EXPECT_EQ(Entries("d-c-breeders"), (std::vector<int>{bobSmith, smith}));
    EXPECT_TRUE(Entries("d-c-judges") == (std::vector<int>{annSmith}));
    EXPECT_TRUE(Entries("d-c-showmanagers").empty());
    EXPECT_EQ(Entries("d-uniq").size(), 4u);
}

TEST_F(CContactIndexes, StudEnquiriesListTheLatestFirst)
{
    CreateContactIndexes(contacts);
    const int older = Add("", "", "Ash", {kStudEnquiry});
    const int newer = Add("", "", "Birch", {kStudEnquiry});
    const int sameDay = Add("", "", "Alder", {kStudEnquiry});
    // Two contacts share a date, to show what decides between equals as well as that the latest
    // comes first.
    const std::pair<int, CPartialDate> dates[] = {{older, CPartialDate(2020, 1, 5)},
                                                  {newer, CPartialDate(2024, 6, 1)},
                                                  {sameDay, CPartialDate(2020, 1, 5)}};
    BeginTableTransaction(table, 0);
    for (const auto& [r, date] : dates) {
        // The indexes exist already and the contacts went in undated, so the commits have to move
        // each one to the place its date gives it.
        CRecord* copy = contacts.BeginUpdate(r);
        copy->SetFieldDate(kStudEnquiryDate, date);
        contacts.CommitUpdate(copy);
    }
    EndTableTransaction(table, TRUE, 0, FALSE);
    // Birch leads with 2024. Of the two from January 2020, Alder precedes Ash although Ash was
    // added first.
    EXPECT_EQ(Entries("studenquiry"), (std::vector<int>{newer, sameDay, older}));
}

} // namespace
