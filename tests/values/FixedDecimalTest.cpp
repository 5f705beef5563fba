/*
 * Checks decimal numbers kept as a whole part, a fraction counted in units of the last decimal,
 * and a separate sign. Most values come from a double through Value, and results are read back as
 * fields or as text. Lengths use the same type: they are held in inches, and a unit matters only
 * when they are typed or shown.
 */
#include "values/FixedDecimal.h"

#include <gtest/gtest.h>

namespace {

// The decimals are set before the conversion because FromDouble rounds to them: 2.25 with one
// decimal becomes 2.3, with five it is held as 2 and 25000.
CFixedDecimal Value(double x, int decimals = 5)
{
    CFixedDecimal value;
    value.m_nDecimals = decimals;
    value.FromDouble(x);
    return value;
}

// With five decimals, the fraction of 1.999999 rounds to 100000 units, which must carry and give 2
// and 0. -0.000004 rounds to nothing and drops its sign, while -0.000006 keeps it with 1 unit.
TEST(FixedDecimal, FromDoubleRoundsHalfUpInMagnitudeAndNeverMakesNegativeZero)
{
    const struct
    {
        double x;
        UINT whole, fraction;
        BOOL negative;
        const char* text;
    } cases[] = {
        {1.999999, 2, 0, FALSE, "2"},
        {0.000004, 0, 0, FALSE, "0"},
        {-0.000004, 0, 0, FALSE, "0"},
        {-0.000006, 0, 1, TRUE, "-0.00001"},
        {17.5, 17, 50000, FALSE, "17.5"},
        {20, 20, 0, FALSE, "20"},
        {0.000016, 0, 2, FALSE, "0.00002"},
        {-2.5, 2, 50000, TRUE, "-2.5"},
        {12.345678, 12, 34568, FALSE, "12.34568"},
    };
    for (const auto& c : cases) {
        const CFixedDecimal value = Value(c.x);
        EXPECT_EQ(value.m_nWhole, c.whole) << c.x;
        EXPECT_EQ(value.m_nFraction, c.fraction) << c.x;
        EXPECT_EQ(value.m_bNegative, c.negative) << c.x;
        // Trailing zeros are left out of the text: 17 and 50000 read "17.5".
        EXPECT_EQ(value.ToText(), c.text) << c.x;
    }
    EXPECT_EQ(Value(17.5).FormatPercent(), "17.5%");
    // 2.25 is exact in binary, so this is a true tie, and it goes up to 2.3.
    EXPECT_EQ(Value(2.25, 1).ToText(), "2.3");
    EXPECT_EQ(Value(7, 0).ToText(), "7");
}

TEST(FixedDecimal, ComparesAcrossNumbersOfDecimalsAndSigns)
{
    // The fractions are 5 and 50000, equal only once they are brought to the same number of
    // decimals.
    EXPECT_EQ(Value(1.5, 1).Compare(Value(1.5)), 0);
    EXPECT_EQ(Value(1.5).Compare(Value(1.5, 1)), 0);
    EXPECT_EQ(Value(-2).Compare(Value(-1)), -1);
    EXPECT_EQ(Value(-1).Compare(Value(-2)), 1);
    EXPECT_EQ(Value(-1).Compare(Value(0.5)), -1);
    EXPECT_EQ(Value(1.25).Compare(Value(1.3, 1)), -1);
    EXPECT_EQ(Value(3).Compare(Value(2.99999)), 1);

    CFixedDecimal value = Value(1.23456);
    // 23456 becomes 23 here. Going back to four decimals only scales it to 2300; the lost digits
    // do not return.
    value.SetDecimals(2);
    EXPECT_EQ(value.m_nFraction, 23u);
    value.SetDecimals(4);
    EXPECT_EQ(value.m_nFraction, 2300u);
    EXPECT_EQ(value.ToText(), "1.23");
}

TEST(FixedDecimal, ArithmeticRoundsToTheReceivingDecimals)
{
    // The sum keeps its own two decimals at each step: 1.254 is held as 1.25, then 1.256 as 1.26.
    CFixedDecimal sum = Value(1.25, 2);
    sum.Add(Value(0.004));
    EXPECT_EQ(sum.ToText(), "1.25");
    sum.Add(Value(0.006));
    EXPECT_EQ(sum.ToText(), "1.26");
    // The result has the finer of the two decimals, 5. With only one, the difference of -0.00001
    // would vanish.
    const CFixedDecimal difference = CFixedDecimal::Subtract(Value(1, 1), Value(1.00001));
    EXPECT_EQ(difference.m_nDecimals, 5);
    EXPECT_EQ(difference.ToText(), "-0.00001");
}

// A percentage edit holding "abc" or " 5" used to read as 0: only a number, or nothing, is read.
TEST(FixedDecimal, ParseReadsTheLeadingNumberAndRefusesOtherText)
{
    // Reading stops at the first character that cannot continue the number, so "1.2.3" gives 1.2.
    // The number of eleven nines is refused because it does not fit a 32-bit whole part.
    const struct
    {
        const char* text;
        BOOL ok;
        const char* value; // ToText afterwards; the old value 9 stays on failure
    } cases[] = {
        {"12.5%", TRUE, "12.5"},     {"17.50", TRUE, "17.5"}, {" 5", TRUE, "5"},  {"-3", TRUE, "-3"},
        {"1.2.3", TRUE, "1.2"},      {"", TRUE, "0"},         {"   ", TRUE, "0"}, {nullptr, TRUE, "0"},
        {"abc", FALSE, "9"},         {"-", FALSE, "9"},       {"%5", FALSE, "9"}, {".", FALSE, "9"},
        {"99999999999", FALSE, "9"},
    };
    for (const auto& c : cases) {
        CFixedDecimal value = Value(9);
        EXPECT_EQ(value.Parse(c.text), c.ok) << (c.text ? c.text : "(null)");
        EXPECT_EQ(value.ToText(), c.value) << (c.text ? c.text : "(null)");
    }
}

TEST(FixedDecimal, MeasurementsAreInchesShownAndTypedInTheUnit)
{
    // A unit typed with the number wins over the one passed in, in either case: "72PT" is 72/72 =
    // 1 inch even when inches are set. An unknown unit such as "mm2" leaves the number in inches,
    // so 3 stays 3.
    const int inches = 0, millimetres = 1, centimetres = 2, points = 3;
    const struct
    {
        const char* text;
        int units;
        const char* inchesText;
    } cases[] = {
        {"25.4", millimetres, "1"}, {"2.54 cm", millimetres, "1"}, {"72pt", millimetres, "1"},
        {"72PT", inches, "1"},      {"3 in", centimetres, "3"},    {"3 mm2", points, "3"},
        {"36", points, "0.5"},      {"5.08", centimetres, "2"},    {"", millimetres, "0"},
    };
    for (const auto& c : cases) {
        CFixedDecimal value;
        EXPECT_TRUE(value.ParseMeasurement(c.text, c.units)) << c.text;
        EXPECT_EQ(value.ToText(), c.inchesText) << c.text;
    }
    CFixedDecimal value = Value(4);
    // A unit without a number is refused, and the old value stays.
    EXPECT_FALSE(value.ParseMeasurement("cm", millimetres));
    EXPECT_EQ(value.ToText(), "4");

    EXPECT_EQ(Value(1).FormatMeasurement(millimetres), "25.4 mm");
    EXPECT_EQ(Value(1).FormatMeasurement(centimetres), "2.54 cm");
    EXPECT_EQ(Value(0.5).FormatMeasurement(points), "36 pt");
    EXPECT_EQ(Value(1.5).FormatMeasurement(inches), "1.5 in");
    // A unit number that is not known shows the inches without a suffix.
    EXPECT_EQ(Value(1.5).FormatMeasurement(7), "1.5");

    // Shown, a length entered in centimetres reads as entered; a finer one keeps six decimals.
    CFixedDecimal entered = Value(0, 8);
    // 0.63 / 2.54 is held as 0.24803150 inches, and that times 2.54 is 0.63000001. Rounding to six
    // decimals for display removes the difference.
    ASSERT_TRUE(entered.ParseMeasurement("0.63 cm", inches));
    EXPECT_EQ(entered.FormatMeasurement(centimetres), "0.63000001 cm");
    EXPECT_EQ(entered.FormatShownMeasurement(centimetres), "0.63 cm");
    EXPECT_EQ(Value(1.0 / 6, 8).FormatShownMeasurement(inches), "0.166667 in");
    EXPECT_EQ(Value(1).FormatShownMeasurement(millimetres), "25.4 mm");
    EXPECT_EQ(Value(0.25).FormatShownMeasurement(7), "0.25");
}

TEST(FixedDecimal, WholeNumberTableHoldsZeroToFiveHundred)
{
    FillWholeNumberTable();
    // Filling the table twice must leave the same entries.
    FillWholeNumberTable();
    EXPECT_EQ(GetWholeNumber(0).ToText(), "0");
    EXPECT_EQ(GetWholeNumber(100).ToText(), "100");
    EXPECT_EQ(GetWholeNumber(500).m_nWhole, 500u);
    EXPECT_EQ(GetWholeNumber(500).m_nDecimals, 5);
    // A number past the end of the table reads as 0, with no error to warn the caller.
    EXPECT_EQ(GetWholeNumber(501).ToText(), "0");
}

} // namespace
