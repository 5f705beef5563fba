#include "text/Trim.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(Trim, TrimsBlanksAndControlWhiteSpaceOnly)
{
    const struct
    {
        const char* text;
        const char* both;
        const char* left;
        const char* right;
    } cases[] = {
        {"   ", "", "", ""},
        {" a b ", "a b", "a b ", " a b"},
        {"\t\r\n\v\fx\n", "x", "x\n", "\t\r\n\v\fx"},
        {"\xA0x\xA0", "\xA0x\xA0", "\xA0x\xA0", "\xA0x\xA0"}, // the no-break space stays
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        CString both(c.text), left(c.text), right(c.text);
        EXPECT_EQ(TrimText(both), int(strlen(c.both)));
        EXPECT_EQ(both, c.both);
        EXPECT_EQ(TrimLeftText(left), int(strlen(c.left)));
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(TrimRightText(right), int(strlen(c.right)));
        EXPECT_EQ(right, c.right);
    }
}

TEST(Trim, BufferOperationsRespectTheGivenLength)
{
    char buffer[] = "  ab  cd";
    EXPECT_EQ(TrimBuffer(buffer, 5), 2); // "  ab " only
    EXPECT_STREQ(buffer, "ab");

    char left[] = "  xy";
    EXPECT_EQ(TrimLeftBuffer(left), 2);
    EXPECT_STREQ(left, "xy");

    char right[] = "xy  z";
    EXPECT_EQ(TrimRightBuffer(right, 4), 2);
    EXPECT_STREQ(right, "xy");

    EXPECT_EQ(TrimBuffer(nullptr), 0);
    EXPECT_EQ(TrimLeftBuffer(nullptr), 0);
    EXPECT_EQ(TrimRightBuffer(nullptr), 0);
}

TEST(Trim, StripLineEndRemovesOneLineEnd)
{
    const struct
    {
        const char* text;
        const char* result;
    } cases[] = {
        {"abc\r\n", "abc"},   {"abc\n", "abc"}, {"abc\r", "abc\r"}, {"\n", ""},
        {"abc\n\n", "abc\n"}, {"", ""},         {"\r\n", ""},
    };
    for (const auto& c : cases) {
        char buffer[16];
        strcpy(buffer, c.text);
        EXPECT_EQ(StripLineEnd(buffer), int(strlen(c.result))) << c.text;
        EXPECT_STREQ(buffer, c.result);
    }
    EXPECT_EQ(StripLineEnd(nullptr), 0);
}

TEST(Trim, InsertTextClampsThePosition)
{
    CString text("bc");
    EXPECT_EQ(InsertText(text, -5, "a"), 3);
    EXPECT_EQ(text, "abc");
    EXPECT_EQ(InsertText(text, 99, "de"), 5);
    EXPECT_EQ(text, "abcde");
    EXPECT_EQ(InsertText(text, 2, "-"), 6);
    EXPECT_EQ(text, "ab-cde");
    EXPECT_EQ(InsertText(text, 1, ""), 6);
    EXPECT_EQ(InsertText(text, 1, nullptr), 6);
    EXPECT_EQ(text, "ab-cde");
}
