#include "store/records/RecordStream.h"

#include "StoredItemVector.h"
#include "resources/resource.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using namespace stored_item_vector;

TEST(ItemVector, EmptyDwordVectorStoresItsGeometryAndNoItems)
{
    CRecordStream3 stream;
    const Bytes stored = Store(stream);
    // 01 FD 00 00, then in the check region 00 00 and the seven 32-bit words, then the check.
    archive_hex::CCheckFold fold;
    fold.Byte(0).Byte(0);
    for (DWORD value : {1024u, 4u, 0u, 4096u, 0u, 0u, 0u})
        fold.Dword(value);
    Bytes expected =
        archive_hex::FromHex("01fd 0000 0000 00040000 04000000 00000000 00100000 00000000 00000000 00000000");
    PutWord(expected, fold.Value());
    EXPECT_EQ(stored, expected);
    EXPECT_EQ(stored, ItemVector(GeometryOf(4, 0), {}));

    CRecordStream3 read;
    read.AppendItems(3);
    Load(read, stored);
    EXPECT_EQ(read.GetCount(), 0u);
    EXPECT_EQ(Store(read), stored);
}

TEST(ItemVector, BlocksAreStoredInOrderWithTheLastOneShort)
{
    const struct
    {
        UINT count;
        Geometry geometry;
    } cases[] = {
        {2500, {1024, 4, 2500, 4096, 2, 452, 3}},
        {1024, {1024, 4, 1024, 4096, 1, 0, 1}},
        {7, {1024, 4, 7, 4096, 0, 7, 1}},
    };
    for (const auto& c : cases) {
        CRecordStream3 stream;
        stream.SetGeometry(4, c.count, 4096, TRUE);
        Bytes items;
        for (UINT i = 0; i < c.count; ++i) {
            stream.SetAt(i, i * 3 + 1);
            PutDword(items, i * 3 + 1);
        }
        const Bytes stored = Store(stream);
        EXPECT_EQ(stored, ItemVector(c.geometry, items)) << c.count;

        CRecordStream3 read;
        Load(read, stored);
        ASSERT_EQ(read.GetCount(), c.count);
        EXPECT_EQ(read.GetBlockCount(), c.geometry.blockCount);
        EXPECT_EQ(read.GetAt(c.count - 1), (c.count - 1) * 3 + 1);
        EXPECT_EQ(Store(read), stored);
        // The loaded vector grows like one built in memory: its last block is whole.
        read.AppendItems(1);
        EXPECT_EQ(read.GetAt(c.count), 0u);
    }
}

TEST(ItemVector, TypedVectorsCheckTheStoredItemSize)
{
    const Bytes dwords = ItemVector(GeometryOf(4, 2), DwordItems({7, 8}));
    const Bytes words = ItemVector(GeometryOf(2, 2), {7, 0, 8, 0});
    const struct
    {
        const char* what;
        std::function<std::unique_ptr<CRecordStream>()> make;
        const Bytes& bytes;
        const char* fault;
        UINT itemSize;
    } cases[] = {
        {"dword as word", [] { return std::make_unique<CWordRecordStream>(); }, dwords, "8023/1", 2},
        {"word as dword", [] { return std::make_unique<CRecordStream3>(); }, words, "8021/1", 4},
        {"word as byte", [] { return std::make_unique<CByteRecordStream>(); }, words, "8020/1", 1},
        {"word as double", [] { return std::make_unique<CDoubleRecordStream>(); }, words, "8022/1", 8},
        {"word as word", [] { return std::make_unique<CWordRecordStream>(); }, words, "none", 2},
        {"dword as any", [] { return std::make_unique<CRecordStream2>(2); }, dwords, "none", 4},
    };
    for (const auto& c : cases) {
        auto stream = c.make();
        EXPECT_EQ(LoadFault(*stream, c.bytes), c.fault) << c.what;
        EXPECT_EQ(stream->GetItemSize(), c.itemSize) << c.what;
        if (std::string(c.fault) != "none") {
            EXPECT_EQ(stream->GetCount(), 0u) << c.what;
            // Emptied, it takes items of its own size again.
            ASSERT_NE(stream->AppendItems(1), nullptr) << c.what;
        }
    }
}

TEST(ItemVector, DamagedVectorsAreRefusedBeforeAnythingIsAllocated)
{
    const Bytes twoItems = DwordItems({1, 2});
    const Bytes good = ItemVector(GeometryOf(4, 2), twoItems);
    const struct
    {
        const char* what;
        Bytes bytes;
        const char* fault;
    } cases[] = {
        {"tag 0xFD02", ItemVector(GeometryOf(4, 2), twoItems, 0, 0xFD02), "8051/1"},
        {"format 1", ItemVector(GeometryOf(4, 2), twoItems, 0, 0xFD01, 1), "8094/2"},
        {"block size over item size", ItemVector({1023, 4, 2, 4096, 0, 2, 1}, twoItems), "8014/3"},
        {"last block index", ItemVector({1024, 4, 2, 4096, 1, 2, 2}, twoItems), "8014/3"},
        {"fill of the last block", ItemVector({1024, 4, 2, 4096, 0, 1, 1}, twoItems), "8014/3"},
        {"block count", ItemVector({1024, 4, 1024, 4096, 1, 0, 5}, Bytes(4096)), "8014/3"},
        {"count without item size", ItemVector({1024, 0, 2, 4096, 0, 2, 1}, twoItems), "8014/3"},
        {"empty with stray blocks", ItemVector({1024, 4, 0, 4096, 0, 0, 1}, {}), "8014/3"},
        // Limits that keep a damaged number from dividing by zero or deciding an allocation.
        {"block below the item size", ItemVector({0, 8, 2, 4, 0, 0, 0}, {}), "8014/3"},
        {"empty, block below the item size", ItemVector({0, 8, 0, 4, 0, 0, 0}, {}), "8014/3"},
        {"item size 9", ItemVector({455, 9, 1, 4096, 0, 1, 1}, Bytes(9)), "8014/3"},
        {"1,048,577 items", ItemVector(GeometryOf(4, 1048577), {}), "8014/3"},
        {"a 2 MiB block", ItemVector(GeometryOf(4, 1, 2097152), DwordItems({1})), "8014/3"},
        {"many items, few bytes", ItemVector(GeometryOf(4, 1048576), twoItems), "8014/6"},
        {"short items", Bytes(good.begin(), good.end() - 6), "8014/6"},
        {"check value", ItemVector(GeometryOf(4, 2), twoItems, 1), "8014/5"},
    };
    for (const auto& c : cases) {
        CRecordStream3 stream;
        stream.SetGeometry(4, 3, 16, TRUE);
        EXPECT_EQ(LoadFault(stream, c.bytes), c.fault) << c.what;
        EXPECT_EQ(stream.GetCount(), 0u) << c.what;
        EXPECT_EQ(stream.GetItemSize(), 4u) << c.what;
        EXPECT_EQ(stream.GetBlockSize(), 16u) << c.what << ": the block size is kept";
    }
    // The largest vector the program holds loads.
    Bytes many(size_t(1048576) * 4);
    CRecordStream3 stream;
    Load(stream, ItemVector(GeometryOf(4, 1048576), many));
    EXPECT_EQ(stream.GetCount(), 1048576u);
}

TEST(ItemVector, ASaveCountsItsItemBytesFirst)
{
    CRecordStream3 stream;
    stream.SetGeometry(4, 2500, 4096, TRUE);
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    ar.BeginProgress(&stream);
    EXPECT_EQ(ar.m_nProgressTotal, 10000);
}

// The release hook hears of every block a failed load had read so far, and of no other.
class CCountingStream : public CRecordStream2
{
public:
    CCountingStream() : CRecordStream2(4) {}
    int m_nReleased = 0;

protected:
    void OnReleaseBlock(BYTE*, UINT, UINT) override { ++m_nReleased; }
};

TEST(ItemVector, AFailedLoadReleasesTheBlocksItRead)
{
    Bytes items(size_t(2500) * 4);
    const Bytes damaged = ItemVector(GeometryOf(4, 2500), items, 1);
    CCountingStream stream;
    EXPECT_EQ(LoadFault(stream, damaged), "8014/5");
    EXPECT_EQ(stream.m_nReleased, 3);
}

} // namespace

TEST(ItemVector, EntryNumbersAboveTheLimitAreRefusedInAnyBlock)
{
    // Three blocks of an index's entries: one number above the limit, in the first block, at the end of
    // a full block, first of the next or last of all, refuses the whole vector; the limit reads back.
    constexpr DWORD kCount = 2500;
    const auto entries = [&](DWORD at, DWORD value) {
        Bytes items;
        for (DWORD i = 0; i < kCount; ++i)
            PutDword(items, i == at ? value : i);
        Bytes out;
        PutWord(out, 0xFD09);
        PutWord(out, 0);
        const Bytes vector = ItemVector(GeometryOf(4, kCount), items);
        out.insert(out.end(), vector.begin(), vector.end());
        return out;
    };
    const auto load = [](CRecordStream3& stream, Bytes bytes) {
        CMemFile file(bytes.data(), UINT(bytes.size()));
        CArchive ar(&file, CArchive::load | CArchive::bNoFlushOnDelete);
        try {
            stream.SerializeEntryNumbers(ar);
        } catch (CFileFormatException& e) {
            return std::to_string(e.m_nMessageId) + "/" + std::to_string(e.m_nSubCode);
        }
        return std::string("none");
    };
    for (const DWORD at : {DWORD(0), DWORD(1023), DWORD(1024), kCount - 1}) {
        CRecordStream3 stream;
        EXPECT_EQ(load(stream, entries(at, CRecordStream::kMaxRecordNumber + 1)),
                  std::to_string(IDS_FILE_NEEDS_WIN32_ENTRY_NO_ARRAY) + "/3")
            << at;
        EXPECT_EQ(stream.GetCount(), 0u) << at;
        EXPECT_EQ(load(stream, entries(at, CRecordStream::kMaxRecordNumber)), "none") << at;
        EXPECT_EQ(stream.GetAt(at), CRecordStream::kMaxRecordNumber) << at;
    }
}
