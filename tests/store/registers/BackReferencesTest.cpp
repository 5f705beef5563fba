/*
 * Checks the lists in which a record keeps one packed entry for each link that points at it. The
 * tests change such lists directly, through the link values of the linking records, by releasing
 * or repointing a target, and by committing a transaction. A list's size and its live count are
 * separate, because a removed entry leaves an empty slot behind. Several tests pack the clusters
 * between steps, so that what they read afterwards comes from the stored bytes and not from
 * objects still in memory.
 */
#include "RegisterFixtures.h"

#include "persist/IdArray.h"
#include "store/records/RecordStream.h"
#include "store/schema/FieldType.h"
#include "store/schema/IntField.h"
#include "store/schema/ReferenceField.h"
#include "store/registers/BackReferences.h"
#include "store/registers/Cluster.h"
#include "store/registers/FieldValueRef.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TableTransaction.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The test type's links point at the register of type index 0: contacts link to their own type,
// animals to another.
class BackReferencesTest : public ::testing::Test
{
protected:
    // The order of attaching gives the type indexes used in the entries: contacts are type 0,
    // animals type 1. Each register starts with records 0 to 3, so numbers such as 40 or 500 name
    // no record.
    BackReferencesTest()
    {
        contacts.Attach(table, TestRegisterSchema());
        animals.Attach(table, TestRegisterSchema());
        FillTestRegister(contacts, 4);
        FillTestRegister(animals, 4);
    }

    // Gives kNoLinkedRecord for an empty link. GetRecord unpacks the record when it is not loaded,
    // so this also reads links back after a pack.
    int LinkOf(CRegister& reg, int r, int fieldId)
    {
        return reg.GetRecord(r)->GetFieldInt(fieldId, kNoLinkedRecord, CFieldType::kCurrentValues);
    }

    // Declared before the registers attached to it, so it is destroyed after them.
    CRegisterTable table;
    CRegister contacts;
    CRegister animals;
};

TEST_F(BackReferencesTest, AnEntryIsRecordTypeAndLink)
{
    // The record number takes the low 20 bits, the type the four bits from 20 and the link id the
    // bits from 24. Here that is 0xABCDE, 8 and 37 (0x25), together 0x258ABCDE. Type 8 sets the
    // top bit of its four, so a type that spilled into the link id would show.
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

    // Removing sets the slot to 0 and lowers the count, but the list keeps its size, so the
    // entries behind it keep their positions.
    ChangeBackReference(linking, animals, 0, kTestSireLinkId, kRemoveBackReference);
    EXPECT_EQ(target.m_nBackReferenceCount, 1u);
    EXPECT_EQ(target.m_backReferences[0], 0u);
    // Record 3 takes the emptied slot 0, so the size stays 2; the next addition finds no free slot
    // and the list grows to 3.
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
    // Four entries in one target: contact 1 by the sire link, animals 1 and 2 by the sire link,
    // and animal 2 again by the line link.
    ChangeBackReference(*contacts.GetRecord(1), animals, 0, kTestSireLinkId, kAddBackReference);
    ChangeBackReference(*animals.GetRecord(1), animals, 0, kTestSireLinkId, kAddBackReference);
    ChangeBackReference(*animals.GetRecord(2), animals, 0, kTestSireLinkId, kAddBackReference);
    ChangeBackReference(*animals.GetRecord(2), animals, 0, kTestLineLinkId, kAddBackReference);
    CRecord& target = *animals.GetRecord(0);

    CMap<DWORD, DWORD, int, int> counts;
    // A leftover key: only three keys remain after the call, so counting has to empty the map
    // before it fills it.
    counts[99] = 1;
    CountBackReferencesByLink(target, counts);
    EXPECT_EQ(counts.GetCount(), 3);
    // A key is the type times kLinkKeysPerType plus the link id, which keeps the one contact apart
    // from the two animals that use the same link id.
    EXPECT_EQ(counts[0 * kLinkKeysPerType + kTestSireLinkId], 1);
    EXPECT_EQ(counts[1 * kLinkKeysPerType + kTestSireLinkId], 2);
    EXPECT_EQ(counts[1 * kLinkKeysPerType + kTestLineLinkId], 1);

    CRecordStream3 list;
    EXPECT_EQ(CollectLinkedRecords(target, kTestLineLinkId, list), 1);
    EXPECT_EQ(list.GetAt(0), 2u);
    // Four, not three: animal 2 counts once for each of its links, and contact 1 and animal 1 both
    // count although they share a number.
    EXPECT_EQ(CollectLinkedRecords2(target, kTestLineLinkId, kTestSireLinkId, list), 4);
    EXPECT_STREQ(GetLinkCountText(target, kTestNumber), "3");
    // A record without entries gives an empty text, not "0".
    EXPECT_STREQ(GetLinkCountText(*animals.GetRecord(3), kTestNumber), "");

    const CIdArray sire({kTestSireLinkId});
    const int loaded = CountBackReferencesIn(target, sire);
    auto linkCount = [this] {
        const CFieldValueRef count(animals, 0, kTestLinkCount, 0);
        return static_cast<const CIntFieldType*>(count.Get())->m_nNumber;
    };
    EXPECT_EQ(linkCount(), 3);
    // Packing releases the loaded objects, so both counts below have to come from the packed
    // bytes. The second PeekRecord check proves that neither of them loaded the record on the way.
    animals.GetCluster(0)->Pack(animals.m_allocated.GetWord(0));
    EXPECT_EQ(animals.PeekRecord(0), nullptr);
    EXPECT_EQ(animals.CountBackReferences(0, sire), loaded);
    EXPECT_EQ(linkCount(), 3);
    EXPECT_EQ(animals.PeekRecord(0), nullptr);
}

TEST_F(BackReferencesTest, LinkValuesAddAndRemoveTheirEntries)
{
    CRecord& animal = *animals.GetRecord(2);
    animal.SetFieldLink(kTestSireLink, 1);
    animal.SetFieldLink(kTestLineLink, 1);
    CRecord& contact = *contacts.GetRecord(3);
    contact.SetFieldLink(kTestSireLink, 1);
    // A link from a file may name a number without a record: no entry anywhere.
    contact.SetFieldLink(kTestLineLink, 500);
    UpdateBackReferences(animal, kAddBackReference);
    UpdateBackReferences(contact, kAddBackReference);

    const CRecord& target = *contacts.GetRecord(1);
    // The entries stand in the order the links were entered: the animal's sire and line links,
    // then the contact's sire link.
    ASSERT_EQ(target.m_backReferences.GetSize(), 3);
    EXPECT_EQ(target.m_backReferences[0], MakeBackReference(2, 1, kTestSireLinkId));
    EXPECT_EQ(target.m_backReferences[1], MakeBackReference(2, 1, kTestLineLinkId));
    EXPECT_EQ(target.m_backReferences[2], MakeBackReference(3, 0, kTestSireLinkId));
    // Animal 1 shares its number with the target but gets nothing, because the links lead to the
    // contacts even when an animal holds them.
    EXPECT_EQ(animals.GetRecord(1)->m_nBackReferenceCount, 0u);

    // Both of the animal's entries go, and the contact's stays at index 2, since removal does not
    // close the gaps.
    UpdateBackReferences(animal, kRemoveBackReference);
    EXPECT_EQ(target.m_nBackReferenceCount, 1u);
    EXPECT_EQ(target.m_backReferences[2], MakeBackReference(3, 0, kTestSireLinkId));
}

TEST_F(BackReferencesTest, ReleasingMovesEveryLinkToTheReplacement)
{
    const int a = 0;
    const int b = 3;
    // Five links to A: contact 1 by sire, contact 2 by sire and by line, B itself by sire, and
    // animal 1 by line.
    contacts.GetRecord(1)->SetFieldLink(kTestSireLink, a);
    contacts.GetRecord(2)->SetFieldLink(kTestSireLink, a);
    contacts.GetRecord(2)->SetFieldLink(kTestLineLink, a);
    contacts.GetRecord(b)->SetFieldLink(kTestSireLink, a);
    animals.GetRecord(1)->SetFieldLink(kTestLineLink, a);
    for (int r = 1; r <= 3; ++r) {
        UpdateBackReferences(*contacts.GetRecord(r), kAddBackReference);
        UpdateBackReferences(*animals.GetRecord(r), kAddBackReference);
    }
    ASSERT_EQ(contacts.GetRecord(a)->m_nBackReferenceCount, 5u);
    // Drops the loaded objects of both registers, so a CRecord reference taken before a call must
    // not be used after it.
    auto packBoth = [this] {
        contacts.GetCluster(0)->Pack(contacts.m_allocated.GetWord(0));
        animals.GetCluster(0)->Pack(animals.m_allocated.GetWord(0));
    };
    // With nothing loaded, the release has to fetch each linking record itself before it can
    // change the link.
    packBoth();

    ReleaseBackReferences(*contacts.GetRecord(a), b);
    const CRecord& released = *contacts.GetRecord(a);
    EXPECT_EQ(released.m_nBackReferenceCount, 0u);
    EXPECT_EQ(released.m_backReferences.GetSize(), 0);
    // Every record changed is marked for packing, so the new links and entries outlast the objects.
    packBoth();
    EXPECT_EQ(LinkOf(contacts, 1, kTestSireLink), b);
    EXPECT_EQ(LinkOf(contacts, 2, kTestSireLink), b);
    EXPECT_EQ(LinkOf(contacts, 2, kTestLineLink), b);
    EXPECT_EQ(LinkOf(animals, 1, kTestLineLink), b);
    // B may not link to itself: its own link to A is emptied.
    EXPECT_EQ(LinkOf(contacts, b, kTestSireLink), kNoLinkedRecord);

    // One new entry in B per link moved.
    CMap<DWORD, DWORD, int, int> counts;
    CountBackReferencesByLink(*contacts.GetRecord(b), counts);
    // Five links pointed at A, but B's own was emptied and not moved, which leaves four: two sire
    // links and one line link from contacts, and one line link from an animal.
    EXPECT_EQ(contacts.GetRecord(b)->m_nBackReferenceCount, 4u);
    EXPECT_EQ(counts[0 * kLinkKeysPerType + kTestSireLinkId], 2);
    EXPECT_EQ(counts[0 * kLinkKeysPerType + kTestLineLinkId], 1);
    EXPECT_EQ(counts[1 * kLinkKeysPerType + kTestLineLinkId], 1);
}

TEST_F(BackReferencesTest, ReleasingWithoutReplacementEmptiesLinksAndSkipsBadEntries)
{
    contacts.GetRecord(1)->SetFieldLink(kTestSireLink, 0);
    animals.GetRecord(2)->SetFieldLink(kTestSireLink, 0);
    UpdateBackReferences(*contacts.GetRecord(1), kAddBackReference);
    UpdateBackReferences(*animals.GetRecord(2), kAddBackReference);
    CRecord& target = *contacts.GetRecord(0);
    // Entries from a damaged file: a type beyond the table, a number without a record, a link id the
    // type does not have, and one naming a record that does not hold the link.
    for (DWORD bad : {MakeBackReference(1, 9, kTestSireLinkId), MakeBackReference(700, 0, kTestSireLinkId),
                      MakeBackReference(3, 0, 63), MakeBackReference(3, 1, kTestLineLinkId)})
        target.m_backReferences.Add(bad);
    // Adding to the list directly leaves the live count alone, so it is raised by hand to match
    // the four entries.
    target.m_nBackReferenceCount += 4;

    ReleaseBackReferences(target, kNoLinkedRecord);
    // The bad entries are dropped with the good ones, so the list ends up empty and not merely
    // zeroed.
    EXPECT_EQ(target.m_backReferences.GetSize(), 0);
    EXPECT_EQ(target.m_nBackReferenceCount, 0u);
    EXPECT_TRUE(contacts.GetRecord(1)->IsFieldEmpty(kTestSireLink, CFieldType::kCurrentValues));
    EXPECT_TRUE(animals.GetRecord(2)->IsFieldEmpty(kTestSireLink, CFieldType::kCurrentValues));
    EXPECT_TRUE(animals.GetRecord(3)->IsFieldEmpty(kTestLineLink, CFieldType::kCurrentValues));
}

TEST_F(BackReferencesTest, RepointingChangesOnlyALinkThatHoldsTheOldTarget)
{
    CRecord& animal = *animals.GetRecord(1);
    animal.SetFieldLink(kTestSireLink, 2);
    // The arguments are the linking record, the target register, the old target, the link id and
    // the new target. The calls fail for ids 5 and 63, for an old target of 1 where the link holds
    // 2, and for the line link, which was never set. The link must still hold 2 afterwards.
    EXPECT_FALSE(RepointLinkById(animal, contacts, 2, 5, 3));
    EXPECT_FALSE(RepointLinkById(animal, contacts, 2, 63, 3));
    EXPECT_FALSE(RepointLinkById(animal, contacts, 1, kTestSireLinkId, 3));
    EXPECT_FALSE(RepointLinkById(animal, contacts, 2, kTestLineLinkId, 3));
    EXPECT_EQ(animal.GetFieldInt(kTestSireLink, kNoLinkedRecord, CFieldType::kCurrentValues), 2);

    // Another type's link may point at a record of the same number as the linking one.
    ASSERT_TRUE(RepointLink(animal, contacts, 2, kTestSireLinkId, 1));
    EXPECT_EQ(animal.GetFieldInt(kTestSireLink, kNoLinkedRecord, CFieldType::kCurrentValues), 1);
    // RepointLink also enters the moved link in the new target's list, as record 1 of type 1.
    ASSERT_EQ(contacts.GetRecord(1)->m_backReferences.GetSize(), 1);
    EXPECT_EQ(contacts.GetRecord(1)->m_backReferences[0], MakeBackReference(1, 1, kTestSireLinkId));
    // Passing kNoLinkedRecord as the new target empties the link, and that counts as a change.
    EXPECT_TRUE(RepointLinkById(animal, contacts, 1, kTestSireLinkId, kNoLinkedRecord));
    EXPECT_TRUE(animal.IsFieldEmpty(kTestSireLink, CFieldType::kCurrentValues));

    CRecord& contact = *contacts.GetRecord(1);
    contact.SetFieldLink(kTestLineLink, 2);
    // Contact 1 would end up linking to itself, so the link is emptied instead of moved, and the
    // call still returns true.
    ASSERT_TRUE(RepointOwnTypeLink(contact, contacts, 2, kTestLineLinkId, 1));
    EXPECT_TRUE(contact.IsFieldEmpty(kTestLineLink, CFieldType::kCurrentValues));
    // This is still the entry RepointLink made for the animal: RepointLinkById changed the link
    // value and left the list alone, and the emptied own link added nothing.
    EXPECT_EQ(contacts.GetRecord(1)->m_nBackReferenceCount, 1u);
}

TEST_F(BackReferencesTest, PendingMarksSkipEntriesThatNameNoRecord)
{
    CRecord& target = *animals.GetRecord(0);
    target.m_backReferences.Add(MakeBackReference(1, 0, kTestSireLinkId));
    target.m_backReferences.Add(MakeBackReference(2, 9, kTestSireLinkId));
    target.m_backReferences.Add(MakeBackReference(500, 1, kTestSireLinkId));
    target.m_backReferences.Add(MakeBackReference(3, 1, kTestLineLinkId));
    target.m_nBackReferenceCount = 4;
    // Marking goes by the entries alone, as no link was set in this test. Contact 1 and animal 3
    // are marked; type 9 is beyond the table and animal 500 does not exist, so those two entries
    // are passed over.
    MarkLinkingRecordsPending(target);
    EXPECT_TRUE(contacts.m_pending.Contains(1));
    EXPECT_EQ(contacts.m_pending.GetCount(), 1);
    EXPECT_TRUE(animals.m_pending.Contains(3));
    EXPECT_FALSE(animals.m_pending.Contains(500));
    EXPECT_EQ(animals.m_pending.GetCount(), 1);
}

// The records a transaction adds (an import adds thousands) get their entries in their targets at the
// commit: each target's list comes out as adding the records one by one makes it, its free slots
// filled first, whether the added record was packed meanwhile or is still loaded.
TEST_F(BackReferencesTest, CommittedAddedRecordsEnterTheirTargetsInRecordOrder)
{
    // Leaves contact 1 with a free slot 0 and animal 3 in slot 1, so the commit has both a gap to
    // fill and an entry to keep.
    ChangeBackReference(*animals.GetRecord(2), contacts, 1, kTestSireLinkId, kAddBackReference);
    ChangeBackReference(*animals.GetRecord(3), contacts, 1, kTestSireLinkId, kAddBackReference);
    ChangeBackReference(*animals.GetRecord(2), contacts, 1, kTestSireLinkId, kRemoveBackReference);
    BeginTableTransaction(table, 0);
    auto add = [](CRegister& reg, int sire, int line) {
        CRecord* pRecord = reg.CreateRecord(nullptr, nullptr, 0, nullptr);
        const int r = pRecord->m_nRecordNumber;
        // The links are set before CommitNewRecord, so the new record is handed over with its
        // links in place.
        if (sire != kNoLinkedRecord) pRecord->SetFieldLink(kTestSireLink, sire);
        if (line != kNoLinkedRecord) pRecord->SetFieldLink(kTestLineLink, line);
        reg.CommitNewRecord(pRecord);
        return r;
    };
    const int a = add(animals, 1, 2);
    const int b = add(animals, 2, 1);
    // Packed, as an import's trims pack its records as it goes.
    animals.GetCluster(0)->Pack(animals.m_allocated.GetWord(0));
    ASSERT_EQ(animals.PeekRecord(b), nullptr);
    // 500 names no record: no entry anywhere.
    const int c = add(animals, 1, 500);
    const int d = add(contacts, 1, kNoLinkedRecord);
    // A link to a record added in the same transaction, in the record's own register.
    const int e = add(contacts, d, kNoLinkedRecord);
    EndTableTransaction(table, TRUE, 0, TRUE);

    // Appends the live count to the list, so one comparison covers both; a lone 0 means no entries
    // and a count of 0.
    auto listOf = [](CRegister& reg, int r) {
        const CRecord& record = *reg.GetRecord(r);
        std::vector<DWORD> list(record.m_backReferences.GetData(),
                                record.m_backReferences.GetData() + record.m_backReferences.GetSize());
        list.push_back(record.m_nBackReferenceCount);
        return list;
    };
    // Each list, then its live count.
    EXPECT_EQ(listOf(contacts, 1), (std::vector<DWORD>{MakeBackReference(d, 0, kTestSireLinkId),
                                                       MakeBackReference(3, 1, kTestSireLinkId),
                                                       MakeBackReference(a, 1, kTestSireLinkId),
                                                       MakeBackReference(b, 1, kTestLineLinkId),
                                                       MakeBackReference(c, 1, kTestSireLinkId), 5}));
    // The line link of a and the sire link of b: the records come in number order, whichever link
    // they use.
    EXPECT_EQ(listOf(contacts, 2), (std::vector<DWORD>{MakeBackReference(a, 1, kTestLineLinkId),
                                                       MakeBackReference(b, 1, kTestSireLinkId), 2}));
    EXPECT_EQ(listOf(contacts, d), (std::vector<DWORD>{MakeBackReference(e, 0, kTestSireLinkId), 1}));
    EXPECT_EQ(listOf(contacts, e), (std::vector<DWORD>{0}));
    EXPECT_EQ(listOf(animals, c), (std::vector<DWORD>{0}));
}

} // namespace
