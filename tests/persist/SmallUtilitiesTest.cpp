/*
 * Checks three small helpers: a byte count turned into text, the test for a usable drive letter,
 * and the unscrambling of stored text with a key.
 */
#include "persist/ByteSize.h"
#include "persist/Unscramble.h"
#include "persist/UsableDrive.h"

#include <gtest/gtest.h>

TEST(FormatByteSize, BytesKilobytesAndMegabytesRoundedUp)
{
    struct Case
    {
        DWORD bytes;
        int flags;
        LPCTSTR expected;
    };
    // Flag 1 asks for kilobytes at least, flag 2 for megabytes. Rounding goes up: a tenth of a
    // megabyte is 104,857.6 bytes, so 104,858 extra bytes already give 1.2.
    const Case cases[] = {
        {1023, 0, "1023 bytes"},
        {0, 0, "0 bytes"},
        {1024, 0, "1Kb"},
        {1025, 0, "2Kb"},
        {1048575, 0, "1024Kb"},
        {1048576, 0, "1.0Mb"},
        {1153434, 0, "1.2Mb"}, // 1 MiB + 104,858 bytes
        {2097151, 0, "1.9Mb"}, // the decimal never rounds into the next megabyte
        {0, 1, "0Kb"},
        {1023, 1, "1Kb"},
        {0, 3, "0.0Mb"},
        {2048, 2, "0.1Mb"},
        {1023, 2, "1023 bytes"}, // megabytes from 1024 bytes on, or with flag 1 as well
        {0xFFFFFFFF, 0, "4095.9Mb"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatByteSize(c.bytes, c.flags), c.expected) << c.bytes << " flags " << c.flags;
}

TEST(IsUsableDrive, NoLetterNamesADrive)
{
    for (char letter : {'A', 'c', 'C', 'Z'})
        EXPECT_FALSE(IsUsableDrive(letter)) << letter;
}

TEST(UnscrambleText, CombinesEachByteWithTheKeyAndKeepsZeros)
{
    const char key[] = "KEYS";
    // The third plain byte is 0, so the result must carry its length instead of ending there.
    const BYTE stored[] = {BYTE('a' ^ 'K'), BYTE('b' ^ 'E'), BYTE(0 ^ 'Y'), BYTE('c' ^ 'S')};
    const CString plain = UnscrambleText(key, stored, 4);
    ASSERT_EQ(plain.GetLength(), 4);
    EXPECT_EQ(plain.Str(), std::string("ab\0c", 4));
    EXPECT_EQ(UnscrambleText(key, stored, 2), "ab");
    EXPECT_EQ(UnscrambleText(key, stored, 0), "");
}
