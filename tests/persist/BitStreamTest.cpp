/*
 * Checks that a bit writer and a bit reader agree on a stream packed from the top bit of each byte
 * down. The writer gathers bits until EndSection pads them to a whole byte and appends them to a
 * byte buffer, after which the next section can start. The reader works on a pointer and a length
 * in bytes, and reports through its return value that the range has run out.
 */
#include "persist/BitReader.h"
#include "persist/BitWriter.h"
#include "persist/ByteBuffer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<BYTE> SectionBytes(const CByteBuffer& buffer)
{
    return std::vector<BYTE>(buffer.GetData(), buffer.GetData() + buffer.GetSize());
}

TEST(BitStream, WritesMostSignificantFirstAndPadsTheLastByteWithZeros)
{
    CBitWriter writer;
    CByteBuffer out;
    // Eight presence bits with only the third set.
    for (int i = 0; i < 8; ++i)
        writer.WriteBits(1, i == 2);
    writer.EndSection(out);
    // A link to record 1,048,575 (a presence bit and 20 one bits), then an empty link.
    writer.WriteBits(1, 1);
    writer.WriteBits(4, 0xF);
    writer.WriteBits16(16, 0xFFFF);
    writer.WriteBits(1, 0);
    writer.EndSection(out);
    // After the 0x20 of the first section come 21 ones and a zero; two padding zeros make the last
    // byte 11111000.
    EXPECT_EQ(SectionBytes(out), (std::vector<BYTE>{0x20, 0xFF, 0xFF, 0xF8}));

    CBitReader reader(out.GetData() + 1, 3);
    DWORD present = 0, top = 0, low = 0, lowByte = 0, second = 0;
    ASSERT_TRUE(reader.ReadBits(1, present));
    ASSERT_TRUE(reader.ReadBits(4, top));
    ASSERT_TRUE(reader.ReadBits(8, low));
    ASSERT_TRUE(reader.ReadBits(8, lowByte));
    ASSERT_TRUE(reader.ReadBits(1, second));
    EXPECT_EQ(present, 1u);
    EXPECT_EQ(top << 16 | low << 8 | lowByte, 1048575u);
    EXPECT_EQ(second, 0u);
    EXPECT_EQ(reader.GetBytesUsed(), 3u);
}

TEST(BitStream, ReaderFailsAtTheEndOfItsRange)
{
    const BYTE bytes[] = {0xA5, 0x3C};
    CBitReader reader(bytes, 1);
    DWORD value = 0;
    // 0xA5 is 10100101, so the top three bits are 101 = 5. The second array byte lies outside the
    // range and must not serve the six-bit read.
    ASSERT_TRUE(reader.ReadBits(3, value));
    EXPECT_EQ(value, 5u);
    EXPECT_EQ(reader.GetBytesUsed(), 1u);
    EXPECT_FALSE(reader.ReadBits(6, value)); // 5 bits left in the range
    EXPECT_FALSE(reader.NextByte());

    CBitReader empty(bytes, 0);
    EXPECT_FALSE(empty.ReadBits(1, value));
}

TEST(BitStream, SectionsOverTheInlineAreaMoveToTheHeapIntact)
{
    CBitWriter writer;
    CByteBuffer out;
    // 2000 * 12 bits are exactly 3000 bytes, so no padding is added.
    for (int i = 0; i < 2000; ++i)
        writer.WriteBits16(12, DWORD(i));
    writer.EndSection(out);
    ASSERT_EQ(out.GetSize(), 3000u);
    CBitReader reader(out.GetData(), out.GetSize());
    for (int i = 0; i < 2000; ++i) {
        DWORD high = 0, low = 0;
        // A number comes back in two reads: 1999 = 0x7CF gives 7 and then 0xCF.
        ASSERT_TRUE(reader.ReadBits(4, high));
        ASSERT_TRUE(reader.ReadBits(8, low));
        ASSERT_EQ(high << 8 | low, DWORD(i));
    }
    EXPECT_EQ(writer.m_pData, writer.m_inline); // the next section starts empty
}

} // namespace
