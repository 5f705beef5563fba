#include "store/namedlists/DataFormat.h"

#include "persist/CommaText.h"
#include "platform/base/WinIni.h"
#include "text/RegionalSettings.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

CString FormatText(std::initializer_list<const char*> entries)
{
    CStringArray list;
    for (const char* entry : entries)
        list.Add(entry);
    return EncodeStringList(list);
}

CDataFormat Format(LPCTSTR definition, LPCTSTR example = "")
{
    CDataFormat format;
    format.m_strDefinition = definition;
    format.m_strExample = example;
    return format;
}

TEST(DataFormat, ItemTextsRoundTripAndOddOnesAreRefused)
{
    CDataFormat format = Format("Area/#/1", "12\n34");
    format.m_nIsDefault = 1;
    EXPECT_EQ(format.ToText(), FormatText({"b", "Area/#/1", "1", "12\n34"}));
    CDataFormat read;
    ASSERT_TRUE(read.FromText(format.ToText()));
    EXPECT_TRUE(read.IsEqual(&format));
    EXPECT_EQ(read.m_nPictureKind, 85);

    ASSERT_TRUE(read.FromText(FormatText({"a", "Num-*", "y"})));
    EXPECT_EQ(read.m_strDefinition, "Num-*");
    EXPECT_EQ(read.m_nIsDefault, 1);
    EXPECT_EQ(read.m_strExample, "");
    for (const CString& refused :
         {FormatText({"a", "Num-*", "1", "x", "y"}), FormatText({"b", "Num-*", "1"}),
          FormatText({"c", "Num-*", "1", "x"}), FormatText({"b", "Num-*", "yes", "x"}),
          FormatText({"b", "Num-*", "q", "x"})})
        EXPECT_FALSE(read.FromText(refused)) << refused.GetString();
}

TEST(DataFormat, DescriptionShowsTheExampleIndented)
{
    EXPECT_EQ(Format("A-*", "one\ntwo").GetDescription(), "A-*\n\nExample:\n  one\n  two\n");
    EXPECT_EQ(Format("").GetDescription(), " ");
}

TEST(DataFormat, ElementsAreExtractedByRequest)
{
    const CDataFormat usa4 =
        Format("Street1-*-1\nStreet2-*-1\nTownOrCity-*-1,StateOrRegion-*-1\nZipOrPostcode-*-0");
    const char* address = "Apt. 5\n123 Main Street\nBloggsville, CA\n12345";
    EXPECT_EQ(usa4.ExtractElements(address, "Street*", ", "), "Apt. 5, 123 Main Street");
    EXPECT_EQ(usa4.ExtractElements(address, "!Street*", ", "), "Bloggsville, CA, 12345");
    EXPECT_EQ(usa4.ExtractElements(address, "TownOrCity", ", "), "Bloggsville");
    EXPECT_EQ(usa4.ExtractElements(address, "Street*", nullptr), "Apt. 5, 123 Main Street");
    EXPECT_EQ(usa4.ExtractElements(address, "Street*", "\r\n"), "Apt. 5\r\n123 Main Street");
    // A street line ending in a comma does not double it.
    EXPECT_EQ(usa4.ExtractElements("Apt. 5,\n123 Main Street\nB, CA\n1", "Street*", ", "),
              "Apt. 5, 123 Main Street");
    EXPECT_EQ(usa4.ExtractElements(address, "Country", ", "), "");
    EXPECT_EQ(usa4.ExtractElements("", "Street*", ", "), "");
    EXPECT_EQ(usa4.ExtractElements(address, " ! ", ", "), "");
    EXPECT_EQ(Format("Bad").ExtractElements(address, "Street*", ", "), "");
}

TEST(DataFormat, CheckSaysWhyATextDoesNotFit)
{
    EXPECT_EQ(Format("").Check("anything"), "");
    EXPECT_EQ(Format("Area/#/1-Num/*/1").Check(""), "");
    EXPECT_EQ(Format("Area/#/1-Num/*/1").Check("123-4567"), "");
    EXPECT_EQ(Format("Area/#/1-Num/*/1").Check("1234567"),
              "unable to match element 'Num' against the supplied data");
    EXPECT_EQ(Format("Area").Check("1"),
              "error in format: 'there is a missing separator after the element name 'Area''");
}

TEST(DataFormatKind, BuiltInFormatsAreCreatedOnceAndTheCountryChoosesTheDefaults)
{
    const struct
    {
        const char* country;
        const char* address;
        const char* phone;
    } cases[] = {{"1", "USA-3line", "Area-Exchg-Num"},
                 {"44", "UK-3line", "Area Num"},
                 {"49", "International-4line", "Country Area-Num"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.country);
        ResetWinIniForTests();
        SetWinIniValueForTests("intl", "iCountry", c.country);
        ResetRegionalSettingsForTests();
        CDataFormatKind addresses(kAddressFormats), phones(kPhoneFormats);
        addresses.AddDefaults(0);
        phones.AddDefaults(0);
        EXPECT_EQ(addresses.GetCount(), 11);
        EXPECT_EQ(phones.GetCount(), 9);
        EXPECT_EQ(GetDefaultFormatName(addresses), c.address);
        EXPECT_EQ(GetDefaultFormatName(phones), c.phone);
    }
    ResetWinIniForTests();
    ResetRegionalSettingsForTests();

    CDataFormatKind phones(kPhoneFormats);
    // A readable built-in format is kept as the user left it; an unreadable one is made again.
    phones.SetItem("Area-Num", FormatText({"b", "Mine-*", "0", ""}), 85);
    phones.SetItem("Area Num", "garbage", 85);
    phones.AddDefaults(0);
    CDataFormat format;
    CString text;
    ASSERT_TRUE(phones.m_items.Lookup("Area-Num", text));
    ASSERT_TRUE(format.FromText(text));
    EXPECT_EQ(format.m_strDefinition, "Mine-*");
    ASSERT_TRUE(phones.m_items.Lookup("Area Num", text));
    ASSERT_TRUE(format.FromText(text));
    EXPECT_EQ(format.m_strDefinition, "Area/#/1 Num/*/1");
    ASSERT_TRUE(phones.m_items.Lookup("Not Used", text));
    ASSERT_TRUE(format.FromText(text));
    EXPECT_EQ(format.Check("whatever"), "");

    CDataFormatKind pedigrees(kTextPedigreeFormats);
    CStringArray fixed;
    pedigrees.GetFixedNames(fixed);
    ASSERT_EQ(fixed.GetSize(), 1);
    EXPECT_EQ(fixed[0], "Not Used");
    phones.GetInternalNames(fixed);
    EXPECT_EQ(fixed.GetSize(), 9);

    CDataFormatKind none(kAddressFormats);
    none.SetItem("Mine", Format("A-*").ToText(), 85);
    EXPECT_EQ(GetDefaultFormatName(none), "Not Used");
}

} // namespace

TEST(DataFormatKind, TheSixLineInternationalAddressReadsTheVillageBeforeTheTown)
{
    CDataFormatKind addresses(kAddressFormats);
    addresses.AddDefaults(0);
    CString text;
    CDataFormat format;
    ASSERT_TRUE(addresses.m_items.Lookup("International-6line", text));
    ASSERT_TRUE(format.FromText(text));
    const char* address = "Apt. 124\n123 Main Street\nMyvillage\nMytown\nMyregion, PC\nChile";
    EXPECT_EQ(format.ExtractElements(address, "Street3", ""), "Myvillage");
    EXPECT_EQ(format.ExtractElements(address, "TownOrCity", ""), "Mytown");
    EXPECT_EQ(format.Check(format.m_strExample), "");

    // A database that keeps the old order keeps it: stored formats that read are left alone.
    CDataFormat old = format;
    old.m_strDefinition.Replace("Street3-*-1\nTownOrCity-*-1", "TownOrCity-*-1\nStreet3-*-1");
    CDataFormatKind stored(kAddressFormats);
    stored.SetItem("International-6line", old.ToText(), CDataFormat::kDataFormatPicture);
    stored.AddDefaults(0);
    ASSERT_TRUE(stored.m_items.Lookup("International-6line", text));
    EXPECT_EQ(text, old.ToText());
}
