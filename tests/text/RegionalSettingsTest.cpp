/*
 * Checks how language, country and currency answers follow from the values of the "intl" section,
 * and what applies when they are absent. Set stores a value there; the first question reads it and
 * the answer is then kept. A test that wants fresh answers therefore resets, sets its values and
 * only then asks. The country name takes one more step, from the country code to a key in the term
 * table.
 */
#include "text/RegionalSettings.h"

#include "platform/base/WinIni.h"
#include "text/TermTable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every test starts from a machine without regional settings: the C locale, nothing read yet.
class RegionalSettings : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Stored values and kept answers are separate layers. Clearing only the values would let
        // an answer from an earlier test come back.
        ResetWinIniForTests();
        SetWinIniLocaleForTests("C");
        ResetRegionalSettingsForTests();
        // The tests add country terms to the shared table, so a copy is taken here and written
        // back in TearDown.
        m_savedTerms = GetTermTable();
    }
    void TearDown() override
    {
        ResetWinIniForTests();
        ResetRegionalSettingsForTests();
        GetTermTable() = m_savedTerms;
    }
    static void Set(LPCTSTR key, LPCTSTR value) { SetWinIniValueForTests("intl", key, value); }

    CNamedStringMap m_savedTerms;
};

TEST_F(RegionalSettings, WithoutSettingsTheUserIsBritish)
{
    EXPECT_TRUE(IsBritishEnglishLanguage());
    EXPECT_FALSE(IsNorthAmericanEnglishLanguage());
    EXPECT_TRUE(IsCountryUnitedKingdom());
    EXPECT_TRUE(IsCountryEuropean());
    EXPECT_FALSE(IsCountryUnitedStatesOrCanada());
    // 0xA3 is the pound sign in the Windows-1252 code page.
    EXPECT_EQ("\xA3", GetCurrencySymbol());
    EXPECT_EQ(".", GetDecimalSymbol());
    EXPECT_EQ(",", GetThousandSymbol());
    EXPECT_EQ(3, GetCurrencyGroupDigits());
    EXPECT_EQ("SX.Y", GetPositiveCurrencyFormat());
    EXPECT_EQ("(SX.Y)", GetNegativeCurrencyFormat());
}

TEST_F(RegionalSettings, AmericanEnglishWithoutACountryCountsAsTheUnitedStates)
{
    // "enu" is the Windows abbreviation for American English. No country is set, so the country
    // answers below have to come from the language.
    Set("sLanguage", "enu");
    EXPECT_TRUE(IsNorthAmericanEnglishLanguage());
    EXPECT_FALSE(IsBritishEnglishLanguage());
    EXPECT_TRUE(IsCountryUnitedStatesOrCanada());
    EXPECT_FALSE(IsCountryUnitedKingdom());
    EXPECT_FALSE(IsCountryEuropean());
}

TEST_F(RegionalSettings, CountriesByTheirCodes)
{
    // The name and the yes/no answers can differ. 421 counts as European and 999 does not, yet
    // both take their name from the United Kingdom term, and neither counts as the United Kingdom.
    const struct
    {
        const char* m_pszCode;
        BOOL m_bUnitedKingdom, m_bNorthAmerica, m_bEuropean;
        const char* m_pszTerm;
    } cases[] = {
        {"44", TRUE, FALSE, TRUE, "Country_UnitedKingdom"},
        {"2", FALSE, TRUE, FALSE, "Country_Canada"},
        {"421", FALSE, FALSE, TRUE, "Country_UnitedKingdom"},
        {"49", FALSE, FALSE, TRUE, "Country_Germany"},
        {"972", FALSE, FALSE, FALSE, "Country_Israel"},
        {"999", FALSE, FALSE, FALSE, "Country_UnitedKingdom"},
    };
    for (const auto& c : cases) {
        // Without this the answers kept for the previous row would be returned again.
        ResetRegionalSettingsForTests();
        Set("iCountry", c.m_pszCode);
        // The text contains its own key, so a lookup under the wrong key shows up in the
        // comparison.
        AddTerm(c.m_pszTerm, (std::string("name of ") + c.m_pszTerm).c_str(), 0);
        EXPECT_EQ(c.m_bUnitedKingdom, IsCountryUnitedKingdom()) << c.m_pszCode;
        EXPECT_EQ(c.m_bNorthAmerica, IsCountryUnitedStatesOrCanada()) << c.m_pszCode;
        EXPECT_EQ(c.m_bEuropean, IsCountryEuropean()) << c.m_pszCode;
        EXPECT_EQ(std::string("name of ") + c.m_pszTerm, LocalCountryName().Str()) << c.m_pszCode;
    }
}

TEST_F(RegionalSettings, AnswersAreReadOnceAndKept)
{
    Set("iCountry", "33");
    AddTerm("Country_France", "France", 0);
    EXPECT_EQ("France", LocalCountryName());
    EXPECT_FALSE(IsCountryUnitedKingdom());
    // The name and the country answer have been asked for above, so neither the new term nor the
    // new code may change them.
    AddTerm("Country_France", "Frankreich", 0);
    Set("iCountry", "44");
    // The symbol has not been asked for yet, so "$" is still picked up and only the later "\x80"
    // is ignored. One question does not fix the answers to the others.
    Set("sCurrency", "$");
    EXPECT_EQ("$", GetCurrencySymbol());
    Set("sCurrency", "\x80");
    EXPECT_EQ("France", LocalCountryName());
    EXPECT_FALSE(IsCountryUnitedKingdom());
    EXPECT_EQ("$", GetCurrencySymbol());
}

TEST_F(RegionalSettings, CurrencyPatterns)
{
    // The index is the value of the setting. The last entry, 4 here and 11 in the negative table,
    // gives the same pattern as an absent setting.
    const char* const positive[] = {"SX.Y", "X.YS", "S X.Y", "X.Y", "SX.Y"};
    for (int value = 0; value < 5; ++value) {
        ResetRegionalSettingsForTests();
        Set("iCurrency", std::to_string(value).c_str());
        EXPECT_EQ(positive[value], GetPositiveCurrencyFormat()) << value;
    }
    const char* const negative[] = {"(SX.Y)", "-SX.Y", "S-X.Y",  "SX.Y-",  "(X.YS)", "-X.YS",
                                    "X.Y-S",  "X.YS-", "-X.Y S", "-S X.Y", "S X.Y-", "(SX.Y)"};
    for (int value = 0; value < 12; ++value) {
        ResetRegionalSettingsForTests();
        Set("iNegCurr", std::to_string(value).c_str());
        EXPECT_EQ(negative[value], GetNegativeCurrencyFormat()) << value;
    }
}

TEST_F(RegionalSettings, TextsKeepAtMost127Characters)
{
    // Longer text is cut rather than refused; 127 characters and the ending zero make 128 bytes.
    Set("sCurrency", std::string(200, 'x').c_str());
    EXPECT_EQ(127, GetCurrencySymbol().GetLength());
}

} // namespace
