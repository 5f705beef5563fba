/*
 * Checks a breed database's value lists, default record and display names. The fixture loads the
 * database before a test body runs; the body then adds breeds or stored values and reads the
 * outcome back through the getters. Values in use come from the records and stored values are
 * supplied separately, and GetValueList can give the former alone or both merged.
 */
#include "lookupfiles/LookupDatabase.h"

#include "tests/lookupfiles/LookupFixtures.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<CString> Texts(const CStringArray& list)
{
    return std::vector<CString>(list.begin(), list.end());
}

CStringArray Array(std::initializer_list<const char*> texts)
{
    CStringArray list;
    for (const char* text : texts)
        list.Add(text);
    return list;
}

class LookupValues : public LookupFixture
{
protected:
    LookupValues() { m_db.Load(); }
    CTestBreedDatabase m_db;
};

} // namespace

TEST_F(LookupValues, ValuesInUseKeepCaseUnlessMergedWithStoredValues)
{
    AddBreed(m_db, {{kBreedFull, "One"}, {kBreedVariety, "Red"}});
    AddBreed(m_db, {{kBreedFull, "Two"}, {kBreedVariety, "red"}});
    AddBreed(m_db, {{kBreedFull, "Three"}});
    m_db.AfterLoad();
    m_db.CopyStoredValues(kBreedVariety, Array({"Agouti"}));
    CStringArray list;
    // FALSE lists the values in use alone: "Red" and "red" stay apart, "Agouti" is left out and
    // the third breed's empty variety adds nothing, which makes two.
    m_db.GetValueList(kBreedVariety, list, FALSE);
    ASSERT_EQ(list.GetSize(), 2);
    // Compared without case, as the order of the two spellings is left open.
    EXPECT_EQ(list[0].CompareNoCase("red"), 0);
    EXPECT_EQ(list[1].CompareNoCase("red"), 0);
    // TRUE merges in the stored values ignoring case, so "Red" and "red" become one entry after
    // "Agouti".
    m_db.GetValueList(kBreedVariety, list, TRUE);
    ASSERT_EQ(list.GetSize(), 2);
    EXPECT_EQ(list[0], CString("Agouti"));
    EXPECT_EQ(list[1].CompareNoCase("red"), 0);

    // A field without a value list has none, and noting a value for it does nothing.
    m_db.NoteValueInUse(kBreedFull, "Rex");
    m_db.GetValueList(kBreedFull, list, TRUE);
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_FALSE(m_db.HasValueList(kBreedFull));
    m_db.NoteValueInUse(kBreedEyes, "");
    m_db.GetValueList(kBreedEyes, list, FALSE);
    EXPECT_TRUE(list.IsEmpty());
}

TEST_F(LookupValues, MergeSortsWithCaseAndDropsExactRepeats)
{
    m_db.CopyStoredValues(kBreedEyes, Array({"red", "Pink"}));
    m_db.MergeStoredValues(kBreedEyes, Array({"Red", "Pink", "dark"}));
    // Capitals sort before small letters, so "Red" precedes "dark". The second "Pink" is dropped,
    // while "Red" and "red" differ in case and both stay.
    EXPECT_EQ(Texts(m_db.GetStoredValues(kBreedEyes)), (std::vector<CString>{"Pink", "Red", "dark", "red"}));
    m_db.MergeStoredValues(kBreedFull, Array({"ignored"}));
    EXPECT_TRUE(m_db.GetStoredValues(kBreedFull).IsEmpty());
}

TEST_F(LookupValues, DefaultRecordMustNameARecordOfTheRegister)
{
    const int first = AddBreed(m_db, {{kBreedFull, "One"}});
    const int second = AddBreed(m_db, {{kBreedFull, "Two"}});
    m_db.SetDefaultRecord(second);
    EXPECT_EQ(m_db.GetDefaultRecord(), second);
    m_db.BeginUpdate(0);
    m_db.GetLookupRegister().RemoveRecordByNumber(second, CLookupDatabase::kNoRecord);
    m_db.EndUpdate(TRUE);
    EXPECT_EQ(m_db.GetDefaultRecord(), CLookupDatabase::kNoRecord);
    // A number no record has, one above the kNoRecord marker and a negative one must all read back
    // as kNoRecord.
    for (int beyond : {first + 100, CLookupDatabase::kNoRecord + 1, -1}) {
        m_db.SetDefaultRecord(beyond);
        EXPECT_EQ(m_db.GetDefaultRecord(), CLookupDatabase::kNoRecord) << beyond;
    }
}

TEST_F(LookupValues, NamesComeFromTheSchema)
{
    // The schema holds "breed" and "breeds" in small letters; the titles are expected with a
    // capital.
    EXPECT_EQ(m_db.GetSingularTitle(), CString("Breed"));
    EXPECT_EQ(m_db.GetPluralTitle(), CString("Breeds"));
    EXPECT_EQ(m_db.GetFileTypeName(), CString("Breeds File"));
    EXPECT_EQ(m_db.GetFilePath(), FilePath());
}
