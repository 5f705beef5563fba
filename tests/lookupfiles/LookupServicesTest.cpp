/*
 * Checks the calls that find, fetch, change and add breeds by way of arrays of field requests, and
 * those that read the field table and the stored value lists. A request names a field and carries
 * its value as a text or as a number, in the direction the call needs. Each test starts with the
 * same two records, Abyssinian with a gestation number and Rex without one. The calls that take a
 * key or add something return 1 when they succeed and 0 when they do not.
 */
#include "lookupfiles/LookupDatabase.h"

#include "tests/lookupfiles/LookupFixtures.h"

#include <gtest/gtest.h>

namespace {

class LookupServices : public LookupFixture
{
protected:
    LookupServices()
    {
        m_db.Load();
        m_abyssinian =
            AddBreed(m_db, {{kBreedFull, "Abyssinian"}, {kBreedShort, "Aby"}, {kBreedEyes, "Dark"}});
        // `AddBreed` sets texts only, so the number needs a second update: the register hands out
        // a record to edit, and the change is committed before the document's update ends.
        m_db.BeginUpdate(0);
        CRecord* copy = m_db.GetLookupRegister().BeginUpdate(m_abyssinian);
        copy->SetFieldNumber(kBreedGestation, 68);
        m_db.GetLookupRegister().CommitUpdate(copy);
        m_db.EndUpdate(TRUE);
        AddBreed(m_db, {{kBreedFull, "Rex"}});
    }

    CTestBreedDatabase m_db;
    int m_abyssinian = 0;
};

} // namespace

TEST_F(LookupServices, FindByKeyIgnoresCaseAndGivesTheStoredKey)
{
    EXPECT_EQ(m_db.FindRecordByKey(kBreedFull, "ABYSSINIAN"), m_abyssinian);
    // The whole key must match; its beginning alone finds nothing.
    EXPECT_EQ(m_db.FindRecordByKey(kBreedFull, "Abyss"), CLookupDatabase::kNoRecord);

    LookupFieldRequest requests[kLookupRequestCount];
    CIdArray key;
    key.SetIds({kBreedFull});
    const int count = m_db.BuildFieldRequests(requests, key);
    // The key field gets no request of its own, hence one fewer than the fields of the table.
    EXPECT_EQ(count, kTestBreedFieldCount - 1);
    requests[0].m_strOwnText = "untouched";
    // Passed by reference and written back: the search ignores case, and the caller's spelling is
    // then replaced by the stored one.
    CString text = "ABYSSINIAN";
    ASSERT_EQ(m_db.FindByKey(kBreedFull, text, count, requests), 1);
    EXPECT_EQ(text, CString("Abyssinian"));
    // Leaving out the key field shifts the positions, so the requests are picked by field id here.
    for (int n = 0; n < count; ++n) {
        const LookupFieldRequest& request = requests[n];
        if (request.m_nFieldId == kBreedShort) {
            EXPECT_EQ(request.m_strOwnText, CString("Aby"));
        }
        if (request.m_nFieldId == kBreedVariety) {
            EXPECT_TRUE(request.m_strOwnText.IsEmpty());
        }
        // The gestation period is a number: it comes as one and leaves the text alone.
        if (request.m_nFieldId == kBreedGestation) {
            EXPECT_EQ(request.m_nOwnNumber, 68);
            EXPECT_TRUE(request.m_strOwnText.IsEmpty());
        }
    }

    // Unset numbers read 0; the fetch keeps the caller's key text.
    const int rexCount = m_db.BuildFieldRequests(requests, CIdArray());
    EXPECT_EQ(rexCount, kTestBreedFieldCount);
    // The leftover 9 shows that an unset number is written as 0 and not skipped: Rex has no
    // gestation period.
    requests[2].m_nOwnNumber = 9;
    // The checks on `requests[2]` rely on its position, so the field is confirmed first.
    ASSERT_EQ(requests[2].m_nFieldId, kBreedGestation);
    const CString rex = "rex";
    EXPECT_EQ(m_db.FetchByKey(kBreedFull, rex, rexCount, requests), 1);
    EXPECT_EQ(requests[0].m_strOwnText, CString("Rex"));
    EXPECT_EQ(requests[2].m_nOwnNumber, 0);

    // Fetched from a record, every field comes as its text, a number's too.
    CLookupDatabase::FetchRequestsFromRecord(rexCount, requests,
                                             *m_db.GetLookupRegister().GetRecord(m_abyssinian));
    EXPECT_EQ(requests[0].m_strOwnText, CString("Abyssinian"));
    EXPECT_EQ(requests[2].m_strOwnText, CString("68"));
}

TEST_F(LookupServices, EmptyOrUnknownKeysLeaveRequestsAlone)
{
    LookupFieldRequest requests[kLookupRequestCount];
    const int count = m_db.BuildFieldRequests(requests, CIdArray());
    for (const char* key : {"", "Himalayan"}) {
        // Set again for each key, so each round shows for itself that a failed search writes
        // nothing.
        requests[1].m_strOwnText = "kept";
        CString text = key;
        EXPECT_EQ(m_db.FindByKey(kBreedFull, text, count, requests), 0) << key;
        EXPECT_EQ(requests[1].m_strOwnText, CString("kept")) << key;
        EXPECT_EQ(text, CString(key));
    }
}

TEST_F(LookupServices, FindByKeyVGivesTextsAndNumbers)
{
    CString text = "abyssinian", eyes;
    // Neither 0 nor the stored 68, so the result can only be 68 if the call wrote it.
    int gestation = -1;
    ASSERT_EQ(m_db.FindByKeyV(kBreedFull, text, {{kBreedEyes, &eyes}, {kBreedGestation, &gestation}}), 1);
    EXPECT_EQ(text, CString("Abyssinian"));
    EXPECT_EQ(eyes, CString("Dark"));
    EXPECT_EQ(gestation, 68);
}

TEST_F(LookupServices, UpdateAndAddChangeTheDatabaseAndMarkTheRecords)
{
    LookupFieldRequest requests[2];
    // Each request is initialised for its field first and given its value after that, in the text
    // member for the eyes and in the number member for the gestation period.
    CLookupDatabase::InitFieldRequest(requests[0], kBreedEyes, nullptr);
    requests[0].m_strOwnText = "Pink";
    CLookupDatabase::InitFieldRequest(requests[1], kBreedGestation, nullptr);
    requests[1].m_nOwnNumber = 70;
    EXPECT_EQ(m_db.UpdateByKey(kBreedFull, "REX", 2, requests), 1);
    CRecord* rex = m_db.GetLookupRegister().GetRecord(m_db.FindRecordByKey(kBreedFull, "Rex"));
    EXPECT_EQ(rex->GetFieldText(kBreedEyes, 0), CString("Pink"));
    EXPECT_EQ(rex->GetFieldInt(kBreedGestation, 0, 0), 70);
    // An update does not create a missing record: the unknown key gives 0, and the record is added
    // separately below.
    EXPECT_EQ(m_db.UpdateByKey(kBreedFull, "Himalayan", 2, requests), 0);

    CLookupDatabase::InitFieldRequest(requests[0], kBreedFull, nullptr);
    requests[0].m_strOwnText = "Himalayan";
    // The count of 1 limits the call to the first request; the second still holds the gestation
    // period from the update above.
    ASSERT_EQ(m_db.AddRecord(1, requests), 1);
    const int added = m_db.FindRecordByKey(kBreedFull, "himalayan");
    ASSERT_NE(added, CLookupDatabase::kNoRecord);
    // The database is not initialising here, so the new record is marked as the user's.
    EXPECT_EQ(
        m_db.GetLookupRegister().GetRecord(added)->GetFieldInt(CLookupDatabase::kUserDefinedField, 0, 0), 1);
    EXPECT_TRUE(m_db.IsModified());
}

TEST_F(LookupServices, StoredValuesAddedOnlyToValueListFields)
{
    LookupFieldRequest requests[3];
    CLookupDatabase::InitFieldRequest(requests[0], kBreedEyes, nullptr);
    requests[0].m_strOwnText = "Ruby";
    CLookupDatabase::InitFieldRequest(requests[1], kBreedFull, nullptr); // empty: skipped
    CLookupDatabase::InitFieldRequest(requests[2], kBreedEyes, nullptr);
    requests[2].m_strOwnText = "Ruby";
    // The result is a success flag and not a count: two values go in and 1 comes back.
    EXPECT_EQ(m_db.AddStoredValues(3, requests), 1);
    EXPECT_EQ(m_db.GetStoredValues(kBreedEyes).GetSize(), 2); // unsorted, repeats kept

    requests[1].m_strOwnText = "Rex";
    // Requests are handled in order up to the first refusal, and nothing is undone. The first
    // "Ruby" goes in, "Rex" is refused because its field has no value list, and the last request
    // is not reached, so the list grows from 2 to 3 and not to 4.
    EXPECT_EQ(m_db.AddStoredValues(3, requests), 0);
    EXPECT_EQ(m_db.GetStoredValues(kBreedEyes).GetSize(), 3); // the first was added before the refusal
}

TEST_F(LookupServices, FieldTableRowsByFlagsAndMask)
{
    EXPECT_TRUE(m_db.HasIdentifyingFields());
    const CIdArray& identifying = m_db.GetIdentifyingFields();
    ASSERT_EQ(identifying.GetSize(), 2);
    EXPECT_EQ(int(identifying[0]), kBreedFull);
    EXPECT_EQ(int(identifying[1]), kBreedShort);

    CIdArray page;
    m_db.AddPageFields(kLookupGenotypePage, page);
    EXPECT_EQ(page.GetSize(), 1);
    // A mask of 0 selects no field, and the array keeps the entry it already had.
    m_db.AddPageFields(0, page);
    EXPECT_EQ(page.GetSize(), 1);
}
