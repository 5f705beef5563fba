#include "store/records/RecordStream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

namespace {

std::vector<DWORD> NumbersOf(const CRecordStream3& stream)
{
    std::vector<DWORD> numbers;
    for (UINT i = 0; i < stream.GetCount(); ++i)
        numbers.push_back(stream.GetAt(i));
    return numbers;
}

// Record numbers in blocks of four, so that moves cross block ends.
void FillSmallBlocks(CRecordStream3& stream, std::initializer_list<DWORD> numbers)
{
    stream.SetGeometry(4, UINT(numbers.size()), 16, TRUE);
    UINT i = 0;
    for (DWORD number : numbers)
        stream.SetAt(i++, number);
}

TEST(RecordStream, GeometryFollowsTheCountAndTheBlockSize)
{
    CRecordStream3 stream;
    EXPECT_EQ(stream.GetItemsPerBlock(), 1024u);
    EXPECT_EQ(stream.GetBlockSize(), 4096u);

    const struct
    {
        UINT count, lastBlock, inLastBlock, blockCount;
    } cases[] = {{0, 0, 0, 0}, {1, 0, 1, 1}, {1024, 1, 0, 1}, {1025, 1, 1, 2}, {2500, 2, 452, 3}};
    for (const auto& c : cases) {
        stream.SetGeometry(4, c.count, 4096, TRUE);
        EXPECT_EQ(stream.GetCount(), c.count);
        EXPECT_EQ(stream.GetLastBlockIndex(), c.lastBlock) << c.count;
        EXPECT_EQ(stream.GetItemsInLastBlock(), c.inLastBlock) << c.count;
        EXPECT_EQ(stream.GetBlockCount(), c.blockCount) << c.count;
    }

    // A block is never smaller than one item.
    CRecordStream2 wide(8);
    wide.SetGeometry(8, 3, 2, TRUE);
    EXPECT_EQ(wide.GetBlockSize(), 8u);
    EXPECT_EQ(wide.GetItemsPerBlock(), 1u);
    EXPECT_EQ(wide.GetBlockCount(), 3u);
}

TEST(RecordStream, ResizingKeepsItemsAndZeroesNewOnes)
{
    CRecordStream3 stream;
    stream.SetGeometry(4, 1030, 4096, TRUE);
    for (UINT i = 0; i < 1030; ++i)
        stream.SetAt(i, i + 1);
    stream.SetGeometry(4, 1000, 4096, TRUE);
    EXPECT_EQ(stream.GetBlockCount(), 1u);
    EXPECT_EQ(stream.GetAt(999), 1000u);
    // Growing within the last block zeroes the items that were cut off.
    stream.SetGeometry(4, 1024, 4096, TRUE);
    EXPECT_EQ(stream.GetAt(1000), 0u);
    EXPECT_EQ(stream.GetAt(1023), 0u);
    stream.SetAt(1023, 7);
    stream.SetGeometry(4, 1020, 4096, TRUE);
    // Growing into a new block zeroes the old last block's tail as well.
    stream.SetGeometry(4, 2000, 4096, TRUE);
    EXPECT_EQ(stream.GetAt(1023), 0u);
    EXPECT_EQ(stream.GetAt(1999), 0u);
    EXPECT_EQ(stream.GetAt(0), 1u);

    stream.SetGeometry(4, 0, 4096, TRUE);
    EXPECT_EQ(stream.GetBlockCount(), 0u);
    EXPECT_EQ(stream.GetItemSize(), 4u);
    EXPECT_EQ(stream.GetItemsPerBlock(), 1024u);
}

TEST(RecordStream, ANewItemSizeKeepsTheLowBytesOfEachItem)
{
    CRecordStream2 stream(4);
    stream.SetGeometry(4, 3, 4096, TRUE);
    const BYTE items[3][4] = {{0x01, 0x02, 0x03, 0x04}, {0x11, 0x12, 0x13, 0x14}, {0x21, 0x22, 0x23, 0x24}};
    for (UINT i = 0; i < 3; ++i)
        std::memcpy(stream.ItemAt(i), items[i], 4);

    stream.SetGeometry(2, 3, 4096, TRUE);
    EXPECT_EQ(stream.GetItemsPerBlock(), 2048u);
    EXPECT_EQ(stream.GetBlockCount(), 1u);
    for (UINT i = 0; i < 3; ++i) {
        EXPECT_EQ(stream.ItemAt(i)[0], items[i][0]);
        EXPECT_EQ(stream.ItemAt(i)[1], items[i][1]);
    }

    // Back to 4 bytes with more items: the upper bytes and the new items are zero.
    stream.SetGeometry(4, 5, 8, TRUE);
    EXPECT_EQ(stream.GetItemsPerBlock(), 2u);
    EXPECT_EQ(stream.GetBlockCount(), 3u);
    const BYTE expected[4] = {0x21, 0x22, 0, 0};
    EXPECT_EQ(std::memcmp(stream.ItemAt(2), expected, 4), 0);
    EXPECT_EQ(std::memcmp(stream.ItemAt(4), "\0\0\0\0", 4), 0);

    stream.SetGeometry(0, 0, 4096, TRUE);
    EXPECT_EQ(stream.GetItemSize(), 0u);
    EXPECT_EQ(stream.GetBlockCount(), 0u);
}

TEST(RecordStream, AppendedItemsLieTogetherInOneBlock)
{
    CByteRecordStream bytes;
    bytes.SetGeometry(1, 4091, 4096, TRUE);
    std::memset(bytes.ItemAt(4090), 0xEE, 1);
    const BYTE source[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    BYTE* first = bytes.AppendItems(10, source);
    EXPECT_EQ(bytes.GetCount(), 4091u + 15);
    EXPECT_EQ(first, bytes.ItemAt(4096)) << "the next block's start";
    for (UINT i = 4091; i < 4096; ++i)
        EXPECT_EQ(*bytes.ItemAt(i), 0) << "filler " << i;
    EXPECT_EQ(*bytes.ItemAt(4105), 10);

    // Room in the last block: no fillers.
    BYTE* next = bytes.AppendItems(3);
    EXPECT_EQ(next, bytes.ItemAt(4106));
    EXPECT_EQ(bytes.GetCount(), 4109u);

    CRecordStream3 empty;
    ASSERT_NE(empty.AppendItems(2), nullptr);
    EXPECT_EQ(empty.GetCount(), 2u);
    EXPECT_EQ(empty.GetAt(1), 0u);
}

TEST(RecordStream, AppendRefusesWhatItCannotHandOutInOneBlock)
{
    CByteRecordStream bytes;
    bytes.SetGeometry(1, 64990, 4096, TRUE);
    EXPECT_EQ(bytes.AppendItems(9), bytes.ItemAt(64990));
    EXPECT_EQ(bytes.AppendItems(1), nullptr) << "65,000 items";
    EXPECT_EQ(bytes.GetCount(), 64999u);

    CRecordStream3 numbers;
    EXPECT_EQ(numbers.AppendItems(0), nullptr);
    EXPECT_EQ(numbers.AppendItems(1025), nullptr) << "more than a block holds";
    EXPECT_EQ(numbers.GetCount(), 0u);

    CRecordStream untyped;
    EXPECT_EQ(untyped.AppendItems(1), nullptr);
}

TEST(RecordStream, GapsMoveItemsAcrossBlockEnds)
{
    CRecordStream3 stream;
    FillSmallBlocks(stream, {10, 11, 12, 13, 14, 15, 16, 17, 18});
    // Insert at 1, 8 and at the end.
    const struct
    {
        UINT index;
        DWORD number;
    } inserts[] = {{1, 99}, {9, 98}, {11, 97}};
    for (const auto& insert : inserts) {
        ASSERT_NE(stream.AppendItems(1), nullptr);
        stream.OpenGap(insert.index);
        stream.SetAt(insert.index, insert.number);
    }
    EXPECT_EQ(NumbersOf(stream), (std::vector<DWORD>{10, 99, 11, 12, 13, 14, 15, 16, 17, 98, 18, 97}));

    for (UINT index : {0u, 4u, 9u}) {
        stream.CloseGap(index);
        stream.SetGeometry(4, stream.GetCount() - 1, 16, TRUE);
    }
    EXPECT_EQ(NumbersOf(stream), (std::vector<DWORD>{99, 11, 12, 13, 15, 16, 17, 98, 18}));
    stream.CloseGap(8);
    stream.SetGeometry(4, 8, 16, TRUE);
    EXPECT_EQ(NumbersOf(stream), (std::vector<DWORD>{99, 11, 12, 13, 15, 16, 17, 98}));
}

TEST(RecordStream, InsertingIntoFullBlocksOpensANewBlock)
{
    CRecordStream3 stream;
    stream.SetGeometry(4, 2048, 4096, TRUE);
    for (UINT i = 0; i < 2048; ++i)
        stream.SetAt(i, i);
    ASSERT_EQ(stream.GetBlockCount(), 2u);
    EXPECT_TRUE(stream.InsertAt(1024, 77777));
    EXPECT_EQ(stream.GetCount(), 2049u);
    EXPECT_EQ(stream.GetBlockCount(), 3u);
    EXPECT_EQ(stream.GetAt(1023), 1023u);
    EXPECT_EQ(stream.GetAt(1024), 77777u);
    EXPECT_EQ(stream.GetAt(1025), 1024u);
    EXPECT_EQ(stream.GetAt(2048), 2047u);
    EXPECT_FALSE(stream.InsertAt(2050, 1));
    EXPECT_EQ(stream.GetCount(), 2049u);

    EXPECT_TRUE(stream.RemoveAt(1024));
    EXPECT_EQ(stream.GetCount(), 2048u);
    EXPECT_EQ(stream.GetAt(1024), 1024u);
    EXPECT_EQ(stream.GetAt(2047), 2047u);
    EXPECT_FALSE(stream.RemoveAt(2048));
}

TEST(RecordStream, AssignedNumbersAreVisitedInOrderAcrossBlocks)
{
    // Blocks of four: nine numbers fill two blocks and start a third; fewer shrink the vector again.
    CRecordStream3 stream;
    FillSmallBlocks(stream, {7, 7, 7});
    const std::vector<int> numbers = {9, 0, 1048575, 3, 3, 12, 8, 65536, 2};
    stream.Assign(numbers);
    EXPECT_EQ(stream.GetBlockSize(), 16u) << "the block size is kept";
    EXPECT_EQ(NumbersOf(stream), (std::vector<DWORD>{9, 0, 1048575, 3, 3, 12, 8, 65536, 2}));
    std::vector<std::pair<UINT, DWORD>> visited;
    stream.ForEach([&](UINT position, DWORD number) { visited.emplace_back(position, number); });
    ASSERT_EQ(visited.size(), numbers.size());
    for (UINT i = 0; i < visited.size(); ++i)
        EXPECT_EQ(visited[i], std::make_pair(i, DWORD(numbers[i]))) << i;
    stream.Assign({5});
    EXPECT_EQ(NumbersOf(stream), (std::vector<DWORD>{5}));
    stream.Assign({});
    EXPECT_EQ(stream.GetCount(), 0u);
    stream.ForEach([](UINT, DWORD) { ADD_FAILURE() << "an empty vector visits nothing"; });
}

TEST(RecordStream, InsertRemoveAndFindAtTheEnds)
{
    CRecordStream3 stream;
    EXPECT_EQ(stream.Find(0), -1);
    EXPECT_TRUE(stream.InsertAt(0, 5));
    EXPECT_TRUE(stream.InsertAt(0, 4));
    EXPECT_TRUE(stream.InsertAt(2, 6));
    EXPECT_TRUE(stream.InsertAt(1, 6));
    EXPECT_EQ(NumbersOf(stream), (std::vector<DWORD>{4, 6, 5, 6}));
    EXPECT_EQ(stream.Find(6), 1) << "the first of two";
    EXPECT_EQ(stream.Find(7), -1);
    EXPECT_TRUE(stream.RemoveAt(3));
    EXPECT_TRUE(stream.RemoveAt(0));
    EXPECT_EQ(NumbersOf(stream), (std::vector<DWORD>{6, 5}));
    EXPECT_TRUE(stream.RemoveAt(0));
    EXPECT_TRUE(stream.RemoveAt(0));
    EXPECT_EQ(stream.GetCount(), 0u);
    EXPECT_FALSE(stream.RemoveAt(0));
}

TEST(RecordStream, CopiesAreIndependent)
{
    CRecordStream3 stream;
    FillSmallBlocks(stream, {1, 2, 3, 4, 5});
    CRecordStream3 copy;
    copy.AppendItems(1);
    copy = stream;
    stream.SetAt(0, 9);
    EXPECT_EQ(NumbersOf(copy), (std::vector<DWORD>{1, 2, 3, 4, 5}));
    EXPECT_EQ(copy.GetBlockSize(), 16u);
    const auto& itself = copy; // assigned to itself on purpose
    copy = itself;
    EXPECT_EQ(copy.GetCount(), 5u);
}

TEST(RecordStream, FindDuplicateNamesTheLaterOfTwoEqualNumbers)
{
    CRecordStream3 stream;
    int index = 0;
    EXPECT_TRUE(stream.FindDuplicate(&index));
    EXPECT_EQ(index, -1);

    FillSmallBlocks(stream, {5, 9, 5});
    EXPECT_FALSE(stream.FindDuplicate(&index));
    EXPECT_EQ(index, 2);

    FillSmallBlocks(stream, {0, 0xFFFFF, 7});
    EXPECT_TRUE(stream.FindDuplicate(&index));
    EXPECT_EQ(index, -1);
    EXPECT_TRUE(stream.FindDuplicate());

    // A number past the record numbers is damage: it is named and no bit set is made for it.
    for (DWORD damaged : {0x100000u, 0xFFFFFFFFu}) {
        FillSmallBlocks(stream, {3, damaged, 3});
        EXPECT_FALSE(stream.FindDuplicate(&index));
        EXPECT_EQ(index, 1);
    }
}

TEST(RecordStream, ScramblingTwiceRestoresTheItems)
{
    CRecordStream3 stream;
    FillSmallBlocks(stream, {1, 2, 3, 4, 5, 6});
    stream.ScrambleBlocks(0x1234, 0x5678);
    EXPECT_NE(NumbersOf(stream), (std::vector<DWORD>{1, 2, 3, 4, 5, 6}));
    stream.ScrambleBlocks(0x1234, 0x5678);
    EXPECT_EQ(NumbersOf(stream), (std::vector<DWORD>{1, 2, 3, 4, 5, 6}));
    // The fillers of the last block stay zero, so that growing finds zero items there.
    stream.ScrambleBlocks(1, 2);
    stream.SetGeometry(4, 8, 16, FALSE);
    EXPECT_EQ(stream.GetAt(6), 0u);
    EXPECT_EQ(stream.GetAt(7), 0u);
}

} // namespace
