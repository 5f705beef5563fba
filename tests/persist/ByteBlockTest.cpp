/*
 * Checks a growable byte block: joining line ends in place, how size and capacity move, copying,
 * loading a file, and the archived form. Fill and Contents move test bytes in and out by length,
 * so zero bytes survive. The archive tests store a block to hex, load hex into a block that may
 * already hold data, and match damaged input to the cause of an exception. A failed file load is
 * expected to leave the block empty.
 */
#include "persist/ByteBlock.h"

#include "ArchiveHex.h"
#include "platform/base/File.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

using archive_hex::CCheckFold;
using archive_hex::FromHex;
using archive_hex::Loaded;
using archive_hex::Stored;
using archive_hex::WithoutSpaces;

void Fill(CByteBlock& block, std::string_view bytes)
{
    block.SetSize(DWORD(bytes.size()));
    // An empty block may have a null pointer, which memcpy must not be given even for zero bytes.
    if (!bytes.empty()) std::memcpy(block.GetData(), bytes.data(), bytes.size());
}

std::string Contents(const CByteBlock& block)
{
    return block.GetSize() ? std::string(reinterpret_cast<const char*>(block.GetData()), block.GetSize())
                           : "";
}

TEST(ByteBlock, CrLfToLfJoinsOnlyCrLfPairs)
{
    struct Case
    {
        std::string_view in;
        std::string_view out;
        BOOL replaced;
    };
    const Case cases[] = {
        {"a\r\nb\r\n", "a\nb\n", TRUE},
        {"a\rb", "a\rb", FALSE},
        {"\r\n", "\n", TRUE},
        {"\r\r\n\n", "\r\n\n", TRUE},
        {"ab\r", "ab\r", FALSE},
        {"\n\r", "\n\r", FALSE},
        {"", "", FALSE},
    };
    // In CR CR LF LF the first CR stays, the second joins the first LF, and the last LF stays. The
    // result again contains CR LF, which is not joined a second time.
    for (const Case& c : cases) {
        CByteBlock block;
        Fill(block, c.in);
        EXPECT_EQ(block.CrLfToLf(), c.replaced) << c.in;
        EXPECT_EQ(Contents(block), c.out) << c.in;
    }
}

TEST(ByteBlock, SetSizeReallocatesOnlyToGrowAndThenExactly)
{
    CByteBlock block;
    Fill(block, "abcdef");
    block.SetSize(2);
    EXPECT_EQ(block.GetCapacity(), 6u);
    EXPECT_EQ(Contents(block), "ab");
    block.SetSize(5);
    EXPECT_EQ(block.GetCapacity(), 6u);
    EXPECT_EQ(Contents(block).substr(0, 2), "ab");
    // Nine is above the capacity of 6, so the block grows to exactly 9 bytes without spare room.
    // Just the five bytes in use before are compared, since the test fixes no value for the four
    // new ones.
    block.SetSize(9);
    EXPECT_EQ(block.GetCapacity(), 9u);
    EXPECT_EQ(Contents(block).substr(0, 5), "abcde");
}

TEST(ByteBlock, CopyHasCapacityOfItsSize)
{
    CByteBlock block;
    Fill(block, "abcdef");
    block.SetSize(3);
    // The source holds 3 bytes in a capacity of 6, and the spare room is not taken over.
    const CByteBlock copy(block);
    EXPECT_EQ(Contents(copy), "abc");
    EXPECT_EQ(copy.GetCapacity(), 3u);
    EXPECT_NE(copy.GetData(), block.GetData());

    const CByteBlock empty;
    const CByteBlock emptyCopy(empty);
    EXPECT_EQ(emptyCopy.GetData(), nullptr);
    EXPECT_EQ(emptyCopy.GetSize(), 0u);
}

TEST(ByteBlock, StoresVersionCountAndBytesAllThroughTheCheckRegion)
{
    CByteBlock block;
    Fill(block, "\x01\x02\xff");
    WORD check = 0;
    const std::string stored = Stored([&](CArchive& ar) {
        ar.BeginCheckRegion();
        block.Serialize(ar);
        check = ar.EndCheckRegion();
    });
    EXPECT_EQ(stored, WithoutSpaces("01 03000000 0102ff"));
    EXPECT_EQ(check, CCheckFold().Byte(1).Dword(3).Bytes({1, 2, 0xff}).Value());

    CByteBlock loaded;
    // Old contents show that loading replaces rather than appends.
    Fill(loaded, "zz");
    Loaded(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(Contents(loaded), "\x01\x02\xff");

    const CByteBlock empty;
    EXPECT_EQ(Stored([&](CArchive& ar) { const_cast<CByteBlock&>(empty).Serialize(ar); }), "0100000000");
    Loaded("0100000000", [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(loaded.GetSize(), 0u);
    EXPECT_EQ(loaded.GetData(), nullptr);
}

TEST(ByteBlock, DamagedStoredFormsRaiseTheArchiveFaults)
{
    struct Case
    {
        const char* hex;
        int cause;
    };
    const Case cases[] = {
        {"02 03000000 010203", CArchiveException::genericException},
        {"01 03000000 0102", CArchiveException::endOfFile},
        {"01 ffffffff 0102", CArchiveException::endOfFile},
        {"01 0300", CArchiveException::endOfFile},
    };
    // A count of 0xffffffff ends as an end of file, just like a count of 3 with two bytes behind
    // it; here the generic fault is for the wrong version.
    for (const Case& c : cases) {
        CByteBlock block;
        try {
            Loaded(c.hex, [&](CArchive& ar) { block.Serialize(ar); });
            ADD_FAILURE() << c.hex << ": nothing thrown";
        } catch (CArchiveException& e) {
            EXPECT_EQ(e.m_cause, c.cause) << c.hex;
        }
    }
}

TEST(ByteBlock, LoadFileReadsTheWholeFileOrEmptiesTheBlock)
{
    const CScratchFolder dir;
    const std::filesystem::path path = dir / "data.bin";
    {
        // Binary mode keeps CR LF as written, and the inner scope closes the file before it is
        // loaded. The length is passed explicitly because the first byte is zero.
        std::ofstream out(path, std::ios::binary);
        out.write("\0ab\r\n", 5);
    }
    CByteBlock block;
    ASSERT_TRUE(block.LoadFile(CString::FromUtf8(path.string())));
    EXPECT_EQ(Contents(block), std::string("\0ab\r\n", 5));

    EXPECT_FALSE(block.LoadFile(CString::FromUtf8((dir / "missing.bin").string())));
    EXPECT_EQ(block.GetData(), nullptr);
    EXPECT_EQ(block.GetSize(), 0u);
    EXPECT_EQ(block.GetCapacity(), 0u);

    // The block gets a byte first, so that the failed load of a folder has something to empty.
    Fill(block, "x");
    EXPECT_FALSE(block.LoadFile(dir.Path()));
    EXPECT_EQ(block.GetSize(), 0u);
}

} // namespace
