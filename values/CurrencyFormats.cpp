/*
 * Builds two lists of currency formats once and hands them out by reference, and reads a single
 * format for its display text and its colour. InitCurrencyFormatLists must run before the two
 * getters are of use, since until then the lists they return are empty.
 */
#include "values/CurrencyFormats.h"

#include "values/CurrencyAmount.h"

#include <cstring>

namespace {

// Twelve plain formats, then the same twelve with "#blue" in another order: "SX.Y" is at index 0
// and its blue form at 18, not 12.
constexpr const char* kPositiveFormats[] = {
    "SX.Y",     "SX.y",     "S X.Y",     "S X.y",     "X.Y",       "X.y",       "X.YS",       "X.yS",
    "XS",       "S X",      "X",         "SX",        "X.YS#blue", "X.yS#blue", "S X.Y#blue", "S X.y#blue",
    "X.Y#blue", "X.y#blue", "SX.Y#blue", "SX.y#blue", "XS#blue",   "S X#blue",  "X#blue",     "SX#blue",
};

// The negative formats with a currency symbol; each comes again followed by "#red".
constexpr const char* kNegativeWithSymbol[] = {
    "-SX.Y", "-SX.y", "S-X.Y", "S-X.y",  "SX.Y-",  "SX.y-",  "(X.YS)", "(X.yS)", "-X.YS",  "-X.yS",  "X.Y-S",
    "X.y-S", "X.YS-", "X.yS-", "-X.Y S", "-X.y S", "-S X.Y", "-S X.y", "S X.Y-", "S X.y-", "(SX.Y)", "(SX.y)",
    "-SX",   "S-X",   "SX-",   "(XS)",   "-XS",    "X-S",    "XS-",    "-X S",   "-S X",   "S X-",   "(SX)",
};

// Those without a symbol; each comes again followed by "#red".
constexpr const char* kNegativeWithoutSymbol[] = {
    "-X.Y", "-X.y", "X.Y-", "X.y-", "(X.Y)", "(X.y)", "-X", "X-", "(X)",
};

struct CCurrencyFormatLists
{
    CStringArray m_positive;
    CStringArray m_negative;
};

CCurrencyFormatLists& CurrencyLists()
{
    static CCurrencyFormatLists lists;
    return lists;
}

} // namespace

void InitCurrencyFormatLists()
{
    CCurrencyFormatLists& lists = CurrencyLists();
    // A second call would add the formats again; the positive list is filled first, so it tells
    // whether the work was done.
    if (!lists.m_positive.IsEmpty()) return;
    for (const char* format : kPositiveFormats)
        lists.m_positive.Add(format);
    // The suffix is the outer loop, so the plain forms come before the red ones: "-SX.Y" lands at
    // index 0 and "-SX.Y#red" at 33.
    for (const char* suffix : {"", "#red"}) {
        for (const char* format : kNegativeWithSymbol)
            lists.m_negative.Add(CString(format) + suffix);
    }
    for (const char* suffix : {"", "#red"}) {
        for (const char* format : kNegativeWithoutSymbol)
            lists.m_negative.Add(CString(format) + suffix);
    }
}

const CStringArray& GetPositiveCurrencyFormats()
{
    return CurrencyLists().m_positive;
}

const CStringArray& GetNegativeCurrencyFormats()
{
    return CurrencyLists().m_negative;
}

CString FormatDisplayText(LPCTSTR format, const CCurrencySettings& settings)
{
    CString text;
    for (const char* f = format ? format : ""; *f; ++f) {
        if (*f == 'S')
            text += settings.m_strSymbol;
        else if (*f == '.')
            text += settings.m_strDecimal;
        else
            text += *f;
    }
    return text;
}

COLORREF GetCurrencyFormatColour(LPCTSTR format)
{
    const char* hash = format ? std::strchr(format, '#') : nullptr;
    if (!hash) return kDefaultCurrencyColour;
    const char* name = hash + 1;
    // COLORREF keeps red in the lowest byte and blue in the third. The name must match whole and
    // in lower case; another one gives the default colour.
    if (std::strcmp(name, "red") == 0) return 0x000000FFu;
    if (std::strcmp(name, "blue") == 0) return 0x00FF0000u;
    if (std::strcmp(name, "green") == 0) return 0x00009300u;
    return kDefaultCurrencyColour;
}
