/*
 * Checks two ways of replacing text. ReplaceAll and its one-character relatives go over the text
 * once and return the result. ReplaceRepeated changes a CString in place, searches from the front
 * again after each change and returns how many it made. It can therefore shrink text that a single
 * pass leaves, but has to refuse replacements that would keep it running. Removing and counting
 * characters are covered at the end.
 */
#include "text/Replace.h"

#include <gtest/gtest.h>

#include <string>

TEST(Replace, ReplacesLeftToRightWithoutOverlaps)
{
    // Shorter, longer and equal-length replacements are all present because the result's length
    // changes differently in each. "aaaa" holds "aaa" once without overlap, so one "a" is left
    // over.
    const struct
    {
        const char* text;
        const char* find;
        const char* replacement;
        const char* result;
    } cases[] = {
        {"aaaa", "aa", "b", "bb"},
        {"aaaa", "aaa", "x", "xa"},
        {"xyy", "xy", "x", "xy"},                     // inserted text is not scanned again
        {"ab", "abc", "x", "ab"},                     // find text longer than the text
        {"a--b--c", "--", "", "abc"},                 // empty replacement deletes
        {"cat", "Cat", "dog", "cat"},                 // case-sensitive
        {"concatenate", "cat", "CAT", "conCATenate"}, // inside a word, equal lengths
        {"one two one", "one", "three", "three two three"},
        {"tail ab", "ab", "xyz", "tail xyz"}, // a match at the very end
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReplaceAll(c.text, c.find, c.replacement), c.result) << c.text << " " << c.find;
}

TEST(Replace, GivenLengthLimitsTheText)
{
    // Only "abc" counts. In the next line "cd" would run past the limit, so it is no match, and
    // the result is cut to three characters even when nothing is replaced.
    EXPECT_EQ(ReplaceAll("abcdef", "bc", "X", 3), "aX");
    EXPECT_EQ(ReplaceAll("abcdef", "cd", "X", 3), "abc");
    EXPECT_EQ(ReplaceAll("abcdef", "zz", "X", 3), "abc");
    EXPECT_EQ(ReplaceAll(CString("a.b.c"), "..", "-"), "a.b.c");
}

TEST(Replace, OneCharacterFindTextReplacesLikeReplaceCharWithText)
{
    const char* text = "a/b/c/";
    // The two functions must agree whether the text grows, shrinks or keeps its length.
    for (const char* replacement : {"--", "", "+"}) {
        const char find[] = "/";
        EXPECT_EQ(ReplaceAll(text, find, replacement), ReplaceCharWithText(text, '/', replacement));
    }
    EXPECT_EQ(ReplaceCharWithText("a/b/c", '/', "--"), "a--b--c");
    EXPECT_EQ(ReplaceCharWithText("a/b/c", '/', ""), "abc");
    EXPECT_EQ(ReplaceCharWithText("a/b/c", '/', "+", 3), "a+b");
    EXPECT_EQ(ReplaceTextWithChar("a<br>b", "<br>", '\n'), "a\nb");
}

TEST(Replace, LongTextsKeepEveryMatch)
{
    std::string text;
    std::string expected;
    // This makes 15000 characters with 3000 matches of "~x~" and 6000 of "~", more than a small
    // fixed buffer or match list would hold.
    for (int i = 0; i < 3000; ++i) {
        text += "ab~x~";
        expected += "ab\n";
    }
    EXPECT_EQ(ReplaceAll(text.c_str(), "~x~", "\n"), expected.c_str());
    EXPECT_EQ(ReplaceCharWithText(text.c_str(), '~', ""), ReplaceAll(text.c_str(), "~", ""));
}

TEST(Replace, RepeatedReplacementSearchesFromTheStartEachTime)
{
    CString text("aaaa");
    // "aaaa" becomes "aaa", "aa" and then "a", three changes; a single pass would stop at "aa".
    EXPECT_EQ(ReplaceRepeated(text, "aa", "a"), 3);
    EXPECT_EQ(text, "a");

    // The escaped comma is hidden behind \x01 first, so the second step turns only bare commas
    // into line breaks, and the third brings the hidden one back. Replacing bare commas first
    // would also break the text at the escaped one.
    CString escaped("a\\,b,c");
    EXPECT_EQ(ReplaceRepeated(escaped, "\\,", "\x01"), 1);
    EXPECT_EQ(ReplaceRepeated(escaped, ",", "\n"), 1);
    EXPECT_EQ(ReplaceRepeated(escaped, "\x01", ","), 1);
    EXPECT_EQ(escaped, "a,b\nc");

    CString deleted("x--y--");
    // A null replacement deletes. Each hyphen is a change of its own, hence 4.
    EXPECT_EQ(ReplaceRepeated(deleted, "-", nullptr), 4);
    EXPECT_EQ(deleted, "xy");
}

// A replacement that holds the find text would be found again for ever.
TEST(Replace, RepeatedReplacementRefusesAReplacementHoldingTheFindText)
{
    // An empty find text would match at each position, so it is refused like the replacements that
    // contain the find text; null is refused too.
    const struct
    {
        const char* find;
        const char* replacement;
    } cases[] = {{"ab", "ab"}, {"a", "ba"}, {"a", "aa"}, {"", "x"}, {nullptr, "x"}};
    for (const auto& c : cases) {
        // The text holds both "ab" and "a", so a call that did not refuse would have something to
        // change.
        CString text("xaby");
        EXPECT_EQ(ReplaceRepeated(text, c.find, c.replacement), 0);
        EXPECT_EQ(text, "xaby");
    }
}

TEST(Replace, RemovesAndCountsCharacters)
{
    CString text("a-b_c-d");
    // The second argument is a set of characters: "-_" does not occur in the text as a sequence,
    // yet both characters go.
    RemoveChars(text, "-_");
    EXPECT_EQ(text, "abcd");
    EXPECT_EQ(CountChar("a,b,,c", ','), 3);
    EXPECT_EQ(CountChar(nullptr, ','), 0);
}
