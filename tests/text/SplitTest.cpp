#include "text/Split.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<CString> Elements(const CStringArray& array)
{
    return std::vector<CString>(array.begin(), array.end());
}

std::vector<CString> SplitAt(const char* text, char delimiter, int flags = SplitTrim, int maxCount = -1,
                             char open = '(', char close = ')')
{
    CStringArray array;
    const int count = SplitStringAt(text, array, delimiter, flags, maxCount, open, close);
    EXPECT_EQ(count, array.GetSize());
    return Elements(array);
}

typedef std::vector<CString> Parts;

} // namespace

TEST(Split, CommaInsideParenthesesStaysInItsPart)
{
    EXPECT_EQ(SplitAt("a, b(c,d), e", ','), (Parts{"a", "b(c,d)", "e"}));
    EXPECT_EQ(SplitAt("f(g(h,i),j),k", ','), (Parts{"f(g(h,i),j)", "k"}));
    // An unmatched closing character takes the depth below 0; commas still split there.
    EXPECT_EQ(SplitAt("a)b,c", ','), (Parts{"a)b", "c"}));
}

TEST(Split, EmptyPartsAreKeptOnlyWhenAsked)
{
    EXPECT_EQ(SplitAt("a,,b", ','), (Parts{"a", "b"}));
    EXPECT_EQ(SplitAt("a,,b", ',', SplitKeepEmpty), (Parts{"a", "", "b"}));
    EXPECT_EQ(SplitAt("a, ,b", ',', SplitKeepEmpty | SplitTrim), (Parts{"a", "", "b"}));
    EXPECT_EQ(SplitAt("a,", ',', SplitKeepEmpty), (Parts{"a", ""}));
    EXPECT_EQ(SplitAt(" a , b ", ',', 0), (Parts{" a ", " b "}));
}

TEST(Split, MaximumCountKeepsTheRestInTheLastPart)
{
    EXPECT_EQ(SplitAt("a,b,c,d", ',', SplitTrim, 2), (Parts{"a", "b,c,d"}));
    EXPECT_EQ(SplitAt("a,b,c,d", ',', SplitTrim, 1), (Parts{"a,b,c,d"}));
    EXPECT_EQ(SplitAt("a,b", ',', SplitTrim, 5), (Parts{"a", "b"}));
}

TEST(Split, BlankDelimiterTurnsTrimmingOff)
{
    EXPECT_EQ(SplitAt(" x  y", ' '), (Parts{"x", "y"}));
    EXPECT_EQ(SplitAt("x\t y", ' '), (Parts{"x\t", "y"}));
}

TEST(Split, QuotationMarksGroupAPhrase)
{
    EXPECT_EQ(SplitAt("open \"my file\" now", ' ', SplitTrim, -1, '"', '"'),
              (Parts{"open", "\"my file\"", "now"}));
}

TEST(Split, AppendsToTheArrayWithoutEmptyingIt)
{
    CStringArray array;
    array.Add("kept");
    EXPECT_EQ(SplitString("x;y|z", array, ";|"), 3);
    EXPECT_EQ(Elements(array), (Parts{"kept", "x", "y", "z"}));
    EXPECT_EQ(SplitString(nullptr, array, ","), 0);
    EXPECT_EQ(SplitString("", array, ","), 0);
    EXPECT_EQ(array.GetSize(), 4);
}

TEST(Split, SplitLinesEndsLinesAtLfCrLfAndLoneCr)
{
    const struct
    {
        const char* text;
        Parts lines;
    } cases[] = {
        {"a\r\nb", {"a", "b"}},
        {"a\n", {"a", ""}},
        {"a\n\rb", {"a", "", "b"}},
        {"a\rb\r", {"a", "b", ""}},
    };
    for (const auto& c : cases) {
        CStringArray array;
        array.Add("old");
        EXPECT_EQ(SplitLines(array, c.text), int(c.lines.size()));
        EXPECT_EQ(Elements(array), c.lines);
    }
    CStringArray array;
    array.Add("old");
    EXPECT_EQ(SplitLines(array, ""), 0);
    EXPECT_TRUE(array.IsEmpty());
}

TEST(Split, SplitBufferLinesEndsLinesAtLineFeedsOnly)
{
    CStringArray array;
    const char block[] = "a\nb\n";
    SplitBufferLines(array, block, 4, FALSE);
    EXPECT_EQ(Elements(array), (Parts{"a", "b"}));

    const char crlf[] = " a \r\n\n b";
    SplitBufferLines(array, crlf, 8, FALSE);
    EXPECT_EQ(Elements(array), (Parts{" a \r", "", " b"}));
    SplitBufferLines(array, crlf, 8, TRUE);
    EXPECT_EQ(Elements(array), (Parts{"a", "", "b"}));
    SplitBufferLines(array, "x\n ", 3, TRUE); // a final line of white space still counts
    EXPECT_EQ(Elements(array), (Parts{"x", ""}));
}

TEST(Split, JoinLinesPutsALineFeedBetweenNeighbours)
{
    CStringArray array;
    EXPECT_EQ(JoinLines(array), "");
    array.Add("a");
    EXPECT_EQ(JoinLines(array), "a");
    array.Add("");
    EXPECT_EQ(JoinLines(array), "a\n");
    array.Add("bc");
    EXPECT_EQ(JoinLines(array), "a\n\nbc");
}

TEST(Split, ArrayTidying)
{
    CStringArray array;
    for (const char* s : {" a ", "", "b\t", "", "  "})
        array.Add(s);
    TrimRightAll(array);
    EXPECT_EQ(Elements(array), (Parts{" a", "", "b", "", ""}));
    TrimAllStrings(array);
    EXPECT_EQ(Elements(RemoveEmptyStrings(array)), (Parts{"a", "b"}));
}
