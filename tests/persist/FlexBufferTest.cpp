#include "persist/FlexBuffer.h"

#include "ArchiveHex.h"
#include "persist/FileFormatException.h"
#include "resources/resource.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using archive_hex::CCheckFold;
using archive_hex::Hex;
using archive_hex::Loaded;
using archive_hex::Stored;
using archive_hex::WithoutSpaces;

void Fill(CFlexBuffer& buffer, const std::vector<BYTE>& bytes)
{
    buffer.Free();
    if (bytes.empty()) return;
    buffer.Reserve(DWORD(bytes.size()));
    std::memcpy(buffer.GetData(), bytes.data(), bytes.size());
    buffer.SetSize(DWORD(bytes.size()));
}

std::vector<BYTE> Contents(const CFlexBuffer& buffer)
{
    return std::vector<BYTE>(buffer.GetData(), buffer.GetData() + buffer.GetSize());
}

std::string WordHex(WORD value)
{
    const BYTE bytes[2] = {LOBYTE(value), HIBYTE(value)};
    return Hex(bytes, 2);
}

// Loads `hex` into `buffer`; the fault as "id/sub-code" or "archive cause", or "none".
std::string LoadFault(const std::string& hex, CFlexBuffer& buffer)
{
    try {
        Loaded(hex, [&](CArchive& ar) { buffer.Serialize(ar); });
    } catch (CFileFormatException& e) {
        return std::to_string(e.m_nMessageId) + "/" + std::to_string(e.m_nSubCode);
    } catch (CArchiveException& e) {
        return "archive " + std::to_string(e.m_cause);
    }
    return "none";
}

TEST(FlexBuffer, EmptyBufferStoresZeroCountAndZeroCheckAndLoadsWithoutBlock)
{
    CFlexBuffer buffer;
    const std::string stored = Stored([&](CArchive& ar) { buffer.Serialize(ar); });
    EXPECT_EQ(stored, WithoutSpaces("04fd 0000 00000000 0000"));

    CFlexBuffer loaded;
    Fill(loaded, {1, 2, 3});
    EXPECT_EQ(LoadFault(stored, loaded), "none");
    EXPECT_EQ(loaded.GetData(), nullptr);
    EXPECT_EQ(loaded.GetSize(), 0u);
    EXPECT_EQ(loaded.GetCapacity(), 0u);
}

TEST(FlexBuffer, StoresCountAndBytesUnderCheckWordAndLoadsThemBack)
{
    const std::vector<BYTE> bytes = {0xAA, 0xBB, 0xCC, 0x01, 0x00};
    CFlexBuffer buffer;
    Fill(buffer, bytes);
    // The count folds as a scalar (high byte first), the bytes in stream order.
    const WORD check = CCheckFold().Dword(5).Bytes(bytes).Value();
    const std::string stored = Stored([&](CArchive& ar) { buffer.Serialize(ar); });
    EXPECT_EQ(stored, WithoutSpaces("04fd 0000 05000000 aabbcc0100") + WordHex(check));

    CFlexBuffer loaded;
    EXPECT_EQ(LoadFault(stored, loaded), "none");
    EXPECT_EQ(Contents(loaded), bytes);
    EXPECT_EQ(loaded.GetCapacity(), 5u);
    EXPECT_EQ(Stored([&](CArchive& ar) { loaded.Serialize(ar); }), stored);
}

TEST(FlexBuffer, DamagedStoredFormsFailAndLeaveTheBufferEmpty)
{
    const std::vector<BYTE> bytes = {0x10, 0x20, 0x30};
    CFlexBuffer buffer;
    Fill(buffer, bytes);
    const std::string good = Stored([&](CArchive& ar) { buffer.Serialize(ar); });
    auto withByte = [&](size_t index, const char* hexByte) {
        std::string damaged = good;
        damaged.replace(index * 2, 2, hexByte);
        return damaged;
    };
    const std::string flexExpected = std::to_string(IDS_FILE_FLEX_MEMORY_BUFFER_EXPECTED) + "/15";
    const std::string unsupported =
        std::to_string(IDS_FILE_UNSUPPORTED_FLEX_MEMORY_BUFFER_DATA_FORMAT) + "/16";
    const std::string dataBuffer = std::to_string(IDS_FILE_DATA_BUFFER) + "/19";
    struct Case
    {
        const char* what;
        std::string hex;
        std::string fault;
    };
    const Case cases[] = {
        {"tag 0xFD05", withByte(0, "05"), flexExpected},
        {"version 1", withByte(2, "01"), unsupported},
        {"a changed data byte", withByte(9, "21"), dataBuffer},
        {"a smaller count", withByte(4, "02"), dataBuffer},
        {"a larger count", withByte(4, "04"), "archive 3"},
        {"a changed check word", withByte(11, "ff"), dataBuffer},
        {"the file ends inside the bytes", good.substr(0, 2 * 9), "archive 3"},
        {"a count far beyond the file", WithoutSpaces("04fd 0000 f0ffffff 0102"), "archive 3"},
    };
    for (const Case& c : cases) {
        CFlexBuffer loaded;
        Fill(loaded, {9, 9});
        EXPECT_EQ(LoadFault(c.hex, loaded), c.fault) << c.what;
        EXPECT_EQ(loaded.GetData(), nullptr) << c.what;
        EXPECT_EQ(loaded.GetSize(), 0u) << c.what;
        EXPECT_EQ(loaded.GetCapacity(), 0u) << c.what;
    }
}

TEST(FlexBuffer, ReserveGrowsByCapacityUpTo64KiBButAtLeastWhatIsMissingAndAtLeast128)
{
    struct Case
    {
        DWORD capacity;
        DWORD size;
        DWORD extra;
        DWORD expected;
    };
    const Case cases[] = {
        {0, 0, 10, 128},      {200000, 200000, 10, 265536}, {1000, 1000, 10, 2000},
        {300, 300, 500, 800}, {300, 250, 100, 600},         {100, 100, 70000, 70100},
    };
    for (const Case& c : cases) {
        CFlexBuffer buffer;
        if (c.capacity > 0) {
            buffer.Reserve(c.capacity);
            ASSERT_EQ(buffer.GetCapacity(), std::max<DWORD>(c.capacity, 128));
        }
        buffer.SetSize(c.size);
        if (c.size > 0) buffer.GetData()[c.size - 1] = 0x5A;
        buffer.Reserve(c.extra);
        EXPECT_EQ(buffer.GetCapacity(), c.expected) << c.capacity << " " << c.size << " " << c.extra;
        EXPECT_EQ(buffer.GetSize(), c.size);
        if (c.size > 0) {
            EXPECT_EQ(buffer.GetData()[c.size - 1], 0x5A) << "contents kept";
        }
    }
}

TEST(FlexBuffer, ReplaceDwordReplacesTheFirstMatchAmongWholeValues)
{
    CFlexBuffer buffer;
    Fill(buffer, {1, 0, 0, 0, 7, 0, 0, 0, 7, 0, 0, 0});
    EXPECT_TRUE(buffer.ReplaceDword(7, 0x01020304));
    EXPECT_EQ(Contents(buffer), (std::vector<BYTE>{1, 0, 0, 0, 4, 3, 2, 1, 7, 0, 0, 0}));
    EXPECT_FALSE(buffer.ReplaceDword(9, 1));

    // Seven bytes hold one whole value: the bytes 4 to 6 are not looked at.
    Fill(buffer, {1, 0, 0, 0, 2, 0, 0});
    EXPECT_FALSE(buffer.ReplaceDword(2, 5));
    EXPECT_TRUE(buffer.ReplaceDword(1, 5));
    EXPECT_EQ(Contents(buffer), (std::vector<BYTE>{5, 0, 0, 0, 2, 0, 0}));

    Fill(buffer, {0, 0, 0});
    EXPECT_FALSE(buffer.ReplaceDword(0, 1));
}

TEST(FlexBuffer, CopyRangeToReplacesTheTargetWithTheRange)
{
    CFlexBuffer source;
    Fill(source, {1, 2, 3, 4, 5, 6});
    CFlexBuffer target;
    Fill(target, {9, 9, 9});
    source.CopyRangeTo(target, 2, 3);
    EXPECT_EQ(Contents(target), (std::vector<BYTE>{3, 4, 5}));
    EXPECT_EQ(target.GetCapacity(), 128u);

    source.CopyRangeTo(target, 1, 0);
    EXPECT_EQ(target.GetData(), nullptr);
    EXPECT_EQ(target.GetCapacity(), 0u);
}

TEST(FlexBuffer, CopyFromAndTakeOver)
{
    CFlexBuffer source;
    Fill(source, {1, 2, 3});
    ASSERT_EQ(source.GetCapacity(), 128u);

    CFlexBuffer copy;
    Fill(copy, {8});
    copy.CopyFrom(source);
    EXPECT_EQ(Contents(copy), (std::vector<BYTE>{1, 2, 3}));
    EXPECT_EQ(copy.GetCapacity(), 3u);
    EXPECT_NE(copy.GetData(), source.GetData());

    CFlexBuffer empty;
    copy.CopyFrom(empty);
    EXPECT_EQ(copy.GetData(), nullptr);
    EXPECT_EQ(copy.GetSize(), 0u);

    const BYTE* block = source.GetData();
    CFlexBuffer taker;
    Fill(taker, {7});
    taker.TakeOver(source);
    EXPECT_EQ(taker.GetData(), block);
    EXPECT_EQ(taker.GetSize(), 3u);
    EXPECT_EQ(taker.GetCapacity(), 128u);
    EXPECT_EQ(source.GetData(), nullptr);
    EXPECT_EQ(source.GetSize(), 0u);
    EXPECT_EQ(source.GetCapacity(), 0u);
}

} // namespace
