/*
 * Checks how a register holds record objects in memory and lets them go. Records live in clusters
 * of 32. Packing turns a cluster's objects into stored bytes, asking for a record makes its object
 * again, and a trim releases objects once the loaded count passes the cache limit. Most tests fill
 * the register, pack it, load a chosen range and trim, then compare loaded counts. Others cover
 * handles, which keep a record loaded through a trim, and the passing of ownership when records
 * are placed or taken out.
 */
#include "RegisterFixtures.h"

#include "persist/IdArray.h"
#include "persist/PreferenceValues.h"
#include "store/registers/Cluster.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterHook.h"
#include "store/registers/RegisterTable.h"
#include "store/schema/FieldType.h"
#include "store/schema/IntField.h"
#include "store/schema/TextField.h"
#include "text/ShellValues.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class RegisterTest : public ::testing::Test
{
protected:
    RegisterTest() { reg.Attach(table, TestRegisterSchema()); }

    // Records 0 to count - 1 packed, none loaded.
    void FillAndPackAll(int count)
    {
        // The highest index is that of the cluster table, which grows by 512 entries at a time, so
        // most entries are null and must be skipped. Pack is given the cluster's own word of the
        // allocation set.
        FillTestRegister(reg, count);
        for (int c = 0; c <= reg.GetHighestClusterIndex(); ++c)
            if (reg.GetCluster(c)) reg.GetCluster(c)->Pack(reg.m_allocated.GetWord(c));
    }
    void LoadRecords(int first, int count)
    {
        // The returned pointers are dropped because only the loading matters here.
        for (int r = first; r < first + count; ++r)
            reg.GetRecord(r);
    }

    CRegisterTable table;
    CRegister reg;
};

TEST_F(RegisterTest, AttachingTakesTheSchemasNamesKeysAndAPlainHook)
{
    EXPECT_EQ(reg.GetTypeIndex(), 0);
    EXPECT_EQ(table.GetAt(0), &reg);
    EXPECT_EQ(table.GetAt(9), nullptr);
    EXPECT_STREQ(reg.m_strTypeName, "Cavy");
    EXPECT_STREQ(reg.m_strDisplayName, "Cavy Records");
    EXPECT_EQ(reg.FindFieldByKey("cnt"), kTestNumber);
    EXPECT_EQ(reg.FindFieldByKey("NAME"), kTestText);
    // Field number 0 is the answer for a key that no field has.
    EXPECT_EQ(reg.FindFieldByKey("Nothing"), 0);
    ASSERT_NE(reg.GetHook(), nullptr);
    // With no record added there is no cluster table yet, so the highest index is -1 and a loop
    // from 0 up to it does nothing.
    EXPECT_EQ(reg.GetHighestClusterIndex(), -1);
    EXPECT_NE(reg.GetTokenStore(kTestText), nullptr);
    EXPECT_EQ(reg.GetTokenStore(kTestNumber), nullptr);
}

TEST_F(RegisterTest, TheClusterTableGrowsByAtLeast512Entries)
{
    AddTestRecord(reg, 0);
    // One record in cluster 0 makes a table of 512 entries, 0 to 511, but only the one cluster
    // object that is needed.
    EXPECT_EQ(reg.GetHighestClusterIndex(), 511);
    EXPECT_NE(reg.GetCluster(0), nullptr);
    EXPECT_EQ(reg.GetCluster(1), nullptr);

    CRegister last;
    CRegisterTable other;
    last.Attach(other, TestRegisterSchema());
    AddTestRecord(last, CRecordSet::kMaxRecordNumber);
    // A table of 32768 clusters with 32 records each covers the numbers 0 to 1048575.
    EXPECT_EQ(last.GetHighestClusterIndex(), 32767);
    EXPECT_EQ(last.GetRecord(CRecordSet::kMaxRecordNumber)->m_nRecordNumber, CRecordSet::kMaxRecordNumber);
}

TEST_F(RegisterTest, CacheLimitFollowsThePreferenceOrTheSpeedLevel)
{
    struct Case
    {
        int maxCacheSize;
        int level;
        int limit;
    };
    // A preference above 0 counts in thousands and overrides the speed level, so 3 gives 3000 at
    // level 2 and at level 4. With 0 the level decides, and levels 0 and 1 share the limit of
    // 1000.
    const Case cases[] = {{0, 0, 1000},  {0, 1, 1000}, {0, 2, 5000}, {0, 3, 10000},
                          {0, 4, 20000}, {3, 2, 3000}, {3, 4, 3000}, {40, 0, 40000}};
    const int savedSize = MaxCacheSize;
    const int savedLevel = MachineSpeedLevel();
    for (const Case& c : cases) {
        MaxCacheSize = c.maxCacheSize;
        SetMachineSpeedLevel(c.level);
        // Made after both settings are in place, so that its limit comes from this case. The
        // target is half the limit, such as 500 for 1000.
        CRegister made;
        EXPECT_EQ(made.GetCacheLimit(), c.limit) << c.maxCacheSize << " " << c.level;
        EXPECT_EQ(made.GetCacheTarget(), c.limit / 2);
    }
    // Both settings are global, so the saved values go back for the tests that follow.
    MaxCacheSize = savedSize;
    SetMachineSpeedLevel(savedLevel);
}

TEST_F(RegisterTest, TrimDoesNothingAtTheLimitOrInATransactionUnlessForced)
{
    // A limit of 64 gives a target of 32. Having exactly 64 loaded is not over the limit, so the
    // first trim leaves them all.
    reg.SetCacheLimit(64);
    FillAndPackAll(96);
    LoadRecords(0, 64);
    reg.ReleaseLoadedClusters(FALSE);
    EXPECT_EQ(reg.GetLoadedCount(), 64);

    LoadRecords(64, 32);
    reg.m_bInTransaction = TRUE;
    reg.ReleaseLoadedClusters(FALSE);
    EXPECT_EQ(reg.GetLoadedCount(), 96);
    // Forcing overrides the transaction. Whole clusters go until the target is met: 96, 64, 32.
    reg.ReleaseLoadedClusters(TRUE);
    EXPECT_EQ(reg.GetLoadedCount(), 32);
}

TEST_F(RegisterTest, TrimDropsUnchangedRecordsLeastRecentlyUsedFirst)
{
    // The target is 50. Loaded counts fall by whole clusters from 128 to 96, 64 and 32, because 64
    // is still above the target.
    reg.SetCacheLimit(100);
    FillAndPackAll(128);
    LoadRecords(0, 128);
    // Cluster 0 used again, so cluster 1 is now the least recently used.
    reg.GetRecord(0);
    reg.ReleaseLoadedClusters(FALSE);
    EXPECT_EQ(reg.GetLoadedCount(), 32);
    EXPECT_EQ(reg.GetCluster(0)->GetLoadedCount(), 0);
    EXPECT_EQ(reg.GetCluster(1)->GetLoadedCount(), 0);
    EXPECT_EQ(reg.GetCluster(2)->GetLoadedCount(), 0);
    EXPECT_EQ(reg.GetCluster(3)->GetLoadedCount(), 32);
    EXPECT_EQ(reg.GetFront(), reg.GetCluster(3));
    EXPECT_EQ(reg.GetBack(), reg.GetCluster(3));
}

TEST_F(RegisterTest, TrimPacksChangedRecordsWhenDroppingUnchangedOnesIsNotEnough)
{
    reg.SetCacheLimit(100);
    // These records have never been packed, so all of them count as changed and there are no
    // unchanged ones to drop first.
    FillTestRegister(reg, 128);
    reg.ReleaseLoadedClusters(FALSE);
    EXPECT_EQ(reg.GetLoadedCount(), 32);
    EXPECT_EQ(reg.GetCluster(0)->GetLoadedCount(), 0);
    // Cluster 0 was packed and has nothing left to save, while cluster 3 was not reached and keeps
    // its changes.
    EXPECT_FALSE(reg.GetCluster(0)->HasChanges());
    EXPECT_TRUE(reg.GetCluster(3)->HasChanges());
    // The first and last record of cluster 0 and the last of cluster 2 are made again from packed
    // bytes, which proves that the trim lost nothing.
    for (int r : {0, 31, 95}) {
        EXPECT_EQ(reg.GetRecord(r)->GetFieldInt(kTestNumber, -1, 0), r);
    }
}

TEST_F(RegisterTest, NumbersWithoutARecordAnswerNothing)
{
    // Records 0 to 2 exist, so 3 and 31 are free numbers inside a real cluster. Number 100000
    // would fall in cluster 3125, far past the last table index of 511.
    FillAndPackAll(3);
    // Allocated, but beyond every cluster: a number that a damaged link or allocation map could name.
    reg.m_allocated.Add(100000);
    const CIdArray anyLink({1, 2, 3});
    for (int r : {-1, 3, 31, 100000, CRecordSet::kMaxRecordNumber, CRecordSet::kNoRecord}) {
        EXPECT_EQ(reg.GetRecord(r), nullptr) << r;
        EXPECT_EQ(reg.PeekRecord(r), nullptr) << r;
        EXPECT_EQ(reg.GetStoredFieldValue(r, kTestNumber), nullptr) << r;
        EXPECT_EQ(reg.CountBackReferences(r, anyLink), 0) << r;
    }
}

TEST_F(RegisterTest, StoredFieldsAreDecodedWithoutUnpacking)
{
    FillAndPackAll(40);
    for (int r : {0, 17, 39}) {
        // The caller owns the decoded value, so it goes into a unique_ptr.
        std::unique_ptr<CFieldType> value(reg.GetStoredFieldValue(r, kTestNumber));
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(static_cast<CIntFieldType*>(value.get())->m_nNumber, r);
    }
    std::unique_ptr<CFieldType> text(reg.GetStoredFieldValue(17, kTestText));
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(static_cast<CTextFieldType*>(text.get())->m_strText, "R17");
    // A count of 0 shows that no record object was made to answer the calls above.
    EXPECT_EQ(reg.GetLoadedCount(), 0);
}

TEST_F(RegisterTest, AHeldRecordAndItsFieldSurviveTrimsAndPacking)
{
    FillAndPackAll(64);
    CRecordPtr held(&reg, 5);
    CRecord* pRecord = held.Get();
    ASSERT_NE(pRecord, nullptr);
    pRecord->SetFieldText(kTestText, "Held");
    // Tells the cluster that record 5 differs from its stored entry, so that packing writes the
    // new text.
    reg.GetCluster(0)->MarkChanged(5);
    // Kept to compare addresses later: the field object itself must survive, not just its text.
    CFieldType* pField = pRecord->GetTypedFieldValue(kTestText, 0);
    LoadRecords(0, 64);

    reg.SetCacheLimit(0);
    reg.ReleaseLoadedClusters(TRUE);
    reg.GetCluster(0)->Pack(reg.m_allocated.GetWord(0));
    // With a limit of 0 everything may go, so the one object left is the held record.
    EXPECT_EQ(reg.GetLoadedCount(), 1);
    EXPECT_EQ(held.Get(), pRecord);
    EXPECT_EQ(pRecord->GetTypedFieldValue(kTestText, 0), pField);
    EXPECT_STREQ(pRecord->GetFieldText(kTestText, 0), "Held");
    // The change was packed: it reads from the stored entry too.
    std::unique_ptr<CFieldType> stored(reg.GetStoredFieldValue(5, kTestText));
    ASSERT_NE(stored, nullptr);
    EXPECT_STREQ(static_cast<CTextFieldType*>(stored.get())->m_strText, "Held");
}

TEST_F(RegisterTest, ARecordIsReleasedOnceItsHolderIsGone)
{
    FillAndPackAll(8);
    {
        CRecordPtr held(&reg, 2);
        reg.SetCacheLimit(0);
        reg.ReleaseLoadedClusters(TRUE);
        EXPECT_EQ(reg.GetLoadedCount(), 1);
    }
    reg.ReleaseLoadedClusters(TRUE);
    EXPECT_EQ(reg.GetLoadedCount(), 0);

    CRecordPtr cleared(&reg, 3);
    // Deleting the contents does not wait for holders. The handle then answers null instead of a
    // dangling pointer.
    reg.DeleteContents();
    EXPECT_EQ(cleared.Get(), nullptr);
    CRecordPtr missing(&reg, 3);
    EXPECT_EQ(missing.Get(), nullptr);
}

TEST_F(RegisterTest, AHandleBoundAgainReleasesItsFirstRecord)
{
    FillAndPackAll(8);
    reg.SetCacheLimit(0);
    CRecordHandle handle;
    EXPECT_EQ(handle.Get(), nullptr);
    handle.Bind(&reg, 2);
    EXPECT_EQ(handle->m_nRecordNumber, 2);
    // Binding again gives up the hold on record 2 but does not unload it. The trim that follows
    // does.
    handle.Bind(&reg, 3);
    reg.ReleaseLoadedClusters(TRUE);
    EXPECT_EQ(reg.GetLoadedCount(), 1);
    // PeekRecord answers without loading. GetRecord would bring record 2 back and hide the result.
    EXPECT_EQ(reg.PeekRecord(2), nullptr);
    EXPECT_EQ(handle->m_nRecordNumber, 3);
    handle.Release();
    EXPECT_EQ(handle.Get(), nullptr);
    reg.ReleaseLoadedClusters(TRUE);
    EXPECT_EQ(reg.GetLoadedCount(), 0);
}

TEST_F(RegisterTest, TakingOutAndReplacingKeepTheLoadedCountEqualToTheObjectsHeld)
{
    FillAndPackAll(4);
    // Taking out hands the object to the caller, who must delete it or place it again.
    std::unique_ptr<CRecord> taken(reg.PlaceRecord(CRegister::kTakeOutRecord, 1, nullptr));
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(reg.GetLoadedCount(), 0);
    // The number stays empty after the take-out: the record is not made again from its packed
    // entry.
    EXPECT_EQ(reg.GetRecord(1), nullptr);
    EXPECT_EQ(reg.PlaceRecord(CRegister::kReplaceRecord, 1, taken.get()), nullptr);
    // The register owns the object from here on, so the unique_ptr lets go of it without deleting
    // it.
    CRecord* pBack = taken.release();
    EXPECT_EQ(reg.GetLoadedCount(), 1);
    EXPECT_EQ(reg.GetRecord(1), pBack);
    EXPECT_EQ(reg.GetFront(), reg.GetCluster(0));

    // Adding over an object still in its slot hands the old one back.
    std::unique_ptr<CRecord> replaced(reg.PlaceRecord(CRegister::kAddRecord, 1, reg.CreateRecordObject()));
    EXPECT_EQ(replaced.get(), pBack);
    // One object went in and one came out, so the count stays at 1.
    EXPECT_EQ(reg.GetLoadedCount(), 1);
    EXPECT_EQ(reg.PlaceRecord(CRegister::kAddRecord, 2, nullptr), nullptr);
}

} // namespace
