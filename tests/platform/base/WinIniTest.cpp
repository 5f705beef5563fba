/*
 * Checks what ReadWinIniValue gives for the section "intl" under a chosen locale. Each test names
 * a locale with SetWinIniLocaleForTests, then reads keys through the fixture's Value. Language and
 * country are expected from the locale's name alone, while the currency and number symbols need
 * that locale installed. Values a test sets itself take precedence over the locale.
 */
#include "platform/base/WinIni.h"
#include "tests/support/NeededTools.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale.h>
#include <string>

namespace {

class WinIni : public ::testing::Test
{
protected:
    // The chosen locale and the set values outlast a test's body, so they are reset before the
    // next one.
    void TearDown() override { ResetWinIniForTests(); }

    static std::string Value(LPCTSTR key)
    {
        // A read that finds nothing must leave the string alone, so this word marks a missing key
        // and differs from an empty value.
        CString value("absent");
        ReadWinIniValue("intl", key, value);
        return value.Str();
    }
};

TEST_F(WinIni, LanguageAndCountryComeFromTheLocaleName)
{
    // A name without a country, such as "en", gives neither value; an encoding or modifier after
    // the country changes nothing.
    const struct
    {
        const char* m_pszLocale;
        const char* m_pszLanguage;
        const char* m_pszCountry;
    } cases[] = {
        {"en_GB.UTF-8", "ENG", "44"},   {"en_US.UTF-8", "ENU", "1"}, {"en_CA", "ENC", "2"},
        {"en_AU.UTF-8@x", "ENA", "61"}, {"en_IE", "ENI", "353"},     {"de_DE.UTF-8", "DED", "49"},
        {"fr_BE.UTF-8", "FRB", "32"},   {"C", "absent", "absent"},   {"C.UTF-8", "absent", "absent"},
        {"POSIX", "absent", "absent"},  {"en", "absent", "absent"},  {"", "absent", "absent"},
    };
    for (const auto& c : cases) {
        SetWinIniLocaleForTests(c.m_pszLocale);
        EXPECT_EQ(c.m_pszLanguage, Value("sLanguage")) << c.m_pszLocale;
        EXPECT_EQ(c.m_pszCountry, Value("iCountry")) << c.m_pszLocale;
    }
}

TEST_F(WinIni, TheCLocaleGivesNoCurrencyOrNumberSymbols)
{
    SetWinIniLocaleForTests("C");
    for (LPCTSTR key : {"sCurrency", "sDecimal", "sThousand", "iCurrency", "iNegCurr"})
        EXPECT_EQ("absent", Value(key)) << key;
}

bool Installed(const char* name)
{
    // newlocale returns null for a name the system lacks, and freelocale must not be given null.
    locale_t locale = newlocale(LC_ALL_MASK, name, locale_t(nullptr));
    if (locale) freelocale(locale);
    return locale != nullptr;
}

TEST_F(WinIni, CurrencyAndNumberSymbolsFollowTheInstalledLocale)
{
    if (!Installed("en_GB.UTF-8") || !Installed("fr_FR.UTF-8"))
        SKIP_OR_FAIL_IN_CI("the locales en_GB.UTF-8 and fr_FR.UTF-8 are not installed");
    SetWinIniLocaleForTests("en_GB.UTF-8");
    EXPECT_EQ("\xA3", Value("sCurrency"));
    EXPECT_EQ(".", Value("sDecimal"));
    EXPECT_EQ(",", Value("sThousand"));
    EXPECT_EQ("0", Value("iCurrency")); // symbol first, no space
    EXPECT_EQ("1", Value("iNegCurr"));  // minus first
    SetWinIniLocaleForTests("fr_FR.UTF-8");
    EXPECT_EQ("\x80", Value("sCurrency"));
    EXPECT_EQ(",", Value("sDecimal"));
    EXPECT_EQ("\xA0", Value("sThousand")); // the narrow no-break space has no code of its own
    EXPECT_EQ("3", Value("iCurrency"));    // symbol last, after a space
    EXPECT_EQ("8", Value("iNegCurr"));     // minus first, symbol last after a space
}

TEST_F(WinIni, TestValuesOverrideTheLocale)
{
    SetWinIniLocaleForTests("en_US.UTF-8");
    SetWinIniValueForTests("intl", "iCountry", "44");
    // Null takes the key away, though en_US alone would give "ENU".
    SetWinIniValueForTests("intl", "sLanguage", nullptr);
    EXPECT_EQ("44", Value("iCountry"));
    EXPECT_EQ("absent", Value("sLanguage"));
    CString device("absent");
    EXPECT_FALSE(ReadWinIniValue("windows", "device", device));
    EXPECT_EQ("absent", device);
}

} // namespace
