/*
 * Checks that a record cursor reads packed records field by field with the same results as the
 * record objects give, without creating those objects. The fixture fills and packs a register; the
 * tests then move a cursor to a number and compare its values with those reached through
 * CRecordPtr or known from the fill. Order matters throughout, because asking the register for a
 * record object loads it and the cursor then answers from that object instead of the packed entry.
 * The last tests cover numbers without a record and a damaged entry.
 */
#include "RegisterFixtures.h"

#include "persist/FileFormatException.h"
#include "resources/resource.h"
#include "store/registers/Cluster.h"
#include "store/registers/RecordCursor.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterErrors.h"
#include "store/registers/RegisterTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

const CIdArray kEveryKind({kTestFlag, kTestText, kTestDate, kTestNumber, kTestSireLink, kTestLineLink});

// 70 records over three clusters, each field kind set on some and empty on others, every cluster
// packed so that no record object is left.
class RecordCursorTest : public ::testing::Test
{
protected:
    RecordCursorTest()
    {
        reg.Attach(table, TestRegisterSchema());
        for (int r = 0; r < kCount; ++r) {
            CRecord* record = AddTestRecord(reg, r);
            // Multiples of three get a flag of either value, so a stored FALSE is tested apart
            // from a flag that was not set.
            if (r % 3 == 0) record->SetFieldFlag(kTestFlag, r % 2);
            if (r % 4 == 0) record->SetFieldText(kTestText, "");
            // This must follow the empty text: 0, 20, 40 and 60 meet both conditions and end with
            // the long one.
            if (r % 5 == 0) record->SetFieldText(kTestText, "A name longer than the room of a short text");
            if (r % 2 == 0) record->SetFieldDate(kTestDate, CPartialDate(2000 + r, r % 12 + 1, 0));
            // Record 5 links to 2 and record 21 gets no link here, since it is a multiple of
            // seven.
            if (r % 7 != 0) record->SetFieldLink(kTestSireLink, r / 2);
            if (r % 9 == 0) record->SetFieldLink(kTestLineLink, kCount - 1 - r);
        }
        // The last index is 69 / kSlots, which rounds down to the cluster holding the last record;
        // each Pack is given the word of allocated bits for its own cluster.
        for (int c = 0; c <= (kCount - 1) / CCluster::kSlots; ++c)
            reg.GetCluster(c)->Pack(reg.m_allocated.GetWord(c));
    }

    // The cursor's values of every record, copied, read before any record object is made.
    std::vector<std::vector<std::unique_ptr<CFieldType>>> ReadEveryRecord()
    {
        CRecordCursor cursor(reg, kEveryKind);
        std::vector<std::vector<std::unique_ptr<CFieldType>>> read(kCount);
        for (int r = 0; r < kCount; ++r) {
            EXPECT_TRUE(cursor.MoveTo(r));
            for (INT_PTR i = 0; i < kEveryKind.GetSize(); ++i) {
                const CFieldType* value = cursor.GetValue(int(kEveryKind[i]));
                // Copied because the cursor moves on, and is gone by the time the values are
                // compared; a null stays null.
                read[size_t(r)].emplace_back(value ? static_cast<CFieldType*>(value->Clone()) : nullptr);
            }
        }
        return read;
    }

    static constexpr int kCount = 70;
    // Declared before the register attached to it, so that it is destroyed after it.
    CRegisterTable table;
    CRegister reg;
};

TEST_F(RecordCursorTest, EveryFieldReadsAsTheRecordObjectHoldsIt)
{
    const auto read = ReadEveryRecord();
    // Must come before the loop, whose CRecordPtr objects load the records.
    EXPECT_EQ(reg.GetLoadedCount(), 0);
    for (int r = 0; r < kCount; ++r) {
        CRecordPtr record(&reg, r);
        for (INT_PTR i = 0; i < kEveryKind.GetSize(); ++i) {
            SCOPED_TRACE(testing::Message() << "record " << r << ", field " << kEveryKind[i]);
            const CFieldType* expected =
                record->PeekFieldValue(int(kEveryKind[i]), CFieldType::kCurrentValues);
            const CFieldType* value = read[size_t(r)][size_t(i)].get();
            // A missing value and one marked empty count as the same, on either side.
            if (!expected || expected->m_bEmpty) {
                EXPECT_TRUE(!value || value->m_bEmpty);
            } else {
                ASSERT_NE(value, nullptr);
                EXPECT_FALSE(value->m_bEmpty);
                EXPECT_TRUE(value->IsEqual(expected));
            }
        }
    }
}

TEST_F(RecordCursorTest, TypedReadsFollowTheRecordsTypedReads)
{
    CRecordCursor cursor(reg, kEveryKind);
    // The numbers mix the cases of the fill: 0 and 10 have the long text, 8 the empty one, 5 a
    // Sire link to 2, while 21 and 63 have a set flag and get no Sire.
    for (int r : {0, 5, 8, 10, 21, 63}) {
        ASSERT_TRUE(cursor.MoveTo(r));
        EXPECT_EQ(cursor.GetRecordNumber(), r);
        CRecordPtr record(&reg, r);
        EXPECT_EQ(cursor.GetInt(kTestFlag, -1), record->GetFieldInt(kTestFlag, -1, 0));
        EXPECT_EQ(cursor.GetInt(kTestNumber, -1), record->GetFieldInt(kTestNumber, -1, 0));
        EXPECT_EQ(cursor.GetInt(kTestSireLink, -1), record->GetFieldInt(kTestSireLink, -1, 0));
        EXPECT_EQ(cursor.GetText(kTestText), record->GetFieldTextOrDefault(kTestText, "", 0));
        CPartialDate born;
        record->GetFieldTripleOrDefault(born, kTestDate, CPartialDate(), 0);
        EXPECT_EQ(cursor.GetDate(kTestDate), born);
        // The pin has to go before the trim, or the objects could stay loaded and answer for the
        // following numbers, several of which share this cluster.
        record.Release();
        reg.ReleaseLoadedClusters(TRUE);
    }
}

TEST_F(RecordCursorTest, ACachedRecordAnswersWithItsNewerValuesThroughATrim)
{
    reg.SetCacheLimit(1);
    reg.GetRecord(12)->SetFieldText(kTestText, "Changed, not packed");
    // The field was set directly on the object, so the cluster is told that slot 12 is newer than
    // its packed entry.
    reg.GetCluster(0)->MarkChanged(12);
    CRecordCursor cursor(reg, {kTestText, kTestNumber});
    ASSERT_TRUE(cursor.MoveTo(12));
    // The record stays pinned while the cursor is on it, so a trim leaves its values in place.
    reg.ReleaseLoadedClusters(TRUE);
    EXPECT_STREQ(cursor.GetText(kTestText), "Changed, not packed");
    EXPECT_EQ(cursor.GetInt(kTestNumber, -1), 12);
    // Moving on leaves record 12, and 13 still has the text of the fill, being no multiple of four
    // or five.
    ASSERT_TRUE(cursor.MoveTo(13));
    EXPECT_STREQ(cursor.GetText(kTestText), "R13");
}

TEST_F(RecordCursorTest, ANumberWithoutARecordReadsAsNoValue)
{
    CRecordCursor cursor(reg, kEveryKind);
    // Starts on a real record, so values left over from it would show up after the failed moves.
    ASSERT_TRUE(cursor.MoveTo(3));
    // One below the range, the first number past the last record, the number just under kNoRecord,
    // and kNoRecord itself.
    for (int r : {-1, kCount, 1048575, 1048576}) {
        EXPECT_FALSE(cursor.MoveTo(r)) << r;
        EXPECT_EQ(cursor.GetRecordNumber(), CRegister::kNoRecord);
        EXPECT_EQ(cursor.GetValue(kTestNumber), nullptr);
        EXPECT_EQ(cursor.GetInt(kTestNumber, -7), -7);
        EXPECT_TRUE(cursor.GetText(kTestText).IsEmpty());
    }
    // A field the cursor was not given reads as no value.
    ASSERT_TRUE(cursor.MoveTo(3));
    EXPECT_EQ(cursor.GetValue(kTestLinkCount), nullptr);
}

TEST_F(RecordCursorTest, ADamagedEntryRaisesTheFileFormatError)
{
    // Record 40's value block is given another type's tag.
    const CCluster& cluster = *reg.GetCluster(1);
    // FindValueBlock takes the slot within the cluster, not the record number, hence the
    // remainder.
    DWORD start = 0, length = 0;
    ASSERT_TRUE(cluster.FindValueBlock(40 % CCluster::kSlots, start, length));
    // Flipping all the bits is sure to change the byte, whatever tag it held; the cast is needed
    // because the buffer is only given out as const.
    const_cast<BYTE*>(cluster.GetBuffer())[start] ^= 0xFF;
    CRecordCursor cursor(reg, {kTestNumber});
    // Caught by hand rather than with a throw macro, so that both the message and the sub code can
    // be checked.
    try {
        cursor.MoveTo(40);
        ADD_FAILURE();
    } catch (CFileFormatException& e) {
        EXPECT_EQ(e.m_nMessageId, IDS_FILE_INVALID_CLUSTER);
        EXPECT_EQ(e.m_nSubCode, kFieldUndecodable);
    }
    // The error must not spoil the cursor or the neighbouring entries of the same cluster.
    EXPECT_TRUE(cursor.MoveTo(41));
    EXPECT_EQ(cursor.GetInt(kTestNumber, -1), 41);
}

} // namespace
