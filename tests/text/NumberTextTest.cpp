/*
 * Exercises the conversions between numbers and text: strict and digits-only integers, doubles
 * read from the front of a text, 64-bit hexadecimal, padded and fixed-point output, and
 * one-character tri-state codes. The parsers report success through the return value and write
 * through a reference, so the rejection tests load the output with a marker value first and check
 * that it survives. Formatting is compared with literal texts, and unsigned words are also read
 * back. The tests do not build on one another; the locale test changes process-wide state and
 * restores it.
 */
#include "text/NumberText.h"
#include "tests/support/NeededTools.h"

#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <string>

TEST(ParseInt, AcceptsStrictIntegers)
{
    // Blanks in front are skipped and the first blank after the number ends the scan. A lone blank
    // or a lone minus still succeeds with 0, while empty text is refused in the next test. The
    // last two rows are the ends of the int range.
    const std::pair<LPCTSTR, int> cases[] = {
        {"-12", -12},
        {"  7", 7},
        {"42 ", 42},
        {"42 x", 42}, // nothing after the ending blank is examined
        {" ", 0},
        {"-", 0},
        {"0", 0},
        {"9", 9},
        {"\t-3\n", -3},
        {"007", 7},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
    };
    for (const auto& [text, expected] : cases) {
        // 12345 appears in no row, so a call that returns TRUE without writing its output fails as
        // well.
        int value = 12345;
        EXPECT_TRUE(ParseInt(text, value)) << text;
        EXPECT_EQ(value, expected) << text;
    }
}

TEST(ParseInt, RejectsAnythingElseAndLeavesTheOutputUntouched)
{
    // Where the blank stands decides: "12a" and "1x 2" fail because the stray letter comes before
    // any blank, while "42 x" is accepted. A plus sign is refused here, although ParseDouble takes
    // one.
    const LPCTSTR cases[] = {nullptr, "", "--1", "4-2", "- 5", "1.5", "+3", "x", "12a", "1x 2"};
    for (LPCTSTR text : cases) {
        int value = 12345;
        EXPECT_FALSE(ParseInt(text, value)) << (text ? text : "(null)");
        EXPECT_EQ(value, 12345);
    }
}

TEST(ParseInt, RejectsOverflow)
{
    // The first two miss the int range by one. 99999999999 would wrap to 1215752191 in 32 bits, a
    // believable int, so overflow has to be noticed while the digits are read and not from the
    // final value.
    const LPCTSTR cases[] = {"2147483648", "-2147483649", "99999999999", "100000000000000000000000"};
    for (LPCTSTR text : cases) {
        int value = 12345;
        EXPECT_FALSE(ParseInt(text, value)) << text;
        EXPECT_EQ(value, 12345);
    }
}

TEST(ParseIntTo, ReadsDigitsOnlyUpToA32BitWord)
{
    // One marker goes through all four rejections, so the single check after them covers each
    // call.
    int value = 12345;
    EXPECT_FALSE(ParseIntValue("-1", value));
    EXPECT_FALSE(ParseIntTo("-1", value));
    EXPECT_FALSE(ParseIntTo("", value));
    // 4294967296 is 2 to the power 32, the first value that no longer fits the word.
    EXPECT_FALSE(ParseIntTo("4294967296", value));
    EXPECT_EQ(value, 12345);

    EXPECT_TRUE(ParseIntTo(" 17 x", value));
    EXPECT_EQ(value, 17);
    // Unsigned words written by UIntToString read back bit for bit.
    EXPECT_TRUE(ParseIntTo(UIntToString(0xFFFFFFFFu), value));
    // The int holds -1 at this point; the cast compares the 32 bits and leaves the sign out of it.
    EXPECT_EQ(DWORD(value), 0xFFFFFFFFu);
    EXPECT_TRUE(ParseIntValue("2147483648", value));
    EXPECT_EQ(DWORD(value), 0x80000000u);
}

TEST(ParseDouble, ReadsTheLeadingNumberLikeTheCScan)
{
    // The longest valid number at the front counts and the rest is ignored. "7e" gives 7 because
    // an exponent without digits is not part of the number; "1.25E-2x" gives 1.25 / 100 = 0.0125.
    const std::pair<LPCTSTR, double> cases[] = {
        {"2.5 kg", 2.5}, {" -1e3", -1000.0}, {".5", 0.5}, {"+4.", 4.0}, {"7e", 7.0}, {"1.25E-2x", 0.0125},
    };
    for (const auto& [text, expected] : cases) {
        double value = -99;
        EXPECT_TRUE(ParseDouble(text, value)) << text;
        EXPECT_DOUBLE_EQ(value, expected) << text;
    }
    // The cast gives nullptr the same type as the literals; without it the braced list has no
    // single element type.
    for (LPCTSTR text : {(LPCTSTR) nullptr, "", "  ", "abc", ".", "-e5"}) {
        double value = -99;
        EXPECT_FALSE(ParseDouble(text, value)) << (text ? text : "(null)");
        EXPECT_EQ(value, -99);
    }
}

TEST(ParseDouble, DecimalPointDoesNotDependOnTheLocale)
{
    // setlocale returns storage that a later call may overwrite, so the name is copied before the
    // locale changes.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
        SKIP_OR_FAIL_IN_CI("no locale with a decimal comma installed");
    // Results are gathered while the comma locale is active and checked after the saved one is
    // back, so the checks and their messages do not run under it.
    double value = 0;
    const BOOL parsed = ParseDouble("2.5", value);
    const CString text = FormatFixedPoint(2.5, -1);
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_TRUE(parsed);
    EXPECT_DOUBLE_EQ(value, 2.5);
    EXPECT_EQ(text, "2.5");
}

TEST(ParseHex64, ReadsHexadecimalAndRejectsOverflow)
{
    ULONGLONG value = 0;
    EXPECT_TRUE(ParseHex64("ff", value));
    EXPECT_EQ(value, 255u);
    // The 0x prefix is optional and a blank ends the number: 1 * 16 + 10 = 26.
    EXPECT_TRUE(ParseHex64(" 0x1A zz", value));
    EXPECT_EQ(value, 26u);
    EXPECT_TRUE(ParseHex64("FFFFFFFFFFFFFFFF", value));
    EXPECT_EQ(value, ~0ull);

    value = 5;
    // Seventeen digits make 16 to the power 16, one more than the largest value read above.
    EXPECT_FALSE(ParseHex64("10000000000000000", value));
    EXPECT_FALSE(ParseHex64("xyz", value));
    EXPECT_FALSE(ParseHex64("", value));
    EXPECT_EQ(value, 5u);

    EXPECT_EQ(FormatHex64(0xABCull), "ABC");
    EXPECT_EQ(FormatHex64(0), "0");
    EXPECT_EQ(FormatHex64(~0ull), "FFFFFFFFFFFFFFFF");
}

TEST(IntToString, PadsAfterTheSignToTheWidth)
{
    struct Case
    {
        int value;
        int width;
        LPCTSTR expected;
    };
    // The width includes the sign, so -5 at width 4 becomes "-005". A width below the text's own
    // length cuts nothing, and 0 or -1 adds no padding. Width 40 gives an empty text, while 39 is
    // still filled. INT_MIN has no positive counterpart, so a plain negation would overflow.
    const Case cases[] = {
        {-5, 4, "-005"},
        {7, 3, "007"},
        {123, 2, "123"},
        {5, 40, ""},
        {0, -1, "0"},
        {-7, -1, "-7"},
        {5, 0, "5"},
        {-5, 2, "-5"},
        {INT_MIN, -1, "-2147483648"},
        {INT_MAX, 11, "02147483647"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IntToString(c.value, c.width), c.expected) << c.value << " width " << c.width;
    EXPECT_EQ(IntToString(1, 39).GetLength(), 39);

    EXPECT_EQ(UIntToString(0xFFFFFFFFu), "4294967295");
    EXPECT_EQ(UIntToString(7, 3), "007");
    EXPECT_EQ(UIntToStringCopy(12), "12");
}

TEST(FormatFixedPoint, RemovesTrailingZerosUnlessDecimalsAreNegative)
{
    struct Case
    {
        double value;
        int decimals;
        LPCTSTR expected;
    };
    // The size of decimals sets the places and its sign decides about trailing zeros: 2 gives
    // "2.5", -2 gives "2.50". With 0, up to six places remain, so 1.23456789 rounds to "1.234568".
    // The last row prints the exact binary value of the double nearest to 1e40.
    const Case cases[] = {
        {2.5, 2, "2.5"},
        {2.5, -2, "2.50"},
        {3.0, 2, "3"},
        {1.23456789, 0, "1.234568"},
        {100.0, 0, "100"},
        {-0.126, 2, "-0.13"},
        {1e40, -1, "10000000000000000303786028427003666890752.0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatFixedPoint(c.value, c.decimals), c.expected) << c.value << " decimals " << c.decimals;
}

TEST(ParseTriState, TakesExactlyOneKnownCharacter)
{
    const std::pair<LPCTSTR, int> accepted[] = {{"0", 0}, {"F", 0}, {"N", 0}, {"f", 0}, {"n", 0},
                                                {"1", 1}, {"T", 1}, {"Y", 1}, {"t", 1}, {"y", 1},
                                                {"2", 2}, {"I", 2}, {"U", 2}, {"i", 2}, {"u", 2}};
    for (const auto& [text, expected] : accepted) {
        int value = -1;
        EXPECT_TRUE(ParseTriState(text, value)) << text;
        EXPECT_EQ(value, expected) << text;
    }
    // "Y " fails because, unlike the number parsers, this one takes no blank after the character.
    for (LPCTSTR text : {(LPCTSTR) nullptr, "", "yes", "3", "x", "Y "}) {
        int value = -1;
        EXPECT_FALSE(ParseTriState(text, value));
        EXPECT_EQ(value, -1);
    }
    EXPECT_STREQ(TriStateCode(0), "f");
    EXPECT_STREQ(TriStateCode(1), "t");
    EXPECT_STREQ(TriStateCode(2), "i");
    // A value outside 0 to 2 gets the same code as 2.
    EXPECT_STREQ(TriStateCode(5), "i");
}
