/*
 * Checks a byte buffer that grows at its end: the capacities it passes through, words stored low
 * byte first and replaced in place, and copies that own their bytes while a swap trades them.
 * Exact capacities are asserted, so a change to the growth rule shows up here.
 */
#include "persist/ByteBuffer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<BYTE> BufferBytes(const CByteBuffer& buffer)
{
    return std::vector<BYTE>(buffer.GetData(), buffer.GetData() + buffer.GetSize());
}

TEST(ByteBuffer, GrowsBy128ThenByItsCapacityUpTo64KOrByTheShortfall)
{
    CByteBuffer buffer;
    buffer.AppendByte(1);
    EXPECT_EQ(buffer.GetCapacity(), 128u);

    const std::vector<BYTE> block(200, 7);
    // 1 + 127 bytes fill the 128 exactly, so nothing grows yet; the next byte doubles the
    // capacity.
    buffer.Append(block.data(), 127);
    EXPECT_EQ(buffer.GetCapacity(), 128u);
    buffer.AppendByte(2);
    EXPECT_EQ(buffer.GetCapacity(), 256u);

    buffer.Append(block.data(), 200); // 72 bytes short: the capacity step of 256 wins
    EXPECT_EQ(buffer.GetCapacity(), 512u);
    EXPECT_EQ(buffer.GetSize(), 329u);

    const std::vector<BYTE> large(100000, 9);
    // 512 - 329 = 183 bytes are free, so 99817 are missing. That is more than a step of 512, and
    // 512 + 99817 = 100329 leaves no spare room. The next byte then grows the buffer by the capped
    // step of 65536.
    buffer.Append(large.data(), DWORD(large.size())); // shortfall above the step
    EXPECT_EQ(buffer.GetCapacity(), 100329u);
    buffer.AppendByte(3);
    EXPECT_EQ(buffer.GetCapacity(), 100329u + 65536u);
    EXPECT_EQ(buffer.GetData()[0], 1);
    EXPECT_EQ(buffer.GetData()[128], 2);
    EXPECT_EQ(buffer.GetData()[100329], 3);
}

TEST(ByteBuffer, AppendsDwordsLittleEndianAndReplacesTheFirstWholeWord)
{
    CByteBuffer buffer;
    buffer.AppendByte(0xAA);
    buffer.AppendByte(0xBB);
    EXPECT_FALSE(buffer.ReplaceDword(0xBBAA, 1)); // fewer than 4 bytes hold no word
    buffer.AppendByte(0);
    buffer.AppendByte(0);
    buffer.AppendDword(0x12345678);
    buffer.AppendDword(0x12345678);
    EXPECT_EQ(BufferBytes(buffer),
              (std::vector<BYTE>{0xAA, 0xBB, 0, 0, 0x78, 0x56, 0x34, 0x12, 0x78, 0x56, 0x34, 0x12}));

    // Just the first match changes; the second 0x12345678 stays.
    EXPECT_TRUE(buffer.ReplaceDword(0x12345678, 0xCAFE));
    EXPECT_EQ(BufferBytes(buffer),
              (std::vector<BYTE>{0xAA, 0xBB, 0, 0, 0xFE, 0xCA, 0, 0, 0x78, 0x56, 0x34, 0x12}));
    // 0x5678 0000 straddles words 1 and 2 and is not a word of the list.
    EXPECT_FALSE(buffer.ReplaceDword(0x56780000, 5));
}

TEST(ByteBuffer, CopiesDuplicateAndSwapsExchange)
{
    CByteBuffer first;
    first.AppendDword(1);
    CByteBuffer copy(first);
    copy.AppendByte(2);
    EXPECT_EQ(BufferBytes(first), (std::vector<BYTE>{1, 0, 0, 0}));
    EXPECT_EQ(BufferBytes(copy), (std::vector<BYTE>{1, 0, 0, 0, 2}));

    CByteBuffer empty;
    first.Swap(empty);
    EXPECT_EQ(first.GetSize(), 0u);
    EXPECT_EQ(first.GetData(), nullptr);
    EXPECT_EQ(BufferBytes(empty), (std::vector<BYTE>{1, 0, 0, 0}));

    // The copy held five bytes, and assignment replaces them with four in storage of its own.
    copy = empty;
    EXPECT_EQ(BufferBytes(copy), BufferBytes(empty));
    EXPECT_NE(copy.GetData(), empty.GetData());
}

} // namespace
