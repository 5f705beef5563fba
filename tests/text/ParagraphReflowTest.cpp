/*
 * Checks that single line breaks become spaces while longer runs survive in shortened form, and
 * that name parts are joined without stray blanks.
 */
#include "text/ParagraphReflow.h"

#include <gtest/gtest.h>

TEST(ParagraphReflow, JoinsLinesAndShortensRunsOfBreaks)
{
    // Runs of 2, 3, 4 and 6 breaks leave 1, 2, 3 and 4 CRLF pairs; 5 leave 3 pairs and a space.
    const std::pair<LPCTSTR, LPCTSTR> cases[] = {
        {"one\ntwo\n\nthree", "one two\r\nthree"},
        {"one\r\ntwo\r\n\r\nthree", "one two\r\nthree"},
        {"a\n\n\nb", "a\r\n\r\nb"},
        {"a\n\n\n\nb", "a\r\n\r\n\r\nb"},
        {"a\n\n\n\n\nb", "a\r\n\r\n\r\n b"},
        {"a\n\n\n\n\n\nb", "a\r\n\r\n\r\n\r\nb"},
        {"say PlUgH", "say \r\n"}, // a marker word in the text is changed where it stands
        {"", ""},
        {nullptr, ""},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ReflowParagraphs(text), expected) << (text ? text : "(null)");
}

TEST(JoinWithSpaces, SkipsMissingParts)
{
    // Null and empty parts are treated alike: neither brings its separating space.
    EXPECT_EQ(JoinWithSpaces("Mr", "", "Smith"), "Mr Smith");
    EXPECT_EQ(JoinWithSpaces("", "B", nullptr), "B");
    EXPECT_EQ(JoinWithSpaces(nullptr, nullptr, "C"), "C");
    EXPECT_EQ(JoinWithSpaces("A", "B", "C"), "A B C");
    EXPECT_EQ(JoinWithSpaces(nullptr, nullptr, nullptr), "");
}
