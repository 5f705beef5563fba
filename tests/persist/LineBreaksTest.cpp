/*
 * Checks functions that add or remove carriage returns and that split, wrap and join lines of
 * text. Each writes into a string, array or builder passed in by the caller and replaces what was
 * there, which is why the tests reuse one result object from call to call. Elements and MakeArray
 * convert between CStringArray and a vector, so whole lists can be compared at once.
 */
#include "persist/LineBreaks.h"
#include "text/TextBuffer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

typedef std::vector<CString> LineArray;

LineArray Elements(const CStringArray& array)
{
    return LineArray(array.begin(), array.end());
}

CStringArray MakeArray(const LineArray& lines)
{
    CStringArray array;
    for (const CString& line : lines)
        array.Add(line);
    return array;
}

} // namespace

TEST(LineBreaks, CarriageReturnsAddedAndRemoved)
{
    CString result;
    AddCarriageReturns(result, "a\nb");
    EXPECT_EQ(result, "a\r\nb");
    // A CR goes before each LF whatever precedes it, so text that already has CR LF ends up with
    // two. Adding is therefore not repeatable.
    AddCarriageReturns(result, "a\r\nb");
    EXPECT_EQ(result, "a\r\r\nb");
    // One CR is taken from in front of an LF: the second of the pair stays, and so does the last
    // CR, which no LF follows.
    RemoveCarriageReturns(result, "a\r\r\nb\r");
    EXPECT_EQ(result, "a\r\nb\r");
    AddCarriageReturns(result, "");
    EXPECT_EQ(result, "");

    // The result may be the text itself.
    CString same("x\ny");
    // Writing into the result before the source is fully read would destroy the text here.
    AddCarriageReturns(same, same);
    EXPECT_EQ(same, "x\r\ny");
    RemoveCarriageReturns(same, same);
    EXPECT_EQ(same, "x\ny");
}

TEST(LineBreaks, AssignWithoutCarriageReturnsFillsABuilder)
{
    CTextBuilder builder;
    AssignWithoutCarriageReturns(builder, "a\r\nb");
    EXPECT_STREQ(builder.GetText(), "a\nb");

    std::string text;
    for (int i = 0; i < 1500; ++i)
        text += "x\r\n";
    AssignWithoutCarriageReturns(builder, text.c_str());
    // 4500 characters go in and the 1500 CRs are dropped, which leaves 3000; the expected capacity
    // is twice that.
    EXPECT_EQ(builder.GetLength(), 3000u);
    EXPECT_EQ(builder.GetCapacity(), 6000);
    AssignWithoutCarriageReturns(builder, nullptr);
    EXPECT_EQ(builder.GetLength(), 0u);
}

TEST(LineBreaks, SplittingAtCrLf)
{
    CStringArray array;
    // The text after the last CR LF counts as a line even when it is empty, yet an empty text
    // gives no line at all.
    SplitCrLfLines(array, "a\r\nb\r\n");
    EXPECT_EQ(Elements(array), (LineArray{"a", "b", ""}));
    SplitCrLfLines(array, "a\nb\rc");
    EXPECT_EQ(Elements(array), (LineArray{"a\nb\rc"}));
    SplitCrLfLines(array, "");
    EXPECT_TRUE(array.IsEmpty());

    // Unlike SplitCrLfLines, this one gives no empty line for a break at the end.
    SplitLinesAtCrLf("a\r\nb\r\n", array);
    EXPECT_EQ(Elements(array), (LineArray{"a", "b"}));
    // Without a CR LF in the text a lone LF splits. The empty line in the middle is kept, those at
    // the end are dropped.
    SplitLinesAtCrLf("a\n\nb\n\n", array);
    EXPECT_EQ(Elements(array), (LineArray{"a", "", "b"}));
    SplitLinesAtCrLf("a\r\nb\nc", array); // one CR LF: only pairs split
    EXPECT_EQ(Elements(array), (LineArray{"a", "b\nc"}));
    SplitLinesAtCrLf(nullptr, array);
    EXPECT_TRUE(array.IsEmpty());
}

TEST(LineBreaks, WordWrapBreaksLongLinesBetweenWords)
{
    // At width 10 "the quick" takes 9 and "  indented" exactly 10. A word longer than the width
    // stays whole, a long line of spaces becomes one empty line, a line that fits keeps its
    // trailing spaces, and width 0 turns wrapping off.
    const struct
    {
        const char* text;
        int width;
        LineArray lines;
    } cases[] = {
        {"the quick brown fox", 10, {"the quick", "brown fox"}},
        {"abcdefghijklmno xy", 10, {"abcdefghijklmno", "xy"}},
        {"                ", 10, {""}},
        {"  indented words here", 10, {"  indented", "words here"}},
        {"short  \r\nthe quick brown fox", 10, {"short  ", "the quick", "brown fox"}},
        {"the quick brown fox", 0, {"the quick brown fox"}},
    };
    for (const auto& c : cases) {
        CStringArray array;
        WordWrapLines(array, c.text, c.width);
        EXPECT_EQ(Elements(array), c.lines) << c.text;
    }
}

TEST(LineBreaks, Joining)
{
    CString result("old");
    JoinStringRange(result, CStringArray(), ", ");
    EXPECT_EQ(result, "");
    const CStringArray array = MakeArray({"a", "b", "c"});
    JoinStringRange(result, array, ", ", 1, 1);
    EXPECT_EQ(result, "b");
    JoinStringRange(result, array, "/");
    EXPECT_EQ(result, "a/b/c");
    // Without a last argument the join runs to the end of the array, and a null separator puts
    // nothing between the elements.
    JoinStringRange(result, array, nullptr, 1);
    EXPECT_EQ(result, "bc");

    JoinLinesCrLf(result, array);
    EXPECT_EQ(result, "a\r\nb\r\nc");
    // Counts 2 + 0 + 3 characters and nothing for line breaks.
    EXPECT_EQ(TotalTextLength(MakeArray({"ab", "", "cde"})), 5);
}

TEST(LineBreaks, JoinLinesWithSeparatorDropsASeparatorAlreadyThere)
{
    CString result;
    JoinLinesWithSeparator(result, "Rose Cottage,\nHill Lane");
    EXPECT_EQ(result, "Rose Cottage, Hill Lane");
    // Each line is trimmed and loses its own trailing comma. The blank line still counts as an
    // element, hence two separators in a row, but the final break adds none.
    JoinLinesWithSeparator(result, " Rose Cottage , \r\n\r\nHill Lane\r\n");
    EXPECT_EQ(result, "Rose Cottage, , Hill Lane");
    // The ";" is recognised as the separator although the blank of "; " is not there.
    JoinLinesWithSeparator(result, "a;\nb", "; ");
    EXPECT_EQ(result, "a; b");
}
