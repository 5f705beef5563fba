/*
 * Records whose destructors add to a shared counter show who owns what in the list: RemoveRecord
 * takes a record out and leaves its deletion to the caller, while DeleteRecords destroys the rest
 * and empties the list. The second test does the same with enough records to fill several blocks.
 */
#include "store/records/RecordObjectStream.h"

#include "store/records/Record.h"

#include <gtest/gtest.h>

namespace {

// A record that counts its deletions and needs no schema.
class CCountedRecord : public CRecord
{
public:
    CCountedRecord(int recordNumber, int& deleted) : m_deleted(deleted) { m_nRecordNumber = recordNumber; }
    ~CCountedRecord() override { ++m_deleted; }
    CRecord* Clone() const override { return nullptr; }

private:
    int& m_deleted;
};

TEST(RecordObjectStream, RemoveRecordHandsBackTheFirstRecordWithTheNumber)
{
    int deleted = 0;
    CRecordObjectStream list;
    CRecord* first = new CCountedRecord(5, deleted);
    CRecord* second = new CCountedRecord(5, deleted);
    list.Add(new CCountedRecord(3, deleted));
    list.Add(nullptr);
    list.Add(first);
    list.Add(second);
    EXPECT_EQ(list.RemoveRecord(5), first);
    // The null entry counts too: four entries less the first 5 leave three, and the second 5 moves
    // from index 3 to 2.
    EXPECT_EQ(list.GetCount(), 3u);
    EXPECT_EQ(list.GetAt(2), second);
    EXPECT_EQ(list.RemoveRecord(9), nullptr);
    EXPECT_EQ(list.GetCount(), 3u);

    list.DeleteRecords();
    EXPECT_EQ(list.GetCount(), 0u);
    EXPECT_EQ(deleted, 2) << "the records left in the list";
    delete first;
    EXPECT_EQ(deleted, 3);
}

TEST(RecordObjectStream, RecordsSpreadOverManyBlocks)
{
    int deleted = 0;
    CRecordObjectStream list;
    for (int n = 0; n < 1500; ++n)
        list.Add(new CCountedRecord(n, deleted));
    EXPECT_GT(list.GetBlockCount(), 1u);
    CRecord* record = list.RemoveRecord(600);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->m_nRecordNumber, 600);
    delete record;
    // Removal closes the gap across blocks, so index 600 now holds 601 and the last index is 1498.
    EXPECT_EQ(list.GetAt(600)->m_nRecordNumber, 601);
    EXPECT_EQ(list.GetAt(1498)->m_nRecordNumber, 1499);
    list.DeleteRecords();
    EXPECT_EQ(deleted, 1500);
}

} // namespace
