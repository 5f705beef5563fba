/*
 * Checks how a cluster packs the records of its slots into one buffer, stores that buffer and
 * unpacks single records from it. One group of tests lays out stored clusters byte by byte, loads
 * them through Serialize and compares either what is written back or the error raised. The other
 * group fills a register, packs its clusters and follows which records are loaded and where the
 * cluster stands in the register's list. Offsets divide the buffer, two to a slot: one starts the
 * back-reference part, the next the value part, and the following slot's first offset ends it.
 */
#include "RegisterFixtures.h"

#include "persist/FileFormatException.h"
#include "persist/IdArray.h"
#include "resources/resource.h"
#include "store/registers/Cluster.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "tests/persist/ArchiveHex.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace archive_hex;

namespace {

// The bytes of a cluster record laid out from the stored form by hand: tag, format, the check region
// with the offset width, offsets and (format 1) attribute words, its check value, then the data block.
struct CClusterBytes
{
    WORD format = 1;
    BYTE width = 2;
    std::vector<DWORD> offsets = std::vector<DWORD>(CCluster::kOffsets, 0);
    std::vector<BYTE> data;
    WORD attribute0 = 0;
    // Cut the record after this many offsets (-1: all).
    int offsetsWritten = -1;
    int checkDelta = 0;

    // Builds the record from the fields as they stand, valid or not. The check value is computed
    // over the altered fields, so a wrong offset still passes it and reaches the test meant for
    // it.
    std::vector<BYTE> Bytes() const
    {
        std::vector<BYTE> out;
        auto put = [&out](DWORD v, int size) {
            for (int i = 0; i < size; ++i)
                out.push_back(BYTE(v >> (8 * i)));
        };
        CCheckFold fold;
        put(CCluster::kTag, 2);
        put(format, 2);
        put(width, 1);
        fold.Byte(width);
        // Codes 0, 1 and 2 stand for offsets of 1, 2 and 4 bytes. The invalid code 3 is laid out
        // like code 2.
        const int size = width == 0 ? 1 : width == 1 ? 2 : 4;
        const int count = offsetsWritten < 0 ? CCluster::kOffsets : offsetsWritten;
        for (int i = 0; i < count; ++i) {
            put(offsets[size_t(i)], size);
            // The check takes the high byte first, while put writes the low byte first.
            for (int b = size - 1; b >= 0; --b)
                fold.Byte(BYTE(offsets[size_t(i)] >> (8 * b)));
        }
        if (offsetsWritten >= 0) return out;
        if (format >= 1) {
            for (int s = 0; s < CCluster::kSlots; ++s) {
                const WORD word = s == 0 ? attribute0 : 0;
                put(word, 2);
                fold.Byte(BYTE(word >> 8)).Byte(BYTE(word));
            }
        }
        put(WORD(fold.Value() + checkDelta), 2);
        // The data block has a check of its own, started afresh over its length and bytes; its tag
        // and format stay outside it.
        CCheckFold blockFold;
        put(0xFD04, 2);
        put(0, 2);
        put(DWORD(data.size()), 4);
        blockFold.Dword(DWORD(data.size())).Bytes(data);
        out.insert(out.end(), data.begin(), data.end());
        put(blockFold.Value(), 2);
        return out;
    }
};

// Slot 0 holds the whole buffer: a live count word, then `length` - 4 bytes of values.
CClusterBytes OneEntry(DWORD length, BYTE width)
{
    CClusterBytes c;
    c.width = width;
    c.data.assign(length, 0x5A);
    // For a length of 8 the offsets are 0, 4, 8, 8 and so on: slot 0 has 4 bytes in each part, and
    // the other slots are empty because their offsets are equal.
    c.offsets[1] = 4;
    for (int i = 2; i < CCluster::kOffsets; ++i)
        c.offsets[size_t(i)] = length;
    return c;
}

std::string HexOf(const std::vector<BYTE>& bytes)
{
    return Hex(bytes.data(), bytes.size());
}

class ClusterTest : public ::testing::Test
{
protected:
    ClusterTest() { reg.Attach(table, TestRegisterSchema()); }

    void Read(CCluster& cluster, const std::vector<BYTE>& bytes)
    {
        Loaded(HexOf(bytes), [&](CArchive& ar) { cluster.Serialize(ar); });
    }
    std::vector<BYTE> Written(CCluster& cluster)
    {
        return FromHex(Stored([&](CArchive& ar) { cluster.Serialize(ar); }));
    }
    // Records 0 to count - 1 added and packed into their clusters, none loaded.
    void FillAndPack(int count)
    {
        FillTestRegister(reg, count);
        // Word c of m_allocated has the bits of cluster c's slots, and (count - 1) / kSlots is the
        // last cluster in use, so 64 records pack clusters 0 and 1.
        for (int c = 0; c <= (count - 1) / CCluster::kSlots; ++c)
            reg.GetCluster(c)->Pack(reg.m_allocated.GetWord(c));
    }

    CRegisterTable table;
    CRegister reg;
};

TEST_F(ClusterTest, OffsetsAreWrittenInTheNarrowestWidth)
{
    struct Case
    {
        DWORD length;
        BYTE width;
    };
    for (const Case& c : {Case{255, 0}, Case{256, 1}, Case{65535, 1}, Case{65536, 2}}) {
        CCluster cluster(&reg, 0);
        // The input uses 4-byte offsets throughout, so a narrower width in the output was chosen
        // on writing: 255 still fits one byte, 256 needs two and 65536 needs four.
        Read(cluster, OneEntry(c.length, 2).Bytes());
        EXPECT_EQ(Written(cluster), OneEntry(c.length, c.width).Bytes()) << c.length;
    }
}

TEST_F(ClusterTest, FormatZeroHasNoAttributeWords)
{
    CClusterBytes old = OneEntry(8, 0);
    old.format = 0;
    CCluster cluster(&reg, 0);
    Read(cluster, old.Bytes());
    for (int s = 0; s < CCluster::kSlots; ++s)
        EXPECT_EQ(cluster.GetAttributes(s), 0);
    // Writing uses the current format whatever was read, so the old record comes back as format 1
    // with attribute words of 0.
    EXPECT_EQ(Written(cluster), OneEntry(8, 0).Bytes());

    CClusterBytes current = OneEntry(8, 0);
    current.attribute0 = 0x1234;
    // Loads into the same cluster again, which must replace what the first load left there.
    Read(cluster, current.Bytes());
    EXPECT_EQ(cluster.GetAttributes(0), 0x1234);
}

TEST_F(ClusterTest, DamagedRecordsRaiseTheirErrorAndLeaveTheClusterEmpty)
{
    auto tagged = [] {
        std::vector<BYTE> b = OneEntry(8, 0).Bytes();
        b[0] = 0x08;
        return b;
    };
    auto withFormat = [](WORD format) {
        CClusterBytes c = OneEntry(8, 0);
        c.format = format;
        return c.Bytes();
    };
    auto withWidth = [](BYTE width) {
        CClusterBytes c = OneEntry(8, 0);
        c.width = width;
        return c.Bytes();
    };
    auto cut = [](BYTE width) {
        CClusterBytes c = OneEntry(8, width);
        // The record ends inside the offsets, and the sub-code then tells the width: 3, 4 and 5
        // for codes 0, 1 and 2.
        c.offsetsWritten = 64;
        return c.Bytes();
    };
    auto badCheck = [] {
        CClusterBytes c = OneEntry(8, 0);
        c.checkDelta = 1;
        return c.Bytes();
    };
    auto lastOffsetOff = [] {
        CClusterBytes c = OneEntry(8, 0);
        // The last offset must equal the buffer size; here it says 9 for 8 bytes.
        c.offsets[CCluster::kOffsets - 1] = 9;
        return c.Bytes();
    };
    struct Case
    {
        std::vector<BYTE> bytes;
        int messageId;
        int subCode;
    };
    const Case cases[] = {
        {tagged(), IDS_FILE_CLUSTER_EXPECTED, 1},    {withFormat(2), IDS_FILE_UNSUPPORTED_CLUSTER_FORMAT, 2},
        {withWidth(3), IDS_FILE_INVALID_CLUSTER, 6}, {cut(0), IDS_FILE_INVALID_CLUSTER, 3},
        {cut(1), IDS_FILE_INVALID_CLUSTER, 4},       {cut(2), IDS_FILE_INVALID_CLUSTER, 5},
        {badCheck(), IDS_FILE_INVALID_CLUSTER, 7},   {lastOffsetOff(), IDS_FILE_INVALID_CLUSTER, 8},
    };
    for (const Case& c : cases) {
        CCluster cluster(&reg, 0);
        try {
            Read(cluster, c.bytes);
            ADD_FAILURE() << "no error for sub-code " << c.subCode;
        } catch (CFileFormatException& e) {
            EXPECT_EQ(e.m_nMessageId, c.messageId);
            EXPECT_EQ(e.m_nSubCode, c.subCode);
        }
        // A load that fails, even one that had already read its offsets, must leave no buffer and
        // no offsets behind.
        EXPECT_EQ(cluster.GetBufferSize(), 0u);
        EXPECT_EQ(cluster.GetOffset(CCluster::kOffsets - 1), 0u);
    }
}

TEST_F(ClusterTest, PackingWithoutASlotLeavesItsOffsetsEqual)
{
    FillAndPack(3);
    CCluster* pCluster = reg.GetCluster(0);
    // Slot 1 is loaded and marked changed, yet the mask 0b101 keeps only slots 0 and 2, so the
    // mask outweighs the change.
    reg.GetRecord(1);
    pCluster->MarkChanged(1);
    pCluster->Pack(0b101);
    EXPECT_EQ(pCluster->GetOffset(2), pCluster->GetOffset(3));
    EXPECT_EQ(pCluster->GetOffset(3), pCluster->GetOffset(4));
    EXPECT_TRUE(pCluster->IsConsistent());
    // An empty slot gives false, and its neighbour, now moved up in the buffer, still unpacks.
    EXPECT_FALSE(pCluster->UnpackEntry(1, FALSE));
    EXPECT_TRUE(pCluster->UnpackEntry(2, FALSE));
}

TEST_F(ClusterTest, PackingWithNothingChangedKeepsTheBytesAndReleasesEveryRecord)
{
    FillAndPack(3);
    CCluster* pCluster = reg.GetCluster(0);
    const std::vector<BYTE> before(pCluster->GetBuffer(), pCluster->GetBuffer() + pCluster->GetBufferSize());
    reg.GetRecord(0);
    reg.GetRecord(2);
    ASSERT_EQ(reg.GetLoadedCount(), 2);
    pCluster->Pack(reg.m_allocated.GetWord(0));
    EXPECT_EQ(std::vector<BYTE>(pCluster->GetBuffer(), pCluster->GetBuffer() + pCluster->GetBufferSize()),
              before);
    EXPECT_EQ(reg.GetLoadedCount(), 0);
    // The register's list holds only clusters with loaded records, so it is empty once the pack
    // has released them.
    EXPECT_EQ(reg.GetFront(), nullptr);
    EXPECT_EQ(reg.GetRecord(2)->GetFieldInt(kTestNumber, -1, 0), 2);
}

TEST_F(ClusterTest, ReleasingUnchangedRecordsKeepsChangedOnes)
{
    FillTestRegister(reg, CCluster::kSlots);
    // Records that were added but not yet packed count as changed, so nothing may be released:
    // their values exist nowhere else.
    reg.GetCluster(0)->ReleaseUnchanged();
    EXPECT_EQ(reg.GetLoadedCount(), CCluster::kSlots);

    reg.GetCluster(0)->Pack(CCluster::kAllSlots);
    reg.GetRecord(3);
    // The update protocol keeps the object replaced; here the test does.
    std::unique_ptr<CRecord> pPrevious(
        reg.PlaceRecord(CRegister::kReplaceRecord, 4, reg.CreateRecordObject()));
    // Record 3 was only read and record 4 was replaced, so the release drops 3 and keeps 4.
    EXPECT_EQ(reg.GetLoadedCount(), 2);
    reg.GetCluster(0)->ReleaseUnchanged();
    EXPECT_EQ(reg.GetLoadedCount(), 1);
    EXPECT_EQ(reg.PeekRecord(3), nullptr);
    EXPECT_NE(reg.PeekRecord(4), nullptr);
}

TEST_F(ClusterTest, UnpackingMovesTheClusterToTheFrontOfTheList)
{
    FillAndPack(2 * CCluster::kSlots);
    CCluster* pFirst = reg.GetCluster(0);
    CCluster* pSecond = reg.GetCluster(1);
    // Record 40 belongs to cluster 1, at slot 8. The list then runs: cluster 1 alone, cluster 0
    // before 1, the same again after record 1, and cluster 1 before 0 after record 41.
    reg.GetRecord(40);
    EXPECT_EQ(reg.GetFront(), pSecond);
    EXPECT_EQ(reg.GetBack(), pSecond);
    reg.GetRecord(0);
    EXPECT_EQ(reg.GetFront(), pFirst);
    EXPECT_EQ(reg.GetBack(), pSecond);
    EXPECT_EQ(pFirst->GetNext(), pSecond);
    reg.GetRecord(1);
    EXPECT_EQ(reg.GetFront(), pFirst);
    EXPECT_EQ(pSecond->GetPrevious(), pFirst);
    reg.GetRecord(41);
    EXPECT_EQ(reg.GetFront(), pSecond);
    EXPECT_EQ(reg.GetBack(), pFirst);
}

TEST_F(ClusterTest, DamagedEntriesRaiseWhenReportedAndFailQuietlyOtherwise)
{
    // Slot 0: a back-reference part of 2 bytes. Slot 1: a sound live count, then a value block that is
    // no block of the type.
    CClusterBytes c;
    c.width = 0;
    c.data.assign(14, 0);
    c.data[10] = 0x01;
    // Slot 0 has bytes 0 to 2 and 2 to 6, so its back-reference part is too short for a 4-byte
    // count. Slot 1 has a count of 0 in bytes 6 to 10, and its values in 10 to 14 start with the
    // byte set above.
    const DWORD offsets[] = {0, 2, 6, 10, 14};
    for (int i = 0; i < CCluster::kOffsets; ++i)
        c.offsets[size_t(i)] = i < 5 ? offsets[i] : 14;
    CCluster cluster(&reg, 0);
    Read(cluster, c.Bytes());

    struct Case
    {
        int slot;
        int subCode;
    };
    for (const Case& k : {Case{0, 9}, Case{1, 10}}) {
        try {
            cluster.UnpackEntry(k.slot, TRUE);
            ADD_FAILURE() << k.slot;
        } catch (CFileFormatException& e) {
            EXPECT_EQ(e.m_nMessageId, IDS_FILE_INVALID_CLUSTER);
            EXPECT_EQ(e.m_nSubCode, k.subCode);
        }
        EXPECT_FALSE(cluster.IsLoaded(k.slot));
        // The same entry that raised an error now only returns false, because the second argument
        // turns reporting off.
        EXPECT_FALSE(cluster.UnpackEntry(k.slot, FALSE));
        // The slot's pointer is not null although nothing is loaded, so only IsLoaded can answer
        // that question.
        EXPECT_NE(cluster.GetSlotRecord(k.slot), nullptr);
    }
    CIdArray any({1, 2, 3});
    try {
        // Counting reads the packed entry without unpacking it, and reports the short part under a
        // sub-code of its own.
        cluster.CountBackReferences(0, any);
        ADD_FAILURE();
    } catch (CFileFormatException& e) {
        EXPECT_EQ(e.m_nSubCode, 12);
    }
    // With no slot to keep, packing gets through although both entries are damaged.
    cluster.Pack(0);
}

TEST_F(ClusterTest, ADamagedEntryRefusesItsRecordAndKeepsTheOthersChanges)
{
    AddTestRecord(reg, 0);
    AddTestRecord(reg, 40);
    // Packed first, so that no loaded record 40 hides the damaged bytes read into the cluster
    // next.
    reg.GetCluster(1)->Pack(reg.m_allocated.GetWord(1));
    // Slot 8 of cluster 1 (record 40): a sound live count, then bytes that are no value block.
    CClusterBytes damaged;
    damaged.width = 0;
    damaged.data.assign(8, 0);
    damaged.data[4] = 0x01;
    // Slots 0 to 7 are empty at offset 0; slot 8 uses offsets 16 to 18, which gives a count in
    // bytes 0 to 4 and values in 4 to 8.
    for (int i = 0; i < CCluster::kOffsets; ++i)
        damaged.offsets[size_t(i)] = i <= 16 ? 0 : i == 17 ? 4 : 8;
    Read(*reg.GetCluster(1), damaged.Bytes());

    reg.GetRecord(0)->SetFieldNumber(kTestNumber, 99);
    try {
        reg.GetRecord(40);
        ADD_FAILURE();
    } catch (CFileFormatException& e) {
        EXPECT_EQ(e.m_nMessageId, IDS_FILE_INVALID_CLUSTER);
        EXPECT_EQ(e.m_nSubCode, 10);
    }
    // Only record 0 is loaded: the failed one is not counted, and the unsaved 99 in the other
    // cluster survives the error.
    EXPECT_EQ(reg.GetLoadedCount(), 1);
    EXPECT_EQ(reg.PeekRecord(0)->GetFieldInt(kTestNumber, -1, 0), 99);
    EXPECT_TRUE(reg.GetCluster(0)->HasChanges());
}

TEST_F(ClusterTest, BackReferencesCountByLinkId)
{
    auto entry = [](DWORD record, DWORD type, DWORD link) { return record | type << 20 | link << 24; };
    CRecord* pRecord = AddTestRecord(reg, 0);
    pRecord->m_backReferences.Add(entry(7, 1, 3));
    // A free slot: it is in the list but not in the live count of 3.
    pRecord->m_backReferences.Add(0);
    pRecord->m_backReferences.Add(entry(9, 2, 5));
    pRecord->m_backReferences.Add(entry(11, 1, 3));
    pRecord->m_nBackReferenceCount = 3;
    reg.GetCluster(0)->Pack(reg.m_allocated.GetWord(0));

    struct Case
    {
        CIdArray ids;
        int count;
    };
    // Only the link id decides, not the type: link 3 occurs twice and link 5 once, so {3, 5} gives
    // 3.
    const Case cases[] = {{CIdArray({3}), 2}, {CIdArray({3, 5}), 3}, {CIdArray({4}), 0}};
    for (const Case& c : cases)
        EXPECT_EQ(reg.CountBackReferences(0, c.ids), c.count);
    // The list comes back with four slots, so packing keeps the free one and the entries keep
    // their positions.
    EXPECT_EQ(reg.GetRecord(0)->m_backReferences.GetSize(), 4);
}

} // namespace
