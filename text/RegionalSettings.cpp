/*
 * Answers questions about the user's locale from the initialisation file, each through its own
 * slot in one shared cache. A query hands Cached its slot and a reader, and the reader runs only
 * while the slot is empty. Country answers build on the language answer, since the default country
 * depends on it, so the first question about a country also fills the North American language
 * slot.
 */
#include "text/RegionalSettings.h"

#include "platform/base/WinIni.h"
#include "text/TermTable.h"

#include <optional>

namespace {

const int kLongestText = 127;

// An empty slot means not yet asked, which keeps a cached FALSE or empty text distinct from no
// answer.
struct CRegionalCache
{
    std::optional<BOOL> m_britishEnglish;
    std::optional<BOOL> m_northAmericanEnglish;
    std::optional<BOOL> m_unitedKingdom;
    std::optional<BOOL> m_unitedStatesOrCanada;
    std::optional<BOOL> m_european;
    std::optional<CString> m_countryName;
    std::optional<CString> m_currencySymbol;
    std::optional<CString> m_decimalSymbol;
    std::optional<CString> m_thousandSymbol;
    std::optional<CString> m_positiveFormat;
    std::optional<CString> m_negativeFormat;
};

CRegionalCache& Cache()
{
    static CRegionalCache cache;
    return cache;
}

CString ReadText(LPCTSTR key, LPCTSTR defaultText)
{
    CString value(defaultText);
    ReadWinIniValue("intl", key, value);
    return value.Left(kLongestText);
}

// As the initialisation file's numbers read: the leading decimal digits, 0 when there are none.
int ReadNumber(LPCTSTR key, int defaultValue)
{
    CString text;
    // The default serves only when the read fails; a value without leading digits reads as 0.
    if (!ReadWinIniValue("intl", key, text)) return defaultValue;
    int value = 0;
    // The bound is tested before another digit is taken, so at most nine significant digits are
    // kept and the int cannot overflow: "12345678901" reads as 123456789.
    for (int i = 0; i < text.GetLength() && text[i] >= '0' && text[i] <= '9' && value < 100000000; ++i)
        value = value * 10 + (text[i] - '0');
    return value;
}

CString LanguageCode()
{
    CString code = ReadText("sLanguage", "ENG");
    code.MakeUpper();
    return code;
}

// An exact comparison: it relies on LanguageCode having upper-cased the text.
BOOL IsOneOf(const CString& code, std::initializer_list<LPCTSTR> codes)
{
    for (LPCTSTR candidate : codes) {
        if (code == candidate) return TRUE;
    }
    return FALSE;
}

int CountryCode()
{
    // The default is worked out even when the key is present, so the language answer is needed in
    // either case.
    return ReadNumber("iCountry", IsNorthAmericanEnglishLanguage() ? 1 : 44);
}

// Returns a copy, so callers cannot alter the cache. A reader may query another slot, as
// CountryCode does, but must not ask for its own, which is still empty then and would recurse.
template <class T, class Read> T Cached(std::optional<T>& slot, Read read)
{
    if (!slot) slot = read();
    return *slot;
}

// A country added here gets a name only; IsCountryEuropean keeps its own list of codes.
LPCTSTR CountryTerm(int code)
{
    static const struct
    {
        int m_nCode;
        LPCTSTR m_pszTerm;
    } kCountries[] = {
        {1, "Country_UnitedStates"},    {2, "Country_Canada"},      {7, "Country_Russia"},
        {27, "Country_SouthAfrica"},    {30, "Country_Greece"},     {31, "Country_Netherlands"},
        {32, "Country_Belgium"},        {33, "Country_France"},     {34, "Country_Spain"},
        {36, "Country_Hungary"},        {39, "Country_Italy"},      {40, "Country_Romania"},
        {41, "Country_Switzerland"},    {43, "Country_Austria"},    {44, "Country_UnitedKingdom"},
        {45, "Country_Denmark"},        {46, "Country_Sweden"},     {47, "Country_Norway"},
        {48, "Country_Poland"},         {49, "Country_Germany"},    {52, "Country_Mexico"},
        {61, "Country_Australia"},      {64, "Country_NewZealand"}, {81, "Country_Japan"},
        {90, "Country_Turkey"},         {351, "Country_Portugal"},  {352, "Country_Luxembourg"},
        {353, "Country_Ireland"},       {356, "Country_Malta"},     {358, "Country_Finland"},
        {420, "Country_CzechRepublic"}, {972, "Country_Israel"},
    };
    for (const auto& country : kCountries) {
        if (country.m_nCode == code) return country.m_pszTerm;
    }
    return "Country_UnitedKingdom";
}

} // namespace

BOOL IsBritishEnglishLanguage()
{
    return Cached(Cache().m_britishEnglish, [] {
        return IsOneOf(LanguageCode(), {"ENG", "ENT", "ENZ", "ENJ", "ENI", "ENL", "ENA", "ENW"});
    });
}

BOOL IsNorthAmericanEnglishLanguage()
{
    return Cached(Cache().m_northAmericanEnglish, [] { return IsOneOf(LanguageCode(), {"ENC", "ENU"}); });
}

BOOL IsCountryUnitedKingdom()
{
    return Cached(Cache().m_unitedKingdom, [] { return BOOL(CountryCode() == 44); });
}

BOOL IsCountryUnitedStatesOrCanada()
{
    return Cached(Cache().m_unitedStatesOrCanada, [] {
        const int code = CountryCode();
        return BOOL(code == 1 || code == 2);
    });
}

BOOL IsCountryEuropean()
{
    return Cached(Cache().m_european, [] {
        static const int kEuropean[] = {43,  32, 420, 45, 358, 33, 49,  30,  36, 353, 39, 352, 389,
                                        356, 31, 47,  48, 351, 40, 421, 386, 34, 46,  41, 90,  44};
        const int code = CountryCode();
        for (const int european : kEuropean) {
            if (code == european) return TRUE;
        }
        return FALSE;
    });
}

CString LocalCountryName()
{
    return Cached(Cache().m_countryName, [] {
        CString name;
        // The term's name goes between tildes so that SubstituteTerms puts its value there: code
        // 33 asks for "~Country_France~".
        SubstituteTerms(CString("~") + CountryTerm(CountryCode()) + "~", name);
        return name;
    });
}

CString GetCurrencySymbol()
{
    // The default is one byte, the pound sign in Windows-1252.
    return Cached(Cache().m_currencySymbol, [] { return ReadText("sCurrency", "\xA3"); });
}

CString GetDecimalSymbol()
{
    return Cached(Cache().m_decimalSymbol, [] { return ReadText("sDecimal", "."); });
}

CString GetThousandSymbol()
{
    return Cached(Cache().m_thousandSymbol, [] { return ReadText("sThousand", ","); });
}

int GetCurrencyGroupDigits()
{
    return 3;
}

CString GetPositiveCurrencyFormat()
{
    return Cached(Cache().m_positiveFormat, [] {
        // 0 and unlisted numbers share the default.
        switch (ReadNumber("iCurrency", 0)) {
        case 1:
            return CString("X.YS");
        case 2:
            return CString("S X.Y");
        case 3:
            return CString("X.Y");
        default:
            return CString("SX.Y");
        }
    });
}

CString GetNegativeCurrencyFormat()
{
    return Cached(Cache().m_negativeFormat, [] {
        static const LPCTSTR kFormats[] = {"(SX.Y)", "-SX.Y", "S-X.Y",  "SX.Y-",  "(X.YS)", "-X.YS",
                                           "X.Y-S",  "X.YS-", "-X.Y S", "-S X.Y", "S X.Y-"};
        // The setting is the index into kFormats, so the order of the table must stay. 8 gives
        // "-X.Y S"; 11 falls back to "(SX.Y)".
        const int value = ReadNumber("iNegCurr", 0);
        return CString(value >= 1 && value <= 10 ? kFormats[value] : kFormats[0]);
    });
}

void ResetRegionalSettingsForTests()
{
    // Assigning a fresh cache empties the slots together, so no answer outlives the language it
    // was built on.
    Cache() = CRegionalCache();
}
