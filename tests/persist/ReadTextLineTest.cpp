/*
 * Checks a line reader that fills a caller's buffer from a C file and trims the result by flags.
 * The file position carries over from call to call, so the order of the reads matters, and a line
 * too long for the buffer arrives in pieces.
 */
#include "persist/ReadTextLine.h"

#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

TEST(ReadTextLine, ReadsSizeMinusTwoCharactersAtATime)
{
    CScratchFolder scratch;
    const CString path = scratch.Write("lines.txt", "abcdefghijkl\r\n  padded  \r\nlast");
    FILE* file = std::fopen(path.ToUtf8().c_str(), "r");
    ASSERT_NE(file, nullptr);
    char buffer[10];
    ASSERT_TRUE(ReadTextLine(file, buffer, 10, ReadLineStripEnd));
    EXPECT_STREQ(buffer, "abcdefgh");
    ASSERT_TRUE(ReadTextLine(file, buffer, 10, ReadLineStripEnd));
    EXPECT_STREQ(buffer, "ijkl");
    // This read takes the 8 characters "  padded" and trims the left. The two blanks after the
    // word are left for the next read, which returns them with the line end.
    ASSERT_TRUE(ReadTextLine(file, buffer, 10, ReadLineStripEnd | ReadLineTrimLeft));
    EXPECT_STREQ(buffer, "padded");
    ASSERT_TRUE(ReadTextLine(file, buffer, 10, 0));
    EXPECT_STREQ(buffer, "  \r\n");
    ASSERT_TRUE(ReadTextLine(file, buffer, 10, 0));
    EXPECT_STREQ(buffer, "last");
    EXPECT_FALSE(ReadTextLine(file, buffer, 10, 0));
    std::fclose(file);
}

TEST(ReadTextLine, TrimsByTheFlags)
{
    CScratchFolder scratch;
    const CString path = scratch.Write("line.txt", "  x  \n  x  \n  x  \n");
    FILE* file = std::fopen(path.ToUtf8().c_str(), "r");
    ASSERT_NE(file, nullptr);
    char buffer[32];
    // A size of 2 leaves 2 - 2 = 0 characters. The call fails without using up input, since three
    // more reads still find the three lines.
    EXPECT_FALSE(ReadTextLine(file, buffer, 2, 0)); // no room for a character
    ASSERT_TRUE(ReadTextLine(file, buffer, 32, ReadLineTrimLeft | ReadLineTrimRight));
    EXPECT_STREQ(buffer, "x");
    ASSERT_TRUE(ReadTextLine(file, buffer, 32, ReadLineTrimRight));
    EXPECT_STREQ(buffer, "  x");
    ASSERT_TRUE(ReadTextLine(file, buffer, 32, 0));
    EXPECT_STREQ(buffer, "  x  \n");
    std::fclose(file);
}
