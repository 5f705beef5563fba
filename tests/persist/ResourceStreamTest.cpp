/*
 * Checks how CResourceStream joins several resources into one seekable, read-only stream. The
 * fixture puts parts and index resources into a CTestResources and takes a module handle over
 * them; each test then opens an index by its number on a stream of its own. Index 50 is the
 * well-formed one, and those from 60 up each depart from it in one way.
 */
#include "persist/ResourceStream.h"

#include "tests/persist/ResourceBlob.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <numeric>

namespace {

constexpr DWORD kRcData = 10;

// Low byte first: the word 10 becomes the bytes 10, 0.
std::vector<BYTE> Words(std::initializer_list<WORD> words)
{
    std::vector<BYTE> bytes;
    for (WORD w : words) {
        bytes.push_back(BYTE(w));
        bytes.push_back(BYTE(w >> 8));
    }
    return bytes;
}

std::vector<BYTE> Counting(BYTE first, size_t count)
{
    std::vector<BYTE> bytes(count);
    std::iota(bytes.begin(), bytes.end(), first);
    return bytes;
}

// Index 50 lists resources 51 (bytes 0 to 9) and 52 (bytes 10 to 14) as the stream; 53 holds 8 bytes.
class ResourceStream : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // An index starts with the number of parts, followed by a size and a resource name for
        // each: 10 bytes from 51, then 5 from 52, 15 in all.
        m_resources.Add(kRcData, 50, Words({2, 10, 51, 5, 52}));
        m_resources.Add(kRcData, 51, Counting(0, 10));
        m_resources.Add(kRcData, 52, Counting(10, 5));
        m_resources.Add(kRcData, 53, Counting(100, 8));
        m_resources.Add(kRcData, 60, {1, 0, 5, 0, 53});          // 5 bytes
        m_resources.Add(kRcData, 61, Words({3, 10, 51}));        // claims 3 entries, holds 1
        m_resources.Add(kRcData, 62, Words({0, 0, 0}));          // no parts
        m_resources.Add(kRcData, 63, Words({1, 20, 51}));        // part shorter than declared
        m_resources.Add(kRcData, 64, Words({2, 10, 51, 5, 99})); // a part missing
        m_resources.Add(kRcData, 65, Words({1, 5, 53}));         // part longer than declared
        // Module() builds the blob from the entries added so far, so it has to follow the last
        // Add().
        m_module = m_resources.Module();
    }

    std::vector<BYTE> Read(CResourceStream& stream, UINT count)
    {
        // The result is cut to the count the stream reports, so a short read shows up as a shorter
        // vector and a read at the end as an empty one.
        std::vector<BYTE> buffer(count + 1, 0xEE);
        buffer.resize(stream.Read(buffer.data(), count));
        return buffer;
    }

    // Holds the blob and the module behind m_module, so the handle is good as long as the fixture.
    CTestResources m_resources;
    HINSTANCE m_module = nullptr;
};

TEST_F(ResourceStream, ReadsAcrossPartsSeamlessly)
{
    CResourceStream stream;
    ASSERT_TRUE(stream.Open(m_module, 50));
    EXPECT_EQ(stream.GetLength(), 15u);
    EXPECT_EQ(stream.Seek(8, CFile::begin), 8u);
    // Two bytes come from the end of resource 51 and two from the start of 52.
    EXPECT_EQ(Read(stream, 4), (std::vector<BYTE>{8, 9, 10, 11}));
    EXPECT_EQ(stream.GetPosition(), 12u);
    // Back into the first part, which is loaded again.
    EXPECT_EQ(stream.Seek(-11, CFile::current), 1u);
    EXPECT_EQ(Read(stream, 2), (std::vector<BYTE>{1, 2}));
    stream.SeekToBegin();
    EXPECT_EQ(Read(stream, 100), Counting(0, 15));
}

TEST_F(ResourceStream, ReadAtTheLastByteGivesOne)
{
    CResourceStream stream;
    ASSERT_TRUE(stream.Open(m_module, 50));
    // From the end the offset counts backwards: 15 - 1 = 14.
    EXPECT_EQ(stream.Seek(1, CFile::end), 14u);
    EXPECT_EQ(Read(stream, 10), (std::vector<BYTE>{14}));
    EXPECT_EQ(Read(stream, 10), std::vector<BYTE>());
}

TEST_F(ResourceStream, SeeksOutsideTheStreamAreRefusedAndKeepThePosition)
{
    CResourceStream stream;
    ASSERT_TRUE(stream.Open(m_module, 50));
    const ULONGLONG refused = ULONGLONG(-1);
    // The cases start at position 5 of 15: 5 + 11 = 16 lies past the end and 5 - 6 = -1 before the
    // start, while 15 back from the end is 0.
    const struct
    {
        LONGLONG offset;
        UINT from;
        ULONGLONG result;
    } cases[] = {
        {15, CFile::begin, refused},   {-1, CFile::begin, refused},
        {0, CFile::end, refused},      {16, CFile::end, refused},
        {11, CFile::current, refused}, {-6, CFile::current, refused},
        {14, CFile::begin, 14},        {15, CFile::end, 0},
        {4, CFile::current, 9},        {9, 7, 0}, // an unknown origin goes to the start
    };
    for (const auto& c : cases) {
        stream.Seek(5, CFile::begin);
        EXPECT_EQ(stream.Seek(c.offset, c.from), c.result) << c.offset << " from " << c.from;
        EXPECT_EQ(stream.GetPosition(), c.result == refused ? 5u : c.result)
            << c.offset << " from " << c.from;
    }
}

TEST_F(ResourceStream, MalformedIndexesAndPartsFailAndLeaveTheStreamEmpty)
{
    CResourceStream stream;
    for (const UINT index : {60u, 61u, 62u, 63u, 64u, 51u /* 10 bytes: claims 0x100 entries */, 99u}) {
        // A good index is opened first, so the empty stream checked below shows that the failed
        // open dropped the earlier contents.
        ASSERT_TRUE(stream.Open(m_module, 50));
        EXPECT_FALSE(stream.Open(m_module, index)) << index;
        EXPECT_EQ(stream.GetLength(), 0u) << index;
        EXPECT_EQ(Read(stream, 4), std::vector<BYTE>()) << index;
    }
    EXPECT_TRUE(stream.Open(m_module, 50));
}

TEST_F(ResourceStream, LongerPartIsReadOnlyToItsDeclaredSize)
{
    CResourceStream stream;
    // The index declares 5 of the 8 bytes in resource 53, so the stream ends after the value 104.
    ASSERT_TRUE(stream.Open(m_module, 65));
    EXPECT_EQ(stream.GetLength(), 5u);
    EXPECT_EQ(Read(stream, 10), Counting(100, 5));
}

TEST_F(ResourceStream, IsReadOnly)
{
    CResourceStream stream;
    ASSERT_TRUE(stream.Open(m_module, 50));
    EXPECT_FALSE(stream.Open("/etc/hostname", CFile::modeRead));
    // Opened again so that the checks on Write() and SetLength() don't depend on what the refused
    // open left behind.
    ASSERT_TRUE(stream.Open(m_module, 50));
    const BYTE bytes[3] = {7, 7, 7};
    stream.Write(bytes, 3);
    stream.SetLength(2);
    EXPECT_EQ(stream.GetLength(), 15u);
    EXPECT_EQ(Read(stream, 3), (std::vector<BYTE>{0, 1, 2}));
}

} // namespace
