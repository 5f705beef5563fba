#include "text/TextEdits.h"

#include <gtest/gtest.h>

TEST(TextEdits, TidyLineBreaksKeepsAtMostOneEmptyLine)
{
    const struct
    {
        const char* text;
        const char* result;
    } cases[] = {
        {"\n\nab\n\n\n\ncd\n", "ab\n\ncd"},     {"\nab\n\ncd", "ab\n\ncd"}, {"\n\n\n", ""},
        {"a\r\n\r\n\r\nb", "a\r\n\r\n\r\nb"}, // only line feeds in a row count
        {"a\n\n\nb\n\n\n\n\nc", "a\n\nb\n\nc"},
    };
    for (const auto& c : cases) {
        CString text(c.text);
        TidyLineBreaks(text);
        EXPECT_EQ(text, c.result);
    }
}

TEST(TextEdits, ToggleCaseSwapsAsciiLettersOnly)
{
    CString text("Abc1 \xC9\xE9");
    ToggleCase(text);
    EXPECT_EQ(text, "aBC1 \xC9\xE9");
}

TEST(TextEdits, FinishSentenceCapitalisesAndEndsWithAFullStop)
{
    const struct
    {
        const char* text;
        const char* result;
    } cases[] = {
        {"  hello world  ", "Hello world. "},
        {"Done!", "Done!"},
        {"why?", "Why?"},
        {"   ", ""},
        {"\xE9t\xE9", "\xE9t\xE9. "}, // only a to z are raised
        // A file name or path at the start stays as it is; a plain word before punctuation is raised.
        {"ro.cav is read-only", "ro.cav is read-only. "},
        {"ro_2 was not found", "ro_2 was not found. "},
        {"/tmp/x cannot be written", "/tmp/x cannot be written. "},
        {"done: all saved", "Done: all saved. "},
        {"don't. ", "Don't."},
        {"well-bred", "Well-bred. "},
    };
    for (const auto& c : cases) {
        CString text(c.text);
        FinishSentence(text);
        EXPECT_EQ(text, c.result);
    }
}

TEST(TextEdits, CollapseSpacesKeepsOneBlankPerRun)
{
    CString text(" a \t b ");
    EXPECT_EQ(CollapseSpaces(text), " a b ");
    char buffer[] = "\r\nx\n\ny\t";
    EXPECT_STREQ(CollapseSpaces(buffer), " x y ");
    EXPECT_EQ(CollapseSpaces(static_cast<LPTSTR>(nullptr)), nullptr);
}
