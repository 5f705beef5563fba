/*
 * Exercises the loaded breed database through the free functions that add and update breeds and
 * through the sample values it supplies for a new database. The fixtures open it from a scratch
 * folder, where the first opening fills it with standard breeds. Changes go through functions that
 * replace the loaded database, so the tests ask GetBreedDatabase again after a change instead of
 * keeping a pointer. A second fixture limits which standard breeds are taken, to show what the
 * sample values do when breeds they need are absent.
 */
#include "records/breedstitles/BreedDatabase.h"

#include "lookupfiles/LookupFieldTable.h"
#include "records/breedstitles/BreedRecord.h"
#include "store/registers/RecordPtr.h"
#include "tests/records/breedstitles/LookupDatabasesFixture.h"

#include <map>

namespace {

// The base constructor has already pointed the lookup files at the test's own folder when this one
// opens the database; the base destructor closes it again.
class BreedDatabase : public LookupDatabasesFixture
{
protected:
    BreedDatabase() { OpenBreedDatabase(); }

    static int FindBreed(const CString& full)
    {
        return GetBreedDatabase()->FindRecordByKey(kBreedFullField, full);
    }
    // Answers "(none)" when no breed has the name, so that a missing record cannot pass for a
    // record whose field is empty.
    static CString FieldOf(const CString& full, int fieldId)
    {
        const int r = FindBreed(full);
        // A failed search is told by kNoRecord; a negative number is turned away as well, before
        // either could be used as a record number.
        if (r < 0 || r == CLookupDatabase::kNoRecord) return "(none)";
        CRecordPtr record(&GetBreedDatabase()->GetLookupRegister(), r);
        return GetLookupFieldText(*record.Get(), fieldId);
    }
};

TEST_F(BreedDatabase, OpensFilledFromTheStandardBreeds)
{
    ASSERT_NE(GetBreedDatabase(), nullptr);
    EXPECT_GT(GetBreedDatabase()->GetLookupRegister().GetRecordCount(), 6);
    EXPECT_EQ(FieldOf("Dutch", kBreedShortField), "Du");
    // Vectors compare element by element, so the order of the genotype fields is checked as well
    // as their presence.
    EXPECT_EQ(GetBreedDatabase()->GetGenotypeFields(), (std::vector<int>{464, 67, 435, 71, 73, 75}));
}

TEST_F(BreedDatabase, ANewBreedHasTheUsualGestationPeriod)
{
    // No field requests are given, so the 68 days read below come from the adding itself, while
    // the coat colour stays empty.
    ASSERT_TRUE(AddBreed("Lunkarya", "Lu", 0, nullptr));
    EXPECT_EQ(FieldOf("Lunkarya", kBreedGestationField), "68");
    EXPECT_EQ(FieldOf("Lunkarya", kBreedCoatColourField), "");
}

TEST_F(BreedDatabase, AddUpdateAndAddValuesReplaceTheLoadedDatabase)
{
    LookupFieldRequest colour;
    // The request is first tied to its field and then given its text; the same request is used
    // again below with new texts.
    CLookupDatabase::InitFieldRequest(colour, kBreedCoatColourField, nullptr);
    colour.m_strOwnText = "Lilac";
    ASSERT_TRUE(AddBreed("Lunkarya", "Lu", 1, &colour));
    EXPECT_EQ(FieldOf("Lunkarya", kBreedShortField), "Lu");
    EXPECT_EQ(FieldOf("Lunkarya", kBreedCoatColourField), "Lilac");

    colour.m_strOwnText = "Cream";
    // The name is given in lower case although the breed was added as "Lunkarya": the match
    // ignores case.
    ASSERT_TRUE(UpdateBreed("lunkarya", 1, &colour));
    EXPECT_EQ(FieldOf("Lunkarya", kBreedCoatColourField), "Cream");

    colour.m_strOwnText = "Buff";
    // This adds "Buff" to the values offered for the field and names no breed, so it is looked for
    // in the value list and not in a record.
    ASSERT_TRUE(AddBreedFieldValues(1, &colour));
    CStringArray values;
    GetBreedDatabase()->GetValueList(kBreedCoatColourField, values, TRUE);
    bool found = false;
    for (INT_PTR i = 0; i < values.GetSize(); ++i)
        found = found || values[i] == "Buff";
    EXPECT_TRUE(found);
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(BreedDatabase, AFailedChangeWarnsAndLeavesTheLoadedDatabase)
{
    // A successful change puts another database in place of the loaded one, so an unchanged
    // address at the end shows that neither failure did.
    const CLookupDatabase* before = GetBreedDatabase();
    LookupFieldRequest request;
    CLookupDatabase::InitFieldRequest(request, kBreedCoatColourField, nullptr);
    request.m_strOwnText = "Lilac";
    EXPECT_FALSE(UpdateBreed("No Such Breed", 1, &request));
    LookupFieldRequest gestation;
    CLookupDatabase::InitFieldRequest(gestation, kBreedGestationField, nullptr);
    gestation.m_strOwnText = "70";
    // The gestation period does not accept added list values, so this fails for another reason
    // than the unknown breed above, yet gives the same warning text.
    EXPECT_FALSE(AddBreedFieldValues(1, &gestation));
    EXPECT_EQ(GetBreedDatabase(), before);
    EXPECT_EQ(Warnings(),
              (std::vector<CString>{"Failed to update breed database", "Failed to update breed database"}));
}

TEST_F(BreedDatabase, SampleValuesFollowTheirTable)
{
    CStringArray names, values;
    CString added;
    GetBreedDatabase()->GetSampleValues(names, values, added);
    ASSERT_EQ(names.GetSize(), CBreedDatabase::kSampleValueCount);
    ASSERT_EQ(values.GetSize(), CBreedDatabase::kSampleValueCount);
    EXPECT_EQ(names[0], "breed1");
    EXPECT_EQ(names[6], "animal");
    EXPECT_EQ(names[28], "animal1name");
    EXPECT_EQ(names[207], "animal30dob");
    // Keyed by name, so the checks below do not depend on where each value stands in the two
    // parallel arrays.
    std::map<CString, CString> table;
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        table[names[i]] = values[i];
    EXPECT_EQ(table["breed1"], "Self Black");
    EXPECT_EQ(table["breed5"], "Abyssinian");
    EXPECT_EQ(table["animal11dob"], "19/11/1981");
    EXPECT_EQ(table["animal6dob"], "15/10/1980");
    EXPECT_EQ(table["animal5dob"], "10/09/1979");
    EXPECT_EQ(table["animal23dob"], "17/06/1978");
    EXPECT_EQ(table["animal11regno"], "XY 000011");
    EXPECT_EQ(table["animal3dob"], "");
    EXPECT_EQ(table["animal3regno"], "");
    EXPECT_EQ(table["animal8tattoo"], "6354759622");
    EXPECT_EQ(table["animal11tattoo"], "123456789");
    EXPECT_EQ(table["animal1tattoo"], "");
    // A breed is given as the name of a breed slot between tildes, not as the breed's own name:
    // "~breed2~" points to the value called breed2.
    EXPECT_EQ(table["animal1breed"], "~breed2~");
    EXPECT_EQ(table["animal10breed"], "~breed3~");
    // The standard breeds already hold every breed the slots need, so nothing is reported as
    // added.
    EXPECT_EQ(added, "");
}

} // namespace

namespace {

// A first use that picked the agoutis alone, which serve sample slot 3 only.
class BreedDatabaseOfAgoutis : public LookupDatabasesFixture
{
protected:
    // The chooser has to be in place before the database is opened, because that first opening is
    // when the standard records are picked.
    BreedDatabaseOfAgoutis()
    {
        m_previous = CStandardRecordSet::SetOptionChooser(
            [](const CString&, const CString&, const CStringArray& entries, std::vector<int>& chosen) {
                // Only entries that begin with "Agoutis" are chosen; one with the word further on
                // would not count.
                for (INT_PTR i = 0; i < entries.GetSize(); ++i)
                    if (entries[i].Find("Agoutis") == 0) chosen.push_back(int(i));
                return TRUE;
            });
        OpenBreedDatabase();
    }
    // The chooser is shared by the program, so the former one is restored for the tests that
    // follow.
    ~BreedDatabaseOfAgoutis() override { CStandardRecordSet::SetOptionChooser(m_previous); }

    CStandardRecordSet::OptionChooser m_previous;
};

TEST_F(BreedDatabaseOfAgoutis, SampleValuesAddTheMissingSlotBreedsAndSaySo)
{
    // Makes sure the chooser took effect; with "Self Black" already present the list of added
    // breeds below would prove nothing.
    ASSERT_EQ(GetBreedDatabase()->FindRecordByKey(kBreedFullField, "Self Black"), CLookupDatabase::kNoRecord);
    CStringArray names, values;
    CString added;
    GetBreedDatabase()->GetSampleValues(names, values, added);
    EXPECT_EQ(values[0], "Self Black");
    EXPECT_EQ(values[2], "Golden Agouti");
    // Five breeds are named, one to a line. "Golden Agouti" is not among them because the chosen
    // agoutis already supplied it for slot 3.
    EXPECT_EQ(added, "Breed: 'Self Black'\nBreed: 'Self White'\nBreed: 'Dutch'\nBreed: 'Abyssinian'\n"
                     "Breed: 'Peruvian'");
    // A separate database object reads the file afresh, which shows that the added breeds were
    // saved and not just held in memory.
    CBreedDatabase reread;
    reread.Load();
    EXPECT_NE(reread.FindRecordByKey(kBreedFullField, "Peruvian"), CLookupDatabase::kNoRecord);
}

} // namespace
