#include "text/TextTransform.h"

#include <gtest/gtest.h>

TEST(TextTransform, CapitaliseWordsStartsEachWordWithACapital)
{
    const struct
    {
        const char* text;
        const char* result;
    } cases[] = {
        {"o'neill-smith", "O'neill-Smith"},
        {"ROCK 'N' ROLL", "Rock 'N' Roll"},
        {"st. john's wood", "St. John's Wood"},
        {"\xE9MILE \xC9T\xC9", "\xC9mile \xC9t\xE9"},
        {"a/b&c?d;e:f\tg", "A/B&C?D;E:F\tG"},
        {"'twas", "'Twas"}, // an apostrophe with nothing before it
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CapitaliseWords(c.text), c.result) << c.text;
    EXPECT_EQ(CapitaliseWords(nullptr), "");
}

TEST(TextTransform, KeepsLettersOnly)
{
    EXPECT_EQ(KeepLettersOnly("A-1 b\xE9\xD7\xDF!"), "Ab\xE9\xDF");
    EXPECT_EQ(KeepLettersOnly(nullptr), "");
}

TEST(TextTransform, ToggleTrailingChar)
{
    CString text("Prof.");
    ToggleTrailingChar(text, '.');
    EXPECT_EQ(text, "Prof");
    ToggleTrailingChar(text, '.');
    EXPECT_EQ(text, "Prof.");
    CString empty;
    ToggleTrailingChar(empty, '.');
    EXPECT_EQ(empty, ".");
}

TEST(TextTransform, CollapseBlanksDropsBlanksAfterBlanksOnly)
{
    const struct
    {
        const char* text;
        const char* result;
    } cases[] = {
        {"a   b", "a b"}, {"a \t b", "a \t b"}, {"  a  ", " a "}, {"", ""}, {"a\n\nb", "a\n\nb"},
    };
    for (const auto& c : cases) {
        CString text(c.text);
        CollapseBlanks(text);
        EXPECT_EQ(text, c.result);
    }
}

TEST(TextTransform, RemoveCharacter)
{
    CString text("a.b.c");
    RemoveCharacter(text, '.');
    EXPECT_EQ(text, "abc");
}

TEST(TextTransform, FindStringExactOrIgnoringCase)
{
    CStringArray array;
    for (const char* s : {"Alpha", "beta", "\xC9t\xE9"})
        array.Add(s);
    EXPECT_EQ(FindString(array, "BETA", FALSE), 1);
    EXPECT_EQ(FindString(array, "BETA", TRUE), -1);
    EXPECT_EQ(FindString(array, "beta", TRUE), 1);
    EXPECT_EQ(FindString(array, "\xE9T\xC9", FALSE), 2);
    EXPECT_EQ(FindString(array, nullptr, FALSE), -1);
}

TEST(TextTransform, FormatElapsedSecondsTruncatesToHundredths)
{
    EXPECT_EQ(FormatElapsedSeconds(1234), "1.23s");
    EXPECT_EQ(FormatElapsedSeconds(5), "0.00s");
    EXPECT_EQ(FormatElapsedSeconds(60000), "60.00s");
    EXPECT_EQ(FormatElapsedSeconds(1999), "1.99s");
}
