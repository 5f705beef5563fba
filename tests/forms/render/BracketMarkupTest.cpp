/*
 * Pins what ExpandBracketMarkup returns for constructs in square brackets: padding, case changes,
 * conditions, comparisons, joined lines, arithmetic and string functions. Most tests are tables of
 * input and expected text run through ExpectExpansions. Malformed input is part of the contract
 * and gives a shorter or empty text. The last test checks the bounds on nesting and output length.
 */
#include "forms/render/BracketMarkup.h"

#include <gtest/gtest.h>

namespace {

struct CBracketCase
{
    const char* input;
    const char* expected;
};

void ExpectExpansions(std::initializer_list<CBracketCase> cases)
{
    for (const CBracketCase& c : cases)
        EXPECT_EQ(ExpandBracketMarkup(c.input), CString(c.expected)) << c.input;
}

TEST(BracketMarkupTest, ScanningEscapesAndMalformedConstructs)
{
    EXPECT_EQ(ExpandBracketMarkup(nullptr), "");
    // An unclosed construct drops everything from its bracket on, while a lone "]" is ordinary
    // text.
    ExpectExpansions({
        {"", ""},
        {"abc", "abc"},
        {"x[]y", "xy"},
        {"a\\[b]c", "a[b]c"},
        {"\\[b]", "[b]"},
        {"a]b", "a]b"},
        {"ab[cu", "ab"},
        {"[Xabc]", ""},
        {"[12]", ""},
        {"[cqabc]", ""},
        // Inside a body "\[" opens nothing and is a literal "[" of the part expanded.
        {"[e,,a\\[b]", "a[b"},
        {"x[e\\[,,]", "x["},
        // "\]" likewise closes nothing: a bracketed word passes through a construct whole.
        {"\\[Default\\]", "[Default]"},
        {"[e,,a \\[Default\\] b]", "a [Default] b"},
        {"[m50% \\[Default\\], 50% Ee]", "50% [Default]\x02 50% Ee"},
    });
}

TEST(BracketMarkupTest, PaddingCaseAndProtectedCharacters)
{
    // The protected comma and underscore come out as \x02 and \x01. The literals are split after
    // them because a following "b" would be read as another hex digit.
    ExpectExpansions({
        {"[l]", " "},
        {"[5lab]", "   ab"},
        {"[5rab]", "ab   "},
        {"[2labc]", "abc"},
        {"[xlab]", ""},
        {"[cuabc]", "ABC"},
        {"[csHELLO WORLD]", "Hello world"},
        {"[cthello big world]", "Hello Big World"},
        {"[ma,b]", "a\x02"
                   "b"},
        {"[ua_b]", "a\x01"
                   "b"},
        // A brace code in the prefix holds letters that are not the command.
        {"[{b+}lx]", "x"},
    });
}

TEST(BracketMarkupTest, ConditionalsAndComparisons)
{
    // In "[e", each "%" of the middle part is replaced by the value, and without one the value is
    // appended. An empty value gives the first part instead, such as "None". In "[s", the first
    // two parts are compared with regard to case, and the last part keeps its further commas,
    // hence "y,z".
    ExpectExpansions({
        {"[e,%,]", ""},
        {"[eNone,,]", "None"},
        {"[e,(%),x]", "(x)"},
        {"[e,: ,x]", ": x"},
        {"[,%!e,: ,x]", ": "},
        {"[e,%-%,ab]", "ab-ab"},
        {"[e,[e,%,y]%,x]", "yx"},
        {"[e, - ,[cuab]]", " - AB"},
        {"[sa,a,yes,no]", "yes"},
        {"[sa,A,yes,no]", "no"},
        {"[s1,2,yes]", ""},
        {"[ s1,2,yes,no]", ""},
        {"[sa,a,x,y,z]", "x"},
        {"[sa,b,x,y,z]", "y,z"},
    });
}

TEST(BracketMarkupTest, JoinedLines)
{
    // The text before the "j" is the separator, or ", " when there is none. Lines are trimmed,
    // blank ones are skipped, and the "; " after "b" is not doubled or kept.
    ExpectExpansions({
        {"[; ja;\r\n\r\n b; ]", "a; b"},
        {"[jRose Cottage,\nHill Lane]", "Rose Cottage, Hill Lane"},
        {"[\r\nj a \n\n b ]", "a\r\nb"},
        {"[j\n\n]", ""},
    });
}

TEST(BracketMarkupTest, SumsAndProducts)
{
    // Words that are not numbers are skipped, so 1, 2, x and 3 sum to 6. With no numbers "n" gives
    // nothing where "o" gives 0, and 2.5 x 3 = 7.5 rounds to 8. A product of a single number is
    // empty.
    ExpectExpansions({
        {"[asn1 2 x 3]", "6"},
        {"[asn]", ""},
        {"[aso]", "0"},
        {"[asn1 -1]", ""},
        {"[apn2.5 3]", "8"},
        {"[apn2.5]", ""},
        {"[asf1.5 2.25]", "3.75"},
        {"[asf0.000001]", ""},
        {"[asg]", "0"},
        {"[asf2 2]", "4"},
        {"[,asn1, (2,3), 4]", "5"},
        {"[aqn1]", ""},
        {"[asc1.5 2]", "\xA3"
                       "3.50"},
        {"[apc2 1.25]", "\xA3"
                        "2.50"},
        {"[asd]", "\xA3"
                  "0.00"},
    });
    // Sums beyond what 43 characters hold print in full.
    const CString huge = ExpandBracketMarkup("[asf1e300 1e300]");
    EXPECT_EQ(huge.GetLength(), 301) << huge; // 2 and 300 digits
    EXPECT_EQ(huge.Left(2), "20");
}

TEST(BracketMarkupTest, StringFunctions)
{
    // Positions count from 1, and a length past the end takes what there is. A prefix is removed
    // only if it matches whole, so "Mr" without its blank stays.
    ExpectExpansions({
        {"[xl3,abcdef]", "abc"},
        {"[xr2,abcdef]", "ef"},
        {"[xm2,3,abcdef]", "bcd"},
        {"[xm5,9,abcdef]", "ef"},
        {"[xm9,3,abc]", ""},
        {"[xl0,abc]", ""},
        {"[xl,abc]", ""},
        {"[xiJohn Paul Smith]", "JPS"},
        {"[,xiAnn, Bo,, Cy]", "ABC"},
        {"[xd(01) 234-5]", "012345"},
        {"[xaA1-b2\xE9]", "Ab"},
        {"[xnA1-b2]", "A1b2"},
        {"[xs,Mr Smith,Mr ]", "Smith"},
        {"[xs,Smith,Mr ]", "Smith"},
        {"[xs,Mr,Mr ]", "Mr"},
        {"[xq1]", ""},
    });
}

TEST(BracketMarkupTest, DeepNestingAndHugeWidthsAreBounded)
{
    CString deep;
    for (int i = 0; i < 1000; ++i)
        deep += "[e,,";
    deep += "x";
    for (int i = 0; i < 1000; ++i)
        deep += "]";
    EXPECT_EQ(ExpandBracketMarkup(deep), "");
    EXPECT_EQ(ExpandBracketMarkup("[999999999lx]").GetLength(), kMaxBracketOutput);
    // Each level doubles the value: the output stops growing at the bound.
    CString doubling = "x";
    // The input grows by 7 characters a round, to 281, yet would expand to 2^40 characters without
    // the bound.
    for (int i = 0; i < 40; ++i)
        doubling = "[e,%%," + doubling + "]";
    EXPECT_EQ(ExpandBracketMarkup(doubling).GetLength(), kMaxBracketOutput);
}

} // namespace
