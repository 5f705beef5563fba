/*
 * Checks the texts a currency value produces and accepts: formatted output with options, list text
 * and colour, the canonical form, and parsing. The display formats and the currency symbol are
 * global preferences, so tests that change them save the old values first and put them back at the
 * end. The canonical form does not follow those preferences.
 */
#include "store/schema/CurrencyField.h"

#include "persist/ObjectOwnerArray.h"
#include "persist/PreferenceValues.h"
#include "store/schema/RecordSchema.h"

#include <gtest/gtest.h>

namespace {

CCurrencyFieldType TextAmount(double units, BOOL set = TRUE)
{
    CCurrencyAmount amount;
    amount.FromDouble(units);
    amount.m_bHasValue = set;
    CCurrencyFieldType value;
    value.m_nFieldId = 388;
    value.SetPair(amount);
    return value;
}

// Collects the options into the string array that GetOutputText expects. Mode 1 is export, and the
// tests use 0 for other output.
CString AmountOutput(const CCurrencyFieldType& value, std::initializer_list<const char*> options, int mode)
{
    CRecordSchema schema;
    CStringArray list;
    for (const char* option : options)
        list.Add(option);
    CString text;
    value.GetOutputText(text, schema, 0, list, mode);
    return text;
}

TEST(CurrencyFieldTexts, OutputOptionsApplyOutsideExportOnly)
{
    const CCurrencyFieldType positive = TextAmount(12.5);
    const CCurrencyFieldType negative = TextAmount(-3);
    // Option names are matched without regard to case, and the sign of the amount picks the
    // option. A format without Y drops the fraction, so -3 under -X gives "-3".
    EXPECT_STREQ(AmountOutput(positive, {"POSFMT=X.Y!", "negfmt=-X"}, 0), "12.50!");
    EXPECT_STREQ(AmountOutput(negative, {"POSFMT=X.Y!", "NegFmt=-X"}, 0), "-3");
    // When an option is repeated, the last one counts.
    EXPECT_STREQ(AmountOutput(positive, {"posfmt=X", "posfmt=X.Y"}, 0), "12.50");
    EXPECT_STREQ(AmountOutput(positive, {"posfmt=X.Y!"}, 1),
                 positive.m_amount.Format(PositiveExportCurrencyFormat, NegativeExportCurrencyFormat,
                                          PreferredCurrencySettings()));
    // Six characters or fewer, or another prefix, change nothing.
    EXPECT_STREQ(AmountOutput(positive, {"posfmt", "posfm=X"}, 0), AmountOutput(positive, {}, 0));
}

TEST(CurrencyFieldTexts, ShownTextsTakeTheCurrencyPreferences)
{
    // The checks below are EXPECTs, which let the test go on after a failure, so the restoring
    // lines at the end are still reached.
    const CString savedSymbol = CurrencySymbol, savedFormat = PositiveListCurrencyFormat;
    CurrencySymbol = "EUR ";
    PositiveListCurrencyFormat = "SX.Y";
    CString text;
    TextAmount(2.5).GetText(text, CRecordSchema());
    EXPECT_STREQ(text, "EUR 2.50");
    TextAmount(2.5).GetCanonicalText(text);
    EXPECT_STREQ(text, "2.50") << "the canonical form knows no symbols";
    CurrencySymbol = savedSymbol;
    PositiveListCurrencyFormat = savedFormat;
}

TEST(CurrencyFieldTexts, CanonicalInterchangeAndListColours)
{
    CString text, extra;
    TextAmount(-34.05).GetCanonicalText(text);
    EXPECT_STREQ(text, "-34.05");
    TextAmount(0, FALSE).GetCanonicalText(text);
    EXPECT_STREQ(text, "");
    TextAmount(1).GetInterchangeType(text, extra);
    EXPECT_STREQ(text, "currency");
    EXPECT_STREQ(extra, "format='%a.%b'");

    const CString savedPositive = PositiveListCurrencyFormat, savedNegative = NegativeListCurrencyFormat;
    PositiveListCurrencyFormat = "SX.Y#blue";
    NegativeListCurrencyFormat = "-SX.Y#red";
    // The word after # names the colour. A COLORREF keeps red in its lowest byte, so blue is
    // 0xFF0000 and red is 0x0000FF.
    EXPECT_EQ(TextAmount(1).GetListColour(), COLORREF(0xFF0000));
    EXPECT_EQ(TextAmount(-1).GetListColour(), COLORREF(0x0000FF));
    PositiveListCurrencyFormat = "SX.Y#green";
    EXPECT_EQ(TextAmount(1).GetListColour(), COLORREF(0x009300));
    PositiveListCurrencyFormat = "SX.Y";
    // A format without a colour gives 0xFF000000, the value of CLR_DEFAULT.
    EXPECT_EQ(TextAmount(1).GetListColour(), COLORREF(0xFF000000));
    PositiveListCurrencyFormat = savedPositive;
    NegativeListCurrencyFormat = savedNegative;
}

TEST(CurrencyFieldTexts, ImportGivesOneValueOrNone)
{
    CRecordSchema schema;
    CObjectOwnerArray values;
    const CCurrencyFieldType prototype = TextAmount(0, FALSE);
    // An empty text is valid input and yields one value, marked as empty.
    ASSERT_EQ(prototype.ParseText(schema, "", nullptr, values), 1);
    EXPECT_TRUE(static_cast<CFieldType*>(values[0])->m_bEmpty);
    EXPECT_EQ(prototype.ParseText(schema, "not money", nullptr, values), 0);
    // The array still held the value from the call before, so a size of 0 shows that a failed
    // parse clears it.
    EXPECT_EQ(values.GetSize(), 0);
}

} // namespace
