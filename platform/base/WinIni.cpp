#include "platform/base/WinIni.h"

#include "platform/base/Codepage.h"

#include <cctype>
#include <climits>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>
#include <locale.h>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace {

struct CLocaleName
{
    std::string m_language;  // "en"
    std::string m_territory; // "GB"
    std::string m_full;      // the name as given, for newlocale
};

std::map<std::pair<std::string, std::string>, std::optional<std::string>>& TestValues()
{
    static std::map<std::pair<std::string, std::string>, std::optional<std::string>> values;
    return values;
}

std::optional<std::string>& TestLocale()
{
    static std::optional<std::string> name;
    return name;
}

// The locale a category follows: LC_ALL, else the category's variable, else LANG.
CLocaleName LocaleFor(const char* categoryVariable)
{
    std::string name;
    if (TestLocale()) {
        name = *TestLocale();
    } else {
        for (const char* variable : {"LC_ALL", categoryVariable, "LANG"}) {
            const char* value = std::getenv(variable);
            if (value && *value) {
                name = value;
                break;
            }
        }
    }
    CLocaleName locale;
    locale.m_full = name;
    const size_t end = name.find_first_of(".@");
    const std::string base = name.substr(0, end);
    const size_t underscore = base.find('_');
    locale.m_language = base.substr(0, underscore);
    if (underscore != std::string::npos) locale.m_territory = base.substr(underscore + 1);
    for (char& ch : locale.m_language)
        ch = char(std::tolower(static_cast<unsigned char>(ch)));
    for (char& ch : locale.m_territory)
        ch = char(std::toupper(static_cast<unsigned char>(ch)));
    // "C" and "POSIX" name no language.
    if (locale.m_language == "c" || locale.m_language == "posix") locale.m_language.clear();
    return locale;
}

// The three-letter language codes of English by territory; other languages get their two-letter
// code and the territory's first letter, which no English code shares.
std::optional<std::string> LanguageCode(const CLocaleName& locale)
{
    static const std::map<std::string, std::string> kEnglish = {
        {"GB", "ENG"}, {"US", "ENU"}, {"CA", "ENC"}, {"AU", "ENA"}, {"NZ", "ENZ"}, {"IE", "ENI"},
        {"ZA", "ENS"}, {"JM", "ENJ"}, {"TT", "ENT"}, {"BZ", "ENL"}, {"ZW", "ENW"}, {"PH", "ENP"},
    };
    if (locale.m_language.size() < 2 || locale.m_language.size() > 3) return std::nullopt;
    if (locale.m_language == "en") {
        const auto found = kEnglish.find(locale.m_territory);
        return found == kEnglish.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
    std::string code = locale.m_language.substr(0, 2);
    for (char& ch : code)
        ch = char(std::toupper(static_cast<unsigned char>(ch)));
    return code + (locale.m_territory.empty() ? 'X' : locale.m_territory[0]);
}

// The country code of Windows: the international dialling code, except Canada's 2.
std::optional<std::string> CountryCode(const CLocaleName& locale)
{
    static const std::map<std::string, int> kCodes = {
        {"US", 1},   {"CA", 2},   {"RU", 7},   {"ZA", 27},  {"GR", 30},  {"NL", 31},  {"BE", 32},
        {"FR", 33},  {"ES", 34},  {"HU", 36},  {"IT", 39},  {"RO", 40},  {"CH", 41},  {"AT", 43},
        {"GB", 44},  {"DK", 45},  {"SE", 46},  {"NO", 47},  {"PL", 48},  {"DE", 49},  {"MX", 52},
        {"AU", 61},  {"NZ", 64},  {"JP", 81},  {"TR", 90},  {"PT", 351}, {"LU", 352}, {"IE", 353},
        {"MT", 356}, {"FI", 358}, {"SI", 386}, {"MK", 389}, {"CZ", 420}, {"SK", 421}, {"IL", 972},
    };
    if (locale.m_language.empty() || locale.m_territory.empty()) return std::nullopt;
    if (const auto found = kCodes.find(locale.m_territory); found != kCodes.end())
        return std::to_string(found->second);
    // Other countries: the dialling code the installed locale knows, if any.
    std::optional<std::string> code;
    if (locale_t loc = newlocale(LC_TELEPHONE_MASK, locale.m_full.c_str(), locale_t(nullptr))) {
        const char* prefix = nl_langinfo_l(_NL_TELEPHONE_INT_PREFIX, loc);
        if (prefix && *prefix && std::strspn(prefix, "0123456789") == std::strlen(prefix) &&
            std::strlen(prefix) <= 4)
            code = prefix;
        freelocale(loc);
    }
    return code;
}

// A text of the locale in Windows-1252; none when a character has no code there.
std::optional<std::string> ToCp1252(const char* text, const char* codeset)
{
    if (!text || !*text) return std::nullopt;
    std::string result;
    if (codeset && (!std::strcmp(codeset, "UTF-8") || !std::strcmp(codeset, "utf8"))) {
        // The narrow no-break space that groups digits in French has no code: the code page's
        // no-break space stands for it, as Windows writes it.
        // Copied rather than replaced in place: GCC 12 warns (falsely) about std::string::replace
        // shrinking a text.
        const std::string_view narrowSpace = "\xE2\x80\xAF";
        const std::string_view source(text);
        std::string utf8;
        for (size_t at = 0; at < source.size();) {
            if (source.substr(at, narrowSpace.size()) == narrowSpace) {
                utf8 += "\xC2\xA0";
                at += narrowSpace.size();
            } else {
                utf8 += source[at++];
            }
        }
        result = Utf8ToCp1252(utf8, '\0');
        if (result.find('\0') != std::string::npos) return std::nullopt;
    } else {
        const bool latin1 = codeset && !std::strcmp(codeset, "ISO-8859-1");
        for (const char* p = text; *p; ++p) {
            if (static_cast<unsigned char>(*p) >= 0x80 && !latin1) return std::nullopt;
        }
        result = text;
    }
    return result;
}

// The Windows currency format codes from the C library's description of the locale's amounts.
int PositiveFormat(const lconv& conv)
{
    const bool before = conv.p_cs_precedes == 1;
    const bool space = conv.p_sep_by_space == 1;
    return before ? (space ? 2 : 0) : (space ? 3 : 1);
}

int NegativeFormat(const lconv& conv)
{
    const bool before = conv.n_cs_precedes == 1;
    const bool space = conv.n_sep_by_space == 1;
    // Rows: sign position 0 (brackets) to 4 (sign after the symbol).
    static const int kBefore[5] = {0, 1, 3, 1, 2};
    static const int kBeforeSpaced[5] = {14, 9, 11, 9, 12};
    static const int kAfter[5] = {4, 5, 7, 6, 7};
    static const int kAfterSpaced[5] = {15, 8, 10, 13, 10};
    const int position = conv.n_sign_posn >= 0 && conv.n_sign_posn <= 4 ? conv.n_sign_posn : 1;
    return before ? (space ? kBeforeSpaced : kBefore)[position] : (space ? kAfterSpaced : kAfter)[position];
}

// Reads what a category of the locale says, with the locale made current for this thread only.
std::optional<std::string> FromLocaleConv(const char* categoryVariable, int mask, const std::string& key)
{
    const CLocaleName locale = LocaleFor(categoryVariable);
    if (locale.m_language.empty()) return std::nullopt;
    locale_t loc = newlocale(mask, locale.m_full.c_str(), locale_t(nullptr));
    if (!loc) return std::nullopt;
    const locale_t previous = uselocale(loc);
    const lconv& conv = *localeconv();
    const char* codeset = nl_langinfo(CODESET);
    std::optional<std::string> value;
    if (key == "sCurrency")
        value = ToCp1252(conv.currency_symbol, codeset);
    else if (key == "sDecimal")
        value = ToCp1252(conv.decimal_point, codeset);
    else if (key == "sThousand")
        value = ToCp1252(conv.thousands_sep, codeset);
    else if (key == "iCurrency" && conv.p_cs_precedes != CHAR_MAX)
        value = std::to_string(PositiveFormat(conv));
    else if (key == "iNegCurr" && conv.n_cs_precedes != CHAR_MAX)
        value = std::to_string(NegativeFormat(conv));
    uselocale(previous);
    freelocale(loc);
    return value;
}

std::optional<std::string> IntlValue(const std::string& key)
{
    if (key == "sLanguage") return LanguageCode(LocaleFor("LC_MESSAGES"));
    if (key == "iCountry") return CountryCode(LocaleFor("LC_MESSAGES"));
    if (key == "sCurrency" || key == "iCurrency" || key == "iNegCurr")
        return FromLocaleConv("LC_MONETARY", LC_MONETARY_MASK | LC_CTYPE_MASK, key);
    if (key == "sDecimal" || key == "sThousand")
        return FromLocaleConv("LC_NUMERIC", LC_NUMERIC_MASK | LC_CTYPE_MASK, key);
    return std::nullopt;
}

} // namespace

BOOL ReadWinIniValue(LPCTSTR section, LPCTSTR key, CString& value)
{
    if (!section || !key) return FALSE;
    std::optional<std::string> found;
    const auto set = TestValues().find({section, key});
    if (set != TestValues().end())
        found = set->second;
    else if (CString(section).CompareNoCase("intl") == 0)
        found = IntlValue(key);
    if (!found) return FALSE;
    value = CString(*found);
    return TRUE;
}

void SetWinIniValueForTests(LPCTSTR section, LPCTSTR key, LPCTSTR value)
{
    TestValues()[{section, key}] = value ? std::optional<std::string>(value) : std::nullopt;
}

void SetWinIniLocaleForTests(LPCTSTR localeName)
{
    TestLocale() = localeName ? std::optional<std::string>(localeName) : std::nullopt;
}

void ResetWinIniForTests()
{
    TestValues().clear();
    TestLocale().reset();
}
