/*
 * Checks currency amounts that are packed into one 32-bit word beside a flag telling whether there
 * is an amount at all. The tests build amounts from doubles or typed text, then look at the packed
 * word, the formatted text or the archived bytes. In a format, S is the place of the currency
 * sign, X of the whole units and Y of the hundredths, while y shows hundredths only when there are
 * some; a "#" begins a colour name. Separators and the currency sign come from the settings passed
 * in, so results do not depend on the machine's region.
 */
#include "values/CurrencyAmount.h"

#include "persist/FileFormatException.h"
#include "resources/resource.h"
#include "tests/persist/ArchiveHex.h"
#include "values/CurrencyFormats.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using archive_hex::Loaded;
using archive_hex::Stored;

// The pound sign, a full stop, a comma and groups of three.
const CCurrencySettings kPounds;

// Sets the presence flag itself, because Format gives an empty text for an amount without it,
// whatever the packed word holds.
CCurrencyAmount Amount(double x)
{
    CCurrencyAmount amount;
    amount.FromDouble(x);
    amount.m_bHasValue = TRUE;
    return amount;
}

// Passes one format for both signs, so the text shows that format whether x is negative or not.
CString Shown(double x, const char* format)
{
    return Amount(x).Format(format, format, kPounds);
}

TEST(CurrencyAmount, PacksWholeUnitsHundredthsAndSign)
{
    // The whole units sit in the low 24 bits, the hundredths in the 7 bits above them and the sign
    // in the top bit. 9,999,999 fits below 2^24 (16,777,216), and 7 bits reach 127, enough for the
    // 100 hundredths used below.
    EXPECT_EQ(Amount(1234567.89).m_nValue, 1234567u | (89u << 24));
    EXPECT_EQ(Amount(-12.5).m_nValue, 12u | (50u << 24) | 0x80000000u);
    EXPECT_EQ(Amount(0.004).m_nValue, 0u);
    // -0.004 rounds to 0 hundredths and loses its sign, so there is no negative zero. -0.006
    // rounds to 1 hundredth and keeps it.
    EXPECT_EQ(Amount(-0.004).m_nValue, 0u);
    EXPECT_EQ(Amount(-0.006).m_nValue, (1u << 24) | 0x80000000u);
    // A fraction of .995 or more is held as 100 hundredths and reads as the next whole unit.
    EXPECT_EQ(Amount(2.999).m_nValue, 2u | (100u << 24));
    // 2 units and 100 hundredths make 2 + 100/100 = 3.
    EXPECT_DOUBLE_EQ(Amount(2.999).ToDouble(), 3.0);
    // Arithmetic beyond the stored form keeps the largest whole amount.
    EXPECT_EQ(Amount(12345678.5).m_nValue, 9999999u | (50u << 24));
    EXPECT_EQ(Amount(std::numeric_limits<double>::infinity()).m_nValue, 9999999u);
    EXPECT_EQ(Amount(-std::numeric_limits<double>::infinity()).m_nValue, 9999999u | 0x80000000u);
    EXPECT_TRUE(CCurrencyAmount::CanHold(9999999.99));
    EXPECT_FALSE(CCurrencyAmount::CanHold(10000000.0));
    EXPECT_FALSE(CCurrencyAmount::CanHold(-10000000.0));
}

TEST(CurrencyAmount, ComparesSignsThenMagnitudes)
{
    EXPECT_EQ(Amount(5).Compare(Amount(5)), 0);
    EXPECT_EQ(Amount(-5).Compare(Amount(1)), -1);
    EXPECT_EQ(Amount(1).Compare(Amount(-5)), 1);
    EXPECT_EQ(Amount(4.99).Compare(Amount(5)), -1);
    // Between two negative amounts the order of the magnitudes turns round: 4.99 is below 5, so
    // -4.99 is above -5.
    EXPECT_EQ(Amount(-4.99).Compare(Amount(-5)), 1);
    EXPECT_EQ(Amount(-6).Compare(Amount(-5)), -1);
    // 2.999 is held as 2 units and 100 hundredths: the same amount as 3.00.
    EXPECT_EQ(Amount(2.999).Compare(Amount(3)), 0);
    // The hundredths have to be carried before comparing: 2.999 counts as 300 hundredths against
    // 301.
    EXPECT_EQ(Amount(2.999).Compare(Amount(3.01)), -1);

    CCurrencyAmount total = Amount(1.10);
    total.Add(Amount(2.25));
    EXPECT_EQ(total.m_nValue, 3u | (35u << 24));
    // The second amount is taken from the first: 1 - 3.5 = -2.5, held as 2 units, 50 hundredths
    // and the sign bit.
    EXPECT_EQ(CCurrencyAmount::Difference(Amount(1), Amount(3.5)).m_nValue, 2u | (50u << 24) | 0x80000000u);
    EXPECT_EQ(CCurrencyAmount::Sum(Amount(-1), Amount(1)).m_nValue, 0u);
}

TEST(CurrencyAmount, SumsAndDifferencesAreSetAmountsEvenOfEmptyOnes)
{
    const CCurrencyAmount empty;
    CCurrencyAmount zero = Amount(0);
    zero.Add(Amount(0.004)); // rounds to nothing, yet is an amount of 0
    EXPECT_EQ(zero.m_nValue, 0u);
    EXPECT_TRUE(zero.m_bHasValue);

    // An empty amount counts as 0 in a sum, and adding to it makes it a set one.
    CCurrencyAmount total = empty;
    total.Add(Amount(5));
    // The literal is split after \xA3 because a hex escape takes in every hex digit that follows
    // it; "\xA35.00" would not begin with a pound sign.
    EXPECT_EQ(total.Format("SX.Y", "-SX.Y", kPounds), "\xA3"
                                                      "5.00");

    const CCurrencyAmount results[] = {
        CCurrencyAmount::Sum(empty, empty), CCurrencyAmount::Sum(empty, Amount(2)),
        CCurrencyAmount::Difference(empty, Amount(3.5)), CCurrencyAmount::Difference(empty, empty)};
    const char* const shown[] = {"0.00", "2.00", "-3.50", "0.00"};
    for (size_t i = 0; i < std::size(results); ++i) {
        EXPECT_TRUE(results[i].m_bHasValue) << i;
        // The text would be empty if the flag were missing, so this checks the flag's effect as
        // well as the value.
        EXPECT_EQ(results[i].Format("X.Y", "-X.Y", kPounds), shown[i]) << i;
    }
}

TEST(CurrencyAmount, ParsesTypedAmountsInThePositiveOrNegativeFormat)
{
    const struct
    {
        const char* text;
        const char* positive;
        const char* negative;
        const char* shown; // in "SX.Y" / "-SX.Y"; null: refused
    } cases[] = {
        {"12", "SX.Y", "-SX.Y",
         "\xA3"
         "12.00"},
        {"12.5", "SX.Y", "-SX.Y",
         "\xA3"
         "12.50"},
        {"12.345", "SX.Y", "-SX.Y",
         "\xA3"
         "12.34"},
        {"1,234.5", "SX.Y", "-SX.Y",
         "\xA3"
         "1,234.50"},
        {"\xA3 12 . 50", "SX.Y", "-SX.Y",
         "\xA3"
         "12.50"},
        {"-3", "SX.Y", "-SX.Y",
         "-\xA3"
         "3.00"},
        {"-", "SX.Y", "-SX.Y",
         "\xA3"
         "0.00"},
        {"12.50\xA3", "SX.Y", "-SX.Y", nullptr},
        {"12.5", "SX.Y#blue", "-SX.Y",
         "\xA3"
         "12.50"},
        {"(12.50)", "SX.Y", "(X.YS)", nullptr},
        {"(12.50\xA3)", "SX.Y", "(X.YS)",
         "-\xA3"
         "12.50"},
        {"1,2,3", "X", "-X",
         "\xA3"
         "123.00"},
        {"abc", "SX.Y", "-SX.Y", nullptr},
        {"9,999,999.99", "SX.Y", "-SX.Y",
         "\xA3"
         "9,999,999.99"},
        {"12", "", "",
         "\xA3"
         "12.00"}, // the regional formats
    };
    for (const auto& c : cases) {
        // Starting from 77 shows that a refused text leaves the old amount and its flag alone.
        CCurrencyAmount amount = Amount(77);
        const BOOL ok = amount.Parse(c.text, c.positive, c.negative, kPounds);
        EXPECT_EQ(ok, c.shown != nullptr) << c.text;
        EXPECT_TRUE(amount.m_bHasValue) << c.text;
        EXPECT_EQ(amount.Format("SX.Y", "-SX.Y", kPounds), c.shown ? c.shown
                                                                   : "\xA3"
                                                                     "77.00")
            << c.text;
    }

    // Blank text is not an error: Parse succeeds and makes the amount empty, where a refusal would
    // have kept 77.
    CCurrencyAmount amount = Amount(77);
    EXPECT_TRUE(amount.Parse("  ", "SX.Y", "-SX.Y", kPounds));
    EXPECT_FALSE(amount.m_bHasValue);
    EXPECT_EQ(amount.Format("SX.Y", "-SX.Y", kPounds), "");
}

// Amounts the stored word cannot hold used to be stored as 9,999,999 without a word; they are
// refused, and no typed number of any length wraps around to a small amount.
TEST(CurrencyAmount, RefusesAmountsTheStoredFormCannotHold)
{
    // 4294967297 is 2^32 + 1 and would become 1 in 32 bits; the number of twenty nines does not
    // fit even in 64 bits.
    for (const char* text :
         {"10000000", "10,000,000.00", "-12345678", "99999999999999999999", "4294967297"}) {
        CCurrencyAmount amount = Amount(5);
        CString error;
        EXPECT_FALSE(amount.Parse(text, "SX.Y", "-SX.Y", kPounds, &error)) << text;
        EXPECT_EQ(amount.m_nValue, Amount(5).m_nValue) << text;
        EXPECT_EQ(error, "The amount is too large. The largest amount that can be held is 9,999,999.99.")
            << text;
    }
    // Text that is no amount is refused without a message. Only an amount that is too large fills
    // in the error, so a caller needs its own words for this case.
    CCurrencyAmount amount;
    CString error;
    EXPECT_FALSE(amount.Parse("abc", "SX.Y", "-SX.Y", kPounds, &error));
    EXPECT_EQ(error, "");
}

// The brackets or minus come from the format; no sign is added to them. With y, whole amounts lose
// the decimal mark too: 5 in "X.y" is "5", while 5.10 is "5.10". A format without the mark runs
// the digits together, so 5.10 in "Xy" is "510".
TEST(CurrencyAmount, FormatsWithGroupingAndOptionalHundredths)
{
    const struct
    {
        double x;
        const char* format;
        const char* text;
    } cases[] = {
        {1234567.89, "SX.Y",
         "\xA3"
         "1,234,567.89"},
        {123456, "SX.y",
         "\xA3"
         "123,456"},
        {-12.5, "(X.YS)", "(12.50\xA3)"},
        {0.05, "X.Y", "0.05"},
        {100, "X", "100"},
        {1000, "X", "1,000"},
        {5, "X.y", "5"},
        {5.10, "X.y", "5.10"},
        {5, "Xy", "5"},
        {5.10, "Xy", "510"},
        {12, "S X.Y#red", "\xA3 12.00"},
        // 100 hundredths show as the next whole unit, never with three decimals.
        {2.999, "X.Y", "3.00"},
        {9999999.999, "X.Y", "10,000,000.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Shown(c.x, c.format), c.text) << c.format << " " << c.x;

    CCurrencySettings wide = kPounds;
    wide.m_nGroupDigits = 4;
    wide.m_strGroup = "'";
    wide.m_strDecimal = ",";
    // The value is 1234567.895, whose fraction rounds to 90 hundredths. Groups of four are counted
    // from the right: 123'4567.
    EXPECT_EQ(Amount(123456789.5 / 100).Format("X.Y", "X.Y", wide), "123'4567,90");
    wide.m_nGroupDigits = 1; // counts below 2 do not group
    EXPECT_EQ(Amount(1234).Format("X", "X", wide), "1234");

    // The amount is positive, so the null format is the one chosen, and it gives an empty text.
    EXPECT_EQ(Amount(5).Format(nullptr, "-X", kPounds), "");
    CCurrencyAmount none = Amount(5);
    none.m_bHasValue = FALSE;
    EXPECT_EQ(none.Format("X.Y", "-X.Y", kPounds), "");
}

TEST(CurrencyAmount, StoresVersionPresenceAndThePackedWord)
{
    CCurrencyAmount amount = Amount(-12.5);
    // -12.50: 12 units, 50 hundredths, the sign bit.
    EXPECT_EQ(Stored([&](CArchive& ar) { amount.Serialize(ar); }), "0001"
                                                                   "0c0000b2");
    // An empty amount stores the version and presence bytes and no packed word after them.
    CCurrencyAmount none;
    EXPECT_EQ(Stored([&](CArchive& ar) { none.Serialize(ar); }), "0000");

    CCurrencyAmount loaded;
    Loaded("00010c0000b2", [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_TRUE(loaded.m_bHasValue);
    EXPECT_EQ(loaded.m_nValue, amount.m_nValue);
    // Loads into the object that still holds -12.50, so the flag has to be cleared by the load.
    Loaded("0000", [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_FALSE(loaded.m_bHasValue);

    // The first byte is the version and the second the presence. Version 1 is refused with
    // sub-code 0, presence 2 with sub-code 1.
    for (const auto& [hex, subCode] : {std::pair{"0100", 0}, std::pair{"0002", 1}}) {
        try {
            Loaded(hex, [&](CArchive& ar) { loaded.Serialize(ar); });
            ADD_FAILURE() << hex;
        } catch (CFileFormatException& e) {
            EXPECT_EQ(e.m_nMessageId, IDS_FILE_CURRENCY_EXPECTED);
            EXPECT_EQ(e.m_nSubCode, subCode);
        }
    }
}

TEST(CurrencyFormats, ListsTheStandardFormatsInChoiceOrder)
{
    InitCurrencyFormatLists();
    // The second call must not add the formats again; the counts below would double.
    InitCurrencyFormatLists();
    const CStringArray& positive = GetPositiveCurrencyFormats();
    const CStringArray& negative = GetNegativeCurrencyFormats();
    ASSERT_EQ(positive.GetSize(), 24);
    // The positions checked below are the edges of four blocks: 33 formats with the currency sign,
    // 33 of them in red, 9 without the sign and 9 of those in red, 84 together.
    ASSERT_EQ(negative.GetSize(), 84);
    EXPECT_EQ(positive[0], "SX.Y");
    EXPECT_EQ(positive[12], "X.YS#blue");
    EXPECT_EQ(positive[23], "SX#blue");
    EXPECT_EQ(negative[0], "-SX.Y");
    EXPECT_EQ(negative[32], "(SX)");
    EXPECT_EQ(negative[33], "-SX.Y#red");
    EXPECT_EQ(negative[65], "(SX)#red");
    EXPECT_EQ(negative[66], "-X.Y");
    EXPECT_EQ(negative[74], "(X)");
    EXPECT_EQ(negative[75], "-X.Y#red");
    EXPECT_EQ(negative[83], "(X)#red");

    // Every standard format reads back what it shows.
    for (const CStringArray* list : {&positive, &negative}) {
        for (const CString& format : *list) {
            for (double x : {0.0, 7.0, 1234.5, 98765.43}) {
                // 0 keeps its sign because no negative zero is held. It still appears in the
                // negative format, which is passed for both signs.
                const double signedX = list == &negative && x != 0 ? -x : x;
                const CString text = Amount(signedX).Format(format, format, kPounds);
                CCurrencyAmount read;
                // Parse gets a format of the opposite sign as well, so it has to tell from the
                // text which of the two applies.
                const CString& other = list == &negative ? positive[0] : negative[0];
                const BOOL ok = list == &negative ? read.Parse(text, other, format, kPounds)
                                                  : read.Parse(text, format, other, kPounds);
                ASSERT_TRUE(ok) << format.GetString() << " " << text.GetString();
                // Without Y or y the hundredths are not in the text: 1234.5 shows as 1234 units
                // and reads back as 1234.
                const bool cents = format.Find('Y') >= 0 || format.Find('y') >= 0;
                EXPECT_DOUBLE_EQ(read.ToDouble(), cents ? signedX : double(long(signedX)))
                    << format.GetString() << " " << text.GetString();
            }
        }
    }
}

TEST(CurrencyFormats, DisplayTextAndListColour)
{
    // Only the S is replaced by the currency sign; X, Y and the colour name stay as they are.
    EXPECT_EQ(FormatDisplayText("SX.Y#red", kPounds), "\xA3X.Y#red");
    // A COLORREF keeps red in its lowest byte and blue in the third.
    EXPECT_EQ(GetCurrencyFormatColour("SX.Y#red"), 0x000000FFu);
    EXPECT_EQ(GetCurrencyFormatColour("SX.Y#blue"), 0x00FF0000u);
    EXPECT_EQ(GetCurrencyFormatColour("X#green"), 0x00009300u);
    // Colour names are matched with their case. An unknown, empty or absent name gives a value
    // with the top byte set, which RGB() does not produce.
    EXPECT_EQ(GetCurrencyFormatColour("X#Red"), 0xFF000000u);
    EXPECT_EQ(GetCurrencyFormatColour("X#"), 0xFF000000u);
    EXPECT_EQ(GetCurrencyFormatColour("SX.Y"), 0xFF000000u);
}

} // namespace
