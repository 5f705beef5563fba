/*
 * Checks a record index as its entries change one at a time: where an insertion lands, how a
 * record is found again, and how tags and running balances follow the entries when they move. A
 * record goes into the register first and into the index afterwards, because the index sorts by
 * the values held in the register. Tags are kept in the register by record number and mirrored in
 * the index by position, so an insertion or removal has to shift the mirror.
 */
#include "IndexFixtures.h"

#include "tests/support/IndexPositionMap.h"
#include "store/schema/IntField.h"
#include "store/schema/TextField.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

std::vector<int> EntriesOf(const CRecordIndex& index)
{
    std::vector<int> entries;
    for (int p = 0; p < index.GetCount(); ++p)
        entries.push_back(index.GetAt(p));
    return entries;
}

class RecordIndexTest : public ::testing::Test
{
protected:
    RecordIndexTest() { AddNameKey(keys, TRUE); }

    // Adds the record and inserts it into the index.
    int Insert(CRecordIndex& index, int r, LPCTSTR name, int count = -1)
    {
        // Returns the position taken, or -1 if the record fails the index's conditions. The record
        // stays in the register even then.
        data.Add(r, name, count);
        return index.InsertRecord(r, 0);
    }

    CIndexedRegister data;
    CIndexItemList keys;
    CIndexConditionList conditions{TRUE};
};

// "clover" and "Clover" count as equal, so records 2, 3, 4 and 6 form one run ordered by number,
// whatever the order of insertion. Record 2 comes last yet takes position 1, directly after
// Bramble. Removing a record that has no entry returns false and changes nothing.
TEST_F(RecordIndexTest, EqualKeysTakeTheirPlaceByRecordNumber)
{
    auto index = MakeIndex(data.reg, keys, conditions);
    Insert(*index, 1, "Bramble");
    Insert(*index, 6, "Clover");
    Insert(*index, 3, "Clover");
    Insert(*index, 4, "clover");
    Insert(*index, 5, "Daisy");
    EXPECT_EQ(Insert(*index, 2, "Clover"), 1);
    EXPECT_EQ(EntriesOf(*index), (std::vector<int>{1, 2, 3, 4, 6, 5}));
    ASSERT_TRUE(index->RemoveRecord(4, 0));
    EXPECT_EQ(index->InsertRecord(4, 0), 3) << "inserted again in its place by number";
    EXPECT_FALSE(index->RemoveRecord(9, 0));
    EXPECT_EQ(index->GetCount(), 6);
}

// Each record's number is also its position. Nine entries share one key, so a search by key can
// land anywhere in the run and must look both ways for the number.
TEST_F(RecordIndexTest, FindsARecordAmongEqualNeighboursOnEitherSide)
{
    auto index = MakeIndex(data.reg, keys, conditions);
    Insert(*index, 0, "Apple");
    for (int r = 1; r <= 9; ++r)
        Insert(*index, r, "Clover");
    Insert(*index, 10, "Daisy");
    for (int r = 0; r <= 10; ++r)
        EXPECT_EQ(index->FindRecordPosition(r, 0), r) << r;
    EXPECT_EQ(index->FindRecordPosition(11, 0), -1) << "not allocated";
    // The key leads to the run of Clovers, but none of its entries is record 12, so the answer has
    // to be -1 and not a neighbour's position.
    data.Add(12, "Clover", -1);
    EXPECT_EQ(index->FindRecordPosition(12, 0), -1) << "allocated, equal keys, not in the index";
}

TEST_F(RecordIndexTest, ARecordThatFailsTheConditionsIsNotInserted)
{
    CIndexConditionList named(FALSE);
    // With kAnyValue the condition asks that the field holds something, so record 1 with its empty
    // name is turned away and record 2 becomes the first entry.
    CFieldCondition* anyName = CTextFieldType().CreateCondition(kIndexedName);
    anyName->m_nMode = CFieldCondition::kAnyValue;
    named.m_conditions.Add(anyName);
    auto index = MakeIndex(data.reg, keys, named);
    EXPECT_EQ(Insert(*index, 1, ""), -1);
    EXPECT_EQ(Insert(*index, 2, "Clover"), 0);
    EXPECT_EQ(index->GetCount(), 1);
}

TEST_F(RecordIndexTest, AnEmptyKeySortsLastInBothDirections)
{
    for (BOOL ascending : {TRUE, FALSE}) {
        CIndexedRegister records;
        CIndexItemList byCount;
        AddCountKey(byCount, ascending);
        auto index = MakeIndex(records.reg, byCount, conditions);
        // Record 1 has the count -1, which here means an empty field. It is not sorted as a number
        // below 5: turning the direction swaps records 2 and 3 and leaves record 1 at the end.
        records.Add(1, "A", -1);
        records.Add(2, "B", 5);
        records.Add(3, "C", 9);
        for (int r : {1, 2, 3})
            index->InsertRecord(r, 0);
        EXPECT_EQ(EntriesOf(*index), ascending ? (std::vector<int>{2, 3, 1}) : (std::vector<int>{3, 2, 1}));
    }
}

TEST_F(RecordIndexTest, InsertingBeforeTheLastTaggedEntryKeepsNextTaggedRight)
{
    auto index = MakeIndex(data.reg, keys, conditions);
    Insert(*index, 1, "Apple");
    Insert(*index, 2, "Clover");
    Insert(*index, 3, "Daisy");
    data.reg.SetTag(3, TRUE);
    // NextTagged and PrevTagged include the position they are given, so both find Daisy at 2.
    // Bramble then goes in at 1 and pushes Daisy to 3, and a stale last tagged position of 2 would
    // make NextTagged(3) miss it.
    ASSERT_EQ(index->NextTagged(0), 2);
    ASSERT_EQ(index->PrevTagged(2), 2);
    EXPECT_EQ(Insert(*index, 4, "Bramble"), 1);
    EXPECT_EQ(index->NextTagged(3), 3) << "the old last tagged position + 1";
    EXPECT_EQ(index->NextTagged(0), 3);
    EXPECT_EQ(index->PrevTagged(2), -1);
    EXPECT_EQ(index->GetTaggedCount(), 1);

    data.Add(5, "Elder", -1);
    // Tagged before it has an entry, so the insertion must fetch the tag from the register.
    // Removing the entry takes its bit away too, leaving 4 bits for 4 entries.
    data.reg.SetTag(5, TRUE);
    EXPECT_EQ(index->InsertRecord(5, 0), 4);
    EXPECT_EQ(index->GetTaggedCount(), 2);
    EXPECT_EQ(index->NextTagged(4), 4);
    EXPECT_TRUE(index->RemoveRecord(5, 0));
    EXPECT_EQ(index->GetTaggedCount(), 1);
    EXPECT_EQ(index->NextTagged(4), -1);
    EXPECT_EQ(index->GetTagBits().GetBitCount(), 4u);
}

TEST_F(RecordIndexTest, TagOperationsReachTheRegister)
{
    auto index = MakeIndex(data.reg, keys, conditions);
    for (int r = 0; r < 4; ++r)
        Insert(*index, r, "R");
    index->TagAll(TRUE);
    EXPECT_EQ(index->GetTaggedCount(), 4);
    EXPECT_EQ(data.reg.m_tagged.GetCount(), 4);
    // A change made in the register reaches the index. Records 0, 1 and 3 remain tagged, so
    // inverting leaves record 2 alone, which is at position 2.
    data.reg.SetTag(2, FALSE);
    EXPECT_EQ(index->GetTaggedCount(), 3);
    index->InvertTags();
    EXPECT_EQ(index->GetTaggedCount(), 1);
    EXPECT_EQ(index->NextTagged(0), 2);
    // Clears the index's bits without telling the register, so the two disagree afterwards: record
    // 2 is still tagged there.
    index->SetAllTagBits(FALSE);
    EXPECT_EQ(index->NextTagged(0), -1);
    EXPECT_EQ(data.reg.m_tagged.GetCount(), 1) << "only the bits";
}

TEST_F(RecordIndexTest, APickerKeepsNoTagBitsYetTagsItsRecords)
{
    auto picker = MakeIndex(data.reg, keys, conditions, CRecordIndex::kPicker);
    for (int r = 0; r < 3; ++r)
        Insert(*picker, r, "R");
    EXPECT_FALSE(picker->TracksTags());
    // The tags go to the register by record number, so they are set although the picker has no
    // bits of its own and reports a tagged count of 0.
    picker->TagAll(TRUE);
    EXPECT_EQ(picker->GetTagBits().GetBitCount(), 0u);
    EXPECT_EQ(picker->GetTaggedCount(), 0);
    EXPECT_EQ(picker->NextTagged(0), -1);
    for (int r = 0; r < 3; ++r)
        EXPECT_TRUE(data.reg.m_tagged.Contains(r)) << r;
}

TEST(RecordIndexBalances, RecomputedFromTheFirstStalePosition)
{
    CIndexedRegister data(BalancedSchema());
    CIndexItemList byCount;
    AddCountKey(byCount, TRUE);
    auto index = MakeIndex(data.reg, byCount, CIndexConditionList(TRUE));
    ASSERT_EQ(index->GetBalanceSize(), 8);
    index->UpdateBalances(5);
    EXPECT_EQ(index->GetFirstStaleBalance(), 0) << "an empty index has none";
    for (int r = 0; r < 10; ++r) {
        // Record r has the count r + 1, so the balance at the last position is 1 + 2 + ... + 10 =
        // 55.
        data.Add(r, "R", r + 1);
        index->InsertRecord(r, 0);
    }
    auto balanceAt = [&](int p) {
        LONGLONG value;
        // The balance is handed out as raw bytes; copying them into a LONGLONG avoids relying on
        // their alignment.
        std::memcpy(&value, index->GetBalanceAt(p), sizeof value);
        return value;
    };
    index->UpdateBalances(9);
    EXPECT_EQ(balanceAt(9), 55);
    // Takes out the count 6. Balances before position 5 do not depend on it and stay valid; those
    // from 5 onwards do.
    ASSERT_TRUE(index->RemoveRecord(5, 0));
    EXPECT_EQ(index->GetFirstStaleBalance(), 5);
    CBalancedRecord::t_nAccumulated = 0;
    // A position past the end is brought back to the last one, 8. The work resumes from the kept
    // 15 at position 4: 15 + 7 = 22 at position 5, and 55 - 6 = 49 at position 8.
    index->UpdateBalances(100);
    EXPECT_EQ(CBalancedRecord::t_nAccumulated, 4) << "positions 5 to 8 only";
    EXPECT_EQ(balanceAt(4), 15);
    EXPECT_EQ(balanceAt(5), 22);
    EXPECT_EQ(balanceAt(8), 49);
}

TEST_F(RecordIndexTest, TheRememberedRecordIsKeptByTypeAndIndexNameInTheDatabasesSettings)
{
    CRecordIndex* index = MakeIndex(data.reg, keys, conditions);
    // Without a settings object the call is accepted and has no effect. With one, the number is
    // kept even though this index has no entries, so a remembered record need not be in the index.
    index->UpdatePosition(7);
    EXPECT_EQ(index->GetRememberedPosition(), CRecordIndex::kNoRecord) << "no settings, nothing kept";

    CIndexPositionMap positions;
    data.table.SetIndexPositions(&positions);
    EXPECT_EQ(index->GetRememberedPosition(), CRecordIndex::kNoRecord);
    index->UpdatePosition(7);
    EXPECT_EQ(index->GetRememberedPosition(), 7);
    EXPECT_EQ(positions.m_positions.at({data.reg.GetTypeIndex(), "byname"}), 7);
    // The map is a local and the table outlives it, so the pointer is cleared before the map is
    // destroyed.
    data.table.SetIndexPositions(nullptr);
}

} // namespace
