/*
 * Tests the standard indexes of an animal register: which ones are created and in what order,
 * their captions, columns and images, and the order in which they list animals. The fixture
 * attaches a contacts and an animals register to one table; its helpers add or change records,
 * each call in a transaction of its own, and read back names, entries and column ids. Some tests
 * create the indexes before adding records, so that they are kept change by change, others
 * afterwards, so that creation must take in stored records. Entries are compared as lists of
 * record numbers, so order counts as well as membership.
 */
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalIndexes.h"
#include "records/animals/AnimalRegistration.h"
#include "records/animals/AnimalSchema.h"
#include "records/contacts/ContactFields.h"
#include "records/contacts/ContactSchema.h"
#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterLinks.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TableTransaction.h"
#include "store/schema/TextField.h"
#include "text/TermTable.h"
#include "values/PartialDate.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

using namespace animal_fields;

namespace {

// Compared as a whole list, so an index added to the standard set needs its name here at the same
// position. The first index has an empty name and counts as one of the 24.
const std::vector<CString> kStandardNames = {"",
                                             "d-uniq",
                                             "subset",
                                             "breed",
                                             "regno",
                                             "brandmark",
                                             "title",
                                             "father",
                                             "mother",
                                             "breeder",
                                             "owner",
                                             "d-a-male-byname",
                                             "d-a-female-byname",
                                             "s-a-all-byname",
                                             "s-a-all-byfather",
                                             "s-a-all-bymother",
                                             "s-a-all-bybreeder",
                                             "s-a-all-byowner",
                                             "s-a-all-bypurchasedfrom",
                                             "s-a-all-bysoldto",
                                             "bycreationdate",
                                             "byupdatedate",
                                             "s-a-all-byrighttoleftname",
                                             "bynameplusinbreeding"};

struct CAnimalIndexes : ::testing::Test
{
    CAnimalIndexes()
    {
        contacts.Attach(table, ContactSchema());
        animals.Attach(table, AnimalSchema());
        SetLinkedRecords(&links);
        // A change that reaches many records (an animal with many offspring) rebuilds the deferred
        // indexes, as in the program.
        InstallRecordIndexes();
    }
    // The pointer set in the constructor refers to a member, so it is cleared in the destructor's
    // body, which runs before the members are destroyed.
    ~CAnimalIndexes() override { SetLinkedRecords(nullptr); }

    // Adds an animal of the sex given (-1 for none) with its parents, in a transaction of its own; an
    // empty name leaves it without one.
    int Add(LPCTSTR name, int sex, int father = -1, int mother = -1)
    {
        // The fields are filled before the commit, so the new record enters the register with its
        // name, sex and parents already set.
        BeginTableTransaction(table, 0);
        CRecord* record = animals.CreateRecord(nullptr, nullptr, 0, nullptr);
        // The name must not be null, because its first character is read here.
        if (*name) record->SetFieldText(kName, name);
        // Zero is a real sex and a real record number, so only a negative value means that none is
        // given.
        if (sex >= 0) record->SetFieldFlag(kSex, sex);
        if (father >= 0) record->SetFieldLink(kFather, father);
        if (mother >= 0) record->SetFieldLink(kMother, mother);
        // The number is taken before the commit; after it the record pointer is not used again.
        const int r = record->m_nRecordNumber;
        animals.CommitNewRecord(record);
        EndTableTransaction(table, TRUE, 0, FALSE);
        return r;
    }
    void SetCreated(int r, const CPartialDate& date, int minutes)
    {
        BeginTableTransaction(table, 0);
        // BeginUpdate gives a copy to edit, and CommitUpdate puts it back, so the setters must
        // stay between the two calls.
        CRecord* copy = animals.BeginUpdate(r);
        // Fields 436 and 437 are the date and the time by which bycreationdate sorts.
        copy->SetFieldDate(436, date);
        copy->SetFieldTime(437, minutes);
        animals.CommitUpdate(copy);
        EndTableTransaction(table, TRUE, 0, FALSE);
    }
    int AddContact(LPCTSTR surname, LPCTSTR forenames)
    {
        BeginTableTransaction(table, 0);
        CRecord* record = contacts.CreateRecord(nullptr, nullptr, 0, nullptr);
        // A null part stays without a value; an empty one is an empty text.
        if (surname) record->SetFieldText(contact_fields::kSurname, surname);
        if (forenames) record->SetFieldText(contact_fields::kForenames, forenames);
        const int r = record->m_nRecordNumber;
        contacts.CommitNewRecord(record);
        EndTableTransaction(table, TRUE, 0, FALSE);
        return r;
    }
    // The name must belong to an existing index: FindIndex returns null for an absent one, and the
    // result is dereferenced without a check.
    CRecordIndex& Index(LPCTSTR name) { return *static_cast<CRecordIndex*>(animals.FindIndex(name)); }
    // Copies the record numbers out in index order, so the result stays as it was when the index
    // is changed or rebuilt later. The herd test depends on this for its comparisons.
    std::vector<int> Entries(LPCTSTR name)
    {
        std::vector<int> out;
        CRecordIndex& index = Index(name);
        for (int i = 0; i < index.GetCount(); ++i)
            out.push_back(index.GetAt(i));
        return out;
    }
    std::vector<CString> Names()
    {
        std::vector<CString> names;
        for (int i = 0; i < animals.GetIndexCount(); ++i)
            names.push_back(animals.GetIndex(i)->GetName());
        return names;
    }
    // A column that shows no field of its own gives 0, as the nine inbreeding columns do.
    std::vector<int> ColumnIds(LPCTSTR name)
    {
        std::vector<int> ids;
        const CColumnList& columns = Index(name).m_columns;
        for (INT_PTR i = 0; i < columns.GetSize(); ++i)
            ids.push_back(columns.GetColumn(i)->m_nFieldId);
        return ids;
    }

    // Members are destroyed in reverse order, so the table declared first outlives the registers
    // attached to it and the links built on it.
    CRegisterTable table;
    CRegister contacts;
    CRegister animals;
    CRegisterLinks links{table};
};

TEST_F(CAnimalIndexes, ANewRegisterGetsTheTwentyFourInOrderAndASecondRunAddsNone)
{
    CreateAnimalDefaultIndexes(animals);
    EXPECT_EQ(Names(), kStandardNames);
    // The second call finds each name already present; a duplicate would lengthen the list and
    // fail the comparison.
    CreateAnimalDefaultIndexes(animals);
    EXPECT_EQ(Names(), kStandardNames);
}

// The register is filled beforehand with 24 bare indexes under upper-case names such as D-UNIQ,
// each captioned Mine and without sort keys. Creation has to match them without regard to case.
TEST_F(CAnimalIndexes, IndexesAlreadyThereInAnyCaseKeepTheirFormAndOnlyFourCaptionsAreSetAgain)
{
    // The renewed captions come from these terms, so the terms are set before the indexes are
    // created: cavies becomes the caption of d-uniq, boars and sows those of the two pickers by
    // sex.
    AddTerm("animals", "cavies", 0);
    AddTerm("fathers", "boars", 0);
    AddTerm("mothers", "sows", 0);
    for (const CString& name : kStandardNames) {
        CString upper = name;
        upper.MakeUpper();
        animals.AddIndex(new CRecordIndex(upper, "Mine", &animals, CIndexItemList(),
                                          CIndexConditionList(TRUE), CRecordIndex::kOrdinary, nullptr, FALSE,
                                          -1),
                         0);
    }
    CreateAnimalDefaultIndexes(animals);
    // A count of 24 shows that no lower-case twin was added beside an upper-case index.
    ASSERT_EQ(Names().size(), 24u);
    EXPECT_STREQ(Index("d-uniq").m_strDescription, "cavies");
    EXPECT_STREQ(Index("subset").m_strDescription, "Search Results");
    EXPECT_STREQ(Index("d-a-male-byname").m_strDescription, "boars");
    EXPECT_STREQ(Index("d-a-female-byname").m_strDescription, "sows");
    // Besides the caption, the empty sort keys show that the index is still the one made above and
    // was not exchanged for a standard one.
    for (LPCTSTR kept : {"", "breed", "s-a-all-byname", "bynameplusinbreeding"}) {
        EXPECT_STREQ(Index(kept).m_strDescription, "Mine") << kept;
        EXPECT_EQ(Index(kept).m_sortKeys.m_items.GetSize(), 0) << kept;
    }
}

// The removed index is the last of the list, so adding it at the end restores the complete order.
TEST_F(CAnimalIndexes, ARegisterLackingOnlyTheInbreedingTableGainsItAtTheEnd)
{
    CreateAnimalDefaultIndexes(animals);
    ASSERT_TRUE(animals.RemoveIndex("bynameplusinbreeding", FALSE));
    ASSERT_EQ(animals.FindIndex("bynameplusinbreeding"), nullptr);
    CreateAnimalDefaultIndexes(animals);
    EXPECT_EQ(Names(), kStandardNames);
}

TEST_F(CAnimalIndexes, FlagsMasksAndPickerPictures)
{
    CreateAnimalDefaultIndexes(animals);
    // The loop compares standard with m_bOffered, mask with m_nImageNumber, and picture with both
    // entries of m_nImages.
    struct CExpected
    {
        LPCTSTR name;
        int kind;
        BOOL standard;
        int mask;
        int picture;
    };
    // This local table hides the fixture's member of the same name for the rest of the test.
    const CExpected table[] = {
        {"", CRecordIndex::kOrdinary, TRUE, 35, -1},
        {"d-uniq", CRecordIndex::kPicker, FALSE, -1, -1},
        {"subset", CRecordIndex::kOrdinary, TRUE, 37, -1},
        {"father", CRecordIndex::kOrdinary, TRUE, 35, -1},
        {"d-a-male-byname", CRecordIndex::kPicker, FALSE, -1, 2560},
        {"d-a-female-byname", CRecordIndex::kPicker, FALSE, -1, 2816},
        {"s-a-all-byname", CRecordIndex::kOrdinary, FALSE, 35, -1},
        {"bynameplusinbreeding", CRecordIndex::kOrdinary, TRUE, 35, -1},
    };
    for (const CExpected& expected : table) {
        const CRecordIndex& index = Index(expected.name);
        EXPECT_EQ(index.m_nKind, expected.kind) << expected.name;
        EXPECT_EQ(index.m_bOffered, expected.standard) << expected.name;
        EXPECT_EQ(index.m_nImageNumber, expected.mask) << expected.name;
        EXPECT_EQ(index.m_nImages[0], expected.picture) << expected.name;
        EXPECT_EQ(index.m_nImages[1], expected.picture) << expected.name;
    }
    EXPECT_EQ(ColumnIds("d-uniq"), (std::vector<int>{kShortTitle, kName}));
    // The list by mother shows the mother's column ahead of the father's.
    EXPECT_EQ(ColumnIds("s-a-all-bymother"), (std::vector<int>{kName, kShortTitle, kMother, kFather}));
}

TEST_F(CAnimalIndexes, TheMainListShowsItsHundredAndSeventeenColumns)
{
    CColumnList columns;
    BuildAnimalListColumns(columns);
    // Asserted first because the checks below read up to position 116, the last of 117.
    ASSERT_EQ(columns.GetSize(), 117);
    EXPECT_EQ(columns.GetColumn(0)->m_nFieldId, kName);
    EXPECT_EQ(columns.GetColumn(1)->m_nFieldId, kSex);
    EXPECT_EQ(columns.GetColumn(116)->m_nFieldId, kNotes);
    std::set<int> ids;
    for (INT_PTR i = 0; i < columns.GetSize(); ++i)
        ids.insert(columns.GetColumn(i)->m_nFieldId);
    // A set drops repeats, so 117 distinct ids from 117 columns mean that no field is listed
    // twice.
    EXPECT_EQ(ids.size(), 117u);
    // Computed names and the sort-only fields stay out of the list.
    for (int hidden : {kTitledName, kSexAndStatus, kShowMissingAncestorsAs})
        EXPECT_EQ(ids.count(hidden), 0u) << hidden;
}

TEST_F(CAnimalIndexes, TheInbreedingTableEndsWithNineItemsOfTheInbreedingValue)
{
    CreateAnimalDefaultIndexes(animals);
    const CColumnList& columns = Index("bynameplusinbreeding").m_columns;
    // Four field columns stand at positions 0 to 3 and nine computed ones at 4 to 12. The computed
    // ones have the id 0, so only their label and template tell them apart.
    ASSERT_EQ(columns.GetSize(), 13);
    EXPECT_EQ(ColumnIds("bynameplusinbreeding"),
              (std::vector<int>{kShortTitle, kName, kType, kOffspringCount, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Each label is paired with the number that goes into its template. The numbers do not run in
    // sequence, and trailing spaces in the labels count, since the texts are compared exactly.
    const std::pair<LPCTSTR, int> expected[] = {{"F%     ", 0},   {"Rate%  ", 10}, {"LOH%  ", 11},
                                                {"#G Fnd", 1},    {"#G Full", 2},  {"#Anc Fnd", 4},
                                                {"#Anc Uniq", 5}, {"#Anc Cmn", 6}, {"CPU", 8}};
    for (int i = 0; i < 9; ++i) {
        // For i = 1 this is column 5, labelled Rate%, whose template must carry the number 10.
        const CCustomColumn* column = columns.GetColumn(4 + i);
        CString markup;
        markup.Format("<InbreedingCoefficient,%d>", expected[i].second);
        EXPECT_STREQ(column->m_strLabel, expected[i].first) << i;
        EXPECT_STREQ(column->m_strTemplate, markup) << i;
    }
}

// Ash, Bay and Cob name both parents, so the sire counts three through the father link and the dam
// three through the mother link. Pup has no young and must show 0 rather than an empty cell.
TEST_F(CAnimalIndexes, TheOffspringColumnCountsTheYoungOfALoadedOrStoredParent)
{
    const int sire = Add("Sire", kSexMale);
    const int dam = Add("Dam", kSexFemale);
    for (LPCTSTR name : {"Ash", "Bay", "Cob"})
        Add(name, -1, sire, dam);
    const int pup = Add("Pup", kSexFemale);
    CreateAnimalDefaultIndexes(animals);
    const CCustomColumn& offspring = *Index("bynameplusinbreeding").m_columns.GetColumn(3);
    ASSERT_EQ(offspring.m_nFieldId, kOffspringCount);
    // Once with the records in the cache, once read from their stored entries.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(offspring.GetCellText(animals, sire), "3") << pass;
        EXPECT_EQ(offspring.GetCellText(animals, dam), "3") << pass;
        EXPECT_EQ(offspring.GetCellText(animals, pup), "0") << pass;
        animals.ReleaseLoadedClusters(TRUE);
    }
}

TEST_F(CAnimalIndexes, PickersSelectBySexAndParentListsOrderByTheOtherParent)
{
    const int sire = Add("Sire", kSexMale);
    const int damB = Add("Bramble", kSexFemale);
    const int damA = Add("Acorn", kSexFemale);
    const int unknown = Add("Nobody", -1);
    const int zed = Add("Zed", kSexMale, sire, damA);
    const int ash = Add("Ash", kSexFemale, sire, damB);
    const int bay = Add("Bay", kSexMale, sire, damB);
    CreateAnimalDefaultIndexes(animals);
    // Nobody has no sex and so appears in neither picker, while d-uniq below holds all seven
    // animals.
    EXPECT_EQ(Entries("d-a-male-byname"), (std::vector<int>{bay, sire, zed}));
    EXPECT_EQ(Entries("d-a-female-byname"), (std::vector<int>{damA, ash, damB}));
    // The subset index starts out empty although the register already holds animals.
    EXPECT_TRUE(Entries("subset").empty());
    EXPECT_EQ(Entries("d-uniq").size(), 7u);
    // Equal fathers by the mothers' names, then the animals' own; no father last.
    EXPECT_EQ(Entries("s-a-all-byfather"), (std::vector<int>{zed, ash, bay, damA, damB, unknown, sire}));
    // Zed's mother is Acorn, while Ash and Bay share Bramble, so Zed leads and the other two fall
    // back on their own names. The four animals without a mother follow by name.
    EXPECT_EQ(Entries("s-a-all-bymother"), (std::vector<int>{zed, ash, bay, damA, damB, unknown, sire}));
    // A new animal joins the picker of its sex at once.
    const int cob = Add("Cob", kSexMale);
    EXPECT_EQ(Entries("d-a-male-byname"), (std::vector<int>{bay, cob, sire, zed}));
}

TEST_F(CAnimalIndexes, CreationDateListsTheNewestFirstThenTheLatestTimeThenName)
{
    // With the indexes created first, each SetCreated below has to move its animal within an index
    // that is already in use.
    CreateAnimalDefaultIndexes(animals);
    const int old = Add("Old", kSexMale);
    const int lateB = Add("Late B", kSexMale);
    const int lateA = Add("Late A", kSexMale);
    const int early = Add("Early", kSexMale);
    const int newest = Add("Newest", kSexMale);
    SetCreated(old, CPartialDate(2020, 1, 1), 600);
    SetCreated(lateB, CPartialDate(2022, 3, 4), 900);
    SetCreated(lateA, CPartialDate(2022, 3, 4), 900);
    SetCreated(early, CPartialDate(2022, 3, 4), 300);
    SetCreated(newest, CPartialDate(2024, 1, 1), 100);
    // Late B was added before Late A with the same date and time, so only the name can put Late A
    // first. Early shares their date, but its time of 300 is below 900 and places it after them.
    EXPECT_EQ(Entries("bycreationdate"), (std::vector<int>{newest, lateA, lateB, early, old}));
    EXPECT_STREQ(Index("bycreationdate").m_columns.GetColumn(6)->m_strTemplate, "<UserAttributes>");
}

// A herd whose keys tie (names, types and contacts differing only in case or accents), are empty texts
// or missing, and link to animals and contacts with and without names, changed after later animals were
// added: the indexes built together, and each built alone, hold the order they held while kept record
// by record.
TEST_F(CAnimalIndexes, BuiltTogetherOrAloneTheyHoldTheOrderKeptRecordByRecord)
{
    CreateAnimalDefaultIndexes(animals);
    // The links below pick a contact by a remainder of 8, so the list must keep eight entries. The
    // two entries for Smith, Ann become separate contacts with equal names, so animals linked to
    // either of them tie.
    const std::pair<LPCTSTR, LPCTSTR> people[] = {{"Smith", "Ann"}, {"smith", ""},     {"", "Bob"},
                                                  {"Jones", "Bob"}, {"Smith", "Ann"},  {"Émile", "Zoe"},
                                                  {nullptr, "Bob"}, {"SMITH", nullptr}};
    std::vector<int> contactNumbers;
    for (const auto& [surname, forenames] : people)
        contactNumbers.push_back(AddContact(surname, forenames));
    // Picked by v % 6; the null entry leaves the animal's type unset.
    const LPCTSTR types[] = {"Abyssinian", "abyssinian", "", "Rex", "Péruvian", nullptr};
    const LPCTSTR tiedNames[] = {"Bramble", "bramble", "BRAMBLE", ""};
    std::vector<int> herd;
    // Each animal's values, the second time round changed so that it joins the ties of animals added
    // after it.
    const auto setValues = [&](CRecord& animal, int a, int round) {
        CString name;
        // The name ends in the animal's number, which keeps untied names apart: a = 15 gives Bx15.
        name.Format("%c%c%d", 'A' + (a * 7) % 26, 'a' + (a * 5) % 26, a);
        // Every choice below follows from v, and round 1 shifts it by 3. Animal 15 is Bx15 at
        // first, since 15 % 13 is 2; with v = 18 the remainder is 5, so it takes entry 18 % 4 = 2,
        // BRAMBLE, which animal 18 already has.
        const int v = a + round * 3;
        // This test goes first, so v = 18 gets a tied name although 18 % 11 is 7. Where neither
        // branch applies, as for v = 7, the name is not set, and a new animal stays without one.
        if (v % 13 == 5)
            animal.SetFieldText(kName, tiedNames[size_t(v % 4)]);
        else if (v % 11 != 7)
            animal.SetFieldText(kName, name);
        if (const LPCTSTR type = types[size_t(v % 6)]) animal.SetFieldText(kType, type);
        // The numbers taken from the name can tie too: animals 16 and 116 both get 16.
        if (v % 3 != 0)
            animal.SetFieldText(kRegNo, v % 7 == 0 ? CString("R1") : v % 7 == 1 ? "" : name.Right(2));
        if (v % 4 != 3) animal.SetFieldLink(kBreeder, contactNumbers[size_t(v % 8)]);
        if (v % 5 != 2) animal.SetFieldLink(kOwner, contactNumbers[size_t((v / 2) % 8)]);
        if (v % 9 == 0) animal.SetFieldLink(kSoldTo, contactNumbers[size_t(v % 4)]);
        // Dates and times repeat with every 12 steps of v, so the 120 animals share just 12 pairs
        // of them and many tie.
        animal.SetFieldDate(436, CPartialDate(2020 + v % 3, 1 + v % 2, 1));
        animal.SetFieldTime(437, (v % 4) * 60);
    };
    const auto update = [&](int r, int a, int round) {
        BeginTableTransaction(table, 0);
        CRecord* copy = animals.BeginUpdate(r);
        setValues(*copy, a, round);
        animals.CommitUpdate(copy);
        EndTableTransaction(table, TRUE, 0, FALSE);
    };
    // Each animal is added without a name and receives its values in a second transaction, so the
    // indexes see both an insertion and a change.
    for (int a = 0; a < 120; ++a) {
        const int father = a > 3 && a % 4 != 0 ? herd[size_t((a * 11) % a)] : -1;
        const int mother = a > 3 && a % 6 != 1 ? herd[size_t((a * 17) % a)] : -1;
        const int r = Add("", a % 5 == 4 ? -1 : a % 2, father, mother);
        update(r, a, 0);
        herd.push_back(r);
    }
    // Every fifth animal is changed once more when the whole herd is present.
    for (int a = 0; a < 120; a += 5)
        update(herd[size_t(a)], a, 1);
    // The lists are copied while the indexes still hold the order reached by single changes. Both
    // rebuilds below are measured against these copies, not against each other.
    std::map<CString, std::vector<int>> kept;
    std::vector<CRecordIndex*> indexes;
    for (const CString& name : Names()) {
        kept[name] = Entries(name);
        indexes.push_back(&Index(name));
    }
    // Without this check, lists that were all empty would pass the comparisons.
    ASSERT_EQ(kept["s-a-all-byname"].size(), herd.size());
    BuildIndexesTogether(indexes);
    for (const CString& name : Names())
        EXPECT_EQ(Entries(name), kept[name]) << "built together: " << LPCTSTR(name);
    for (CRecordIndex* index : indexes) {
        index->RebuildFrom(nullptr, nullptr);
        EXPECT_EQ(Entries(index->GetName()), kept[index->GetName()])
            << "alone: " << LPCTSTR(index->GetName());
    }
}

TEST_F(CAnimalIndexes, TheRightToLeftListHasOneKeyReadingNamesFromTheEnd)
{
    CreateAnimalDefaultIndexes(animals);
    const CIndexItemList& keys = Index("s-a-all-byrighttoleftname").m_sortKeys;
    ASSERT_EQ(keys.m_items.GetSize(), 1);
    const auto* key = dynamic_cast<const CTextFieldItem*>(keys.m_items.GetAt(0));
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->m_nFieldId, kName);
    EXPECT_EQ(key->m_nOptions, 0x10u);
    const int ab = Add("Xab", kSexMale);
    const int za = Add("Aza", kSexMale);
    // Read from the end, Aza compares as azA and Xab as baX, so Aza comes first.
    EXPECT_EQ(Entries("s-a-all-byrighttoleftname"), (std::vector<int>{za, ab}));
}

} // namespace
