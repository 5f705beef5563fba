// The XML interchange file's values by type, the types of fields that name none, and the options' stored
// text.

#include "interchange/import/xml/XmlImportOptions.h"
#include "interchange/import/xml/XmlValue.h"

#include "persist/CommaText.h"

#include <gtest/gtest.h>

namespace {

TEST(XmlValue, DatesAreEightDigitsOfARealDay)
{
    const CXmlValue date = ConvertXmlValue("20240229", "DaTe", "");
    ASSERT_TRUE(date.m_bHasDate);
    EXPECT_EQ(2024, date.m_date.m_nYear);
    EXPECT_EQ(2, date.m_date.m_nMonth);
    EXPECT_EQ(29, date.m_date.m_nDay);
    EXPECT_FALSE(date.m_bHasText);
    // A month without its day, as a partial date is written.
    EXPECT_TRUE(ConvertXmlValue("20240300", "date", "").m_bHasDate);
    for (const char* bad : {"2024-02-29", "20240230", "00000000", "", "2024022", "abcdefgh"})
        EXPECT_FALSE(ConvertXmlValue(bad, "date", "").m_bHasDate) << bad;
}

TEST(XmlValue, FlagsAreOneLetterOfYesOrNo)
{
    struct
    {
        const char* text;
        BOOL converted;
        int flag;
    } cases[] = {{"Y", TRUE, 1}, {"t", TRUE, 1},   {"1", TRUE, 1},  {"N", TRUE, 0}, {"0", TRUE, 0},
                 {"f", TRUE, 0}, {" 1", FALSE, 0}, {"i", FALSE, 0}, {"", FALSE, 0}, {"yes", FALSE, 0}};
    for (const auto& c : cases) {
        const CXmlValue value = ConvertXmlValue(c.text, "bool", "");
        EXPECT_EQ(c.converted, value.m_bHasFlag) << c.text;
        if (c.converted) EXPECT_EQ(c.flag, value.m_nFlag) << c.text;
    }
}

TEST(XmlValue, WholeNumbersWithinNineDigits)
{
    EXPECT_EQ(999999999, ConvertXmlValue("999999999", "int", "").m_nNumber);
    EXPECT_EQ(-999999999, ConvertXmlValue(" -999999999 ", "INT", "").m_nNumber);
    for (const char* bad : {"1000000000", "-1000000000", "123456789012", "12x", "1.5"})
        EXPECT_FALSE(ConvertXmlValue(bad, "int", "").m_bHasNumber) << bad;
}

TEST(XmlValue, AmountsByTheirFormat)
{
    // The default format wants the dollar sign.
    EXPECT_FALSE(ConvertXmlValue("12.5", "currency", "").m_bHasAmount);
    const CXmlValue amount = ConvertXmlValue("12.5", "currency", "%a.%b");
    ASSERT_TRUE(amount.m_bHasAmount);
    EXPECT_EQ(12u, amount.m_amount.GetWholeUnits());
    EXPECT_EQ(50u, amount.m_amount.GetHundredths());
    const CXmlValue negative = ConvertXmlValue("-3.25", "currency", "%a.%b");
    ASSERT_TRUE(negative.m_bHasAmount);
    EXPECT_TRUE(negative.m_amount.IsNegative());
    // An older writer grouped the thousands.
    const CXmlValue grouped = ConvertXmlValue("1,234.50", "currency", "%a.%b");
    ASSERT_TRUE(grouped.m_bHasAmount);
    EXPECT_EQ(1234u, grouped.m_amount.GetWholeUnits());
    EXPECT_TRUE(ConvertXmlValue("$7.00", "currency", "").m_bHasAmount);
    EXPECT_FALSE(ConvertXmlValue("", "currency", "%a.%b").m_bHasAmount);
}

TEST(XmlValue, StringsAsTheyStandAndUnknownTypesConvertNothing)
{
    const CXmlValue text = ConvertXmlValue(" as is ", "String", "");
    EXPECT_TRUE(text.m_bHasText);
    EXPECT_EQ(CString(" as is "), text.m_strText);
    const CXmlValue unknown = ConvertXmlValue("1", "float", "");
    EXPECT_FALSE(unknown.m_bHasText || unknown.m_bHasDate || unknown.m_bHasAmount || unknown.m_bHasNumber ||
                 unknown.m_bHasFlag);
}

TEST(XmlValue, DefaultTypesByFid)
{
    struct
    {
        int fid;
        const char* type;
    } cases[] = {{11, "date"},  {19, "date"},     {20, "string"},   {-202, "date"},
                 {509, "date"}, {-221, "string"}, {-222, "bool"},   {-229, "bool"},
                 {21, "bool"},  {728, "bool"},    {31, "currency"}, {617, "currency"},
                 {41, "int"},   {49, "int"},      {50, "string"},   {500, "string"}};
    for (const auto& c : cases)
        EXPECT_EQ(CString(c.type), GetDefaultXmlType(c.fid)) << c.fid;
}

TEST(XmlImportOptions, StoredTextReadsBackAndAnyOtherShapeResets)
{
    CImportRUROOptions options;
    EXPECT_EQ(1, options.m_bImportContacts);
    EXPECT_EQ(0, options.m_bIncludeCountryInAddress);
    options.m_bImportContacts = 0;
    options.m_bIncludeCountryInAddress = 1;
    options.m_strDefaultCountry = "USA";
    options.m_bTagInserted = 1;
    CImportRUROOptions read;
    read.FromText(options.ToText());
    EXPECT_EQ(0, read.m_bImportContacts);
    EXPECT_EQ(1, read.m_bIncludeCountryInAddress);
    EXPECT_EQ(CString("USA"), read.m_strDefaultCountry);
    EXPECT_EQ(1, read.m_bTagInserted);

    CStringArray list;
    DecodeStringList(options.ToText(), list);
    list.RemoveAt(4);
    read.FromText(EncodeStringList(list));
    EXPECT_EQ(1, read.m_bImportContacts);
    EXPECT_EQ(0, read.m_bTagInserted);
}

} // namespace
