#include "RegisterFixtures.h"

#include "persist/IdArray.h"
#include "store/records/RecordStream.h"
#include "store/schema/IntField.h"
#include "store/registers/BackReferences.h"
#include "store/registers/Cluster.h"
#include "store/registers/FieldValueRef.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"

#include <gtest/gtest.h>

namespace {

class BackReferencesTest : public ::testing::Test
{
protected:
    BackReferencesTest()
    {
        contacts.Attach(table, TestRegisterSchema());
        animals.Attach(table, TestRegisterSchema());
        FillTestRegister(contacts, 4);
        FillTestRegister(animals, 4);
    }

    CRegisterTable table;
    CRegister contacts;
    CRegister animals;
};

TEST_F(BackReferencesTest, AnEntryIsRecordTypeAndLink)
{
    const DWORD entry = MakeBackReference(0xABCDE, 8, 37);
    EXPECT_EQ(entry, 0xABCDEu | 8u << 20 | 37u << 24);
    EXPECT_EQ(BackReferenceRecord(entry), 0xABCDE);
    EXPECT_EQ(BackReferenceType(entry), 8);
    EXPECT_EQ(BackReferenceLink(entry), 37);
}

TEST_F(BackReferencesTest, FreeSlotsAreReusedBeforeTheListGrows)
{
    CRecord& linking = *animals.GetRecord(2);
    ASSERT_TRUE(ChangeBackReference(linking, animals, 0, kTestSireLinkId, kAddBackReference));
    ASSERT_TRUE(ChangeBackReference(linking, animals, 0, kTestLineLinkId, kAddBackReference));
    CRecord& target = *animals.GetRecord(0);
    // Two links from one record: two entries that differ in the link id.
    ASSERT_EQ(target.m_backReferences.GetSize(), 2);
    EXPECT_EQ(target.m_backReferences[0], MakeBackReference(2, 1, kTestSireLinkId));
    EXPECT_EQ(target.m_backReferences[1], MakeBackReference(2, 1, kTestLineLinkId));

    ChangeBackReference(linking, animals, 0, kTestSireLinkId, kRemoveBackReference);
    EXPECT_EQ(target.m_nBackReferenceCount, 1u);
    EXPECT_EQ(target.m_backReferences[0], 0u);
    ChangeBackReference(*animals.GetRecord(3), animals, 0, kTestSireLinkId, kAddBackReference);
    EXPECT_EQ(target.m_backReferences.GetSize(), 2);
    EXPECT_EQ(target.m_backReferences[0], MakeBackReference(3, 1, kTestSireLinkId));
    ChangeBackReference(*animals.GetRecord(1), animals, 0, kTestSireLinkId, kAddBackReference);
    EXPECT_EQ(target.m_backReferences.GetSize(), 3);
    EXPECT_EQ(target.m_nBackReferenceCount, 3u);

    // A removal of an entry the list does not hold changes nothing; a target without a record neither.
    ChangeBackReference(*animals.GetRecord(1), animals, 0, kTestLineLinkId, kRemoveBackReference);
    EXPECT_EQ(target.m_nBackReferenceCount, 3u);
    EXPECT_FALSE(ChangeBackReference(linking, animals, 40, kTestSireLinkId, kAddBackReference));
}

TEST_F(BackReferencesTest, CountsKeepTypesApartAndMatchThePackedEntry)
{
    ChangeBackReference(*contacts.GetRecord(1), animals, 0, kTestSireLinkId, kAddBackReference);
    ChangeBackReference(*animals.GetRecord(1), animals, 0, kTestSireLinkId, kAddBackReference);
    ChangeBackReference(*animals.GetRecord(2), animals, 0, kTestSireLinkId, kAddBackReference);
    ChangeBackReference(*animals.GetRecord(2), animals, 0, kTestLineLinkId, kAddBackReference);
    CRecord& target = *animals.GetRecord(0);

    CMap<DWORD, DWORD, int, int> counts;
    counts[99] = 1;
    CountBackReferencesByLink(target, counts);
    EXPECT_EQ(counts.GetCount(), 3);
    EXPECT_EQ(counts[0 * kLinkKeysPerType + kTestSireLinkId], 1);
    EXPECT_EQ(counts[1 * kLinkKeysPerType + kTestSireLinkId], 2);
    EXPECT_EQ(counts[1 * kLinkKeysPerType + kTestLineLinkId], 1);

    CRecordStream3 list;
    EXPECT_EQ(CollectLinkedRecords(target, kTestLineLinkId, list), 1);
    EXPECT_EQ(list.GetAt(0), 2u);
    EXPECT_EQ(CollectLinkedRecords2(target, kTestLineLinkId, kTestSireLinkId, list), 4);
    EXPECT_STREQ(GetLinkCountText(target, kTestNumber), "3");
    EXPECT_STREQ(GetLinkCountText(*animals.GetRecord(3), kTestNumber), "");

    const CIdArray sire({kTestSireLinkId});
    const int loaded = CountBackReferencesIn(target, sire);
    auto linkCount = [this] {
        const CFieldValueRef count(animals, 0, kTestLinkCount, 0);
        return static_cast<const CIntFieldType*>(count.Get())->m_nNumber;
    };
    EXPECT_EQ(linkCount(), 3);
    animals.GetCluster(0)->Pack(animals.m_allocated.GetWord(0));
    EXPECT_EQ(animals.PeekRecord(0), nullptr);
    EXPECT_EQ(animals.CountBackReferences(0, sire), loaded);
    EXPECT_EQ(linkCount(), 3);
    EXPECT_EQ(animals.PeekRecord(0), nullptr);
}

TEST_F(BackReferencesTest, PendingMarksSkipEntriesThatNameNoRecord)
{
    CRecord& target = *animals.GetRecord(0);
    target.m_backReferences.Add(MakeBackReference(1, 0, kTestSireLinkId));
    target.m_backReferences.Add(MakeBackReference(2, 9, kTestSireLinkId));
    target.m_backReferences.Add(MakeBackReference(500, 1, kTestSireLinkId));
    target.m_backReferences.Add(MakeBackReference(3, 1, kTestLineLinkId));
    target.m_nBackReferenceCount = 4;
    MarkLinkingRecordsPending(target);
    EXPECT_TRUE(contacts.m_pending.Contains(1));
    EXPECT_EQ(contacts.m_pending.GetCount(), 1);
    EXPECT_TRUE(animals.m_pending.Contains(3));
    EXPECT_FALSE(animals.m_pending.Contains(500));
    EXPECT_EQ(animals.m_pending.GetCount(), 1);
}

} // namespace
