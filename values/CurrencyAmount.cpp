/*
 * Turns typed text into packed amounts and back, with doubles as the form in between for
 * arithmetic. Parse strips the spaces and tries the positive and then the negative format with
 * ParseOne; what fits goes through FromDouble, which rounds and packs the word. Format and
 * FormatCurrencyHundredths split their amount into sign, whole units and hundredths and share
 * FormatMagnitude to write it. FromDouble sets the word alone, so its callers here set m_bHasValue
 * themselves. Serialize moves the packed word as it stands, without going through a double.
 */
#include "values/CurrencyAmount.h"

#include "persist/FileFormatException.h"
#include "persist/PreferenceValues.h"
#include "platform/base/Archive.h"
#include "resources/resource.h"
#include "text/AnsiChars.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

constexpr DWORD kSignBit = 0x80000000u;

enum ParseResult
{
    Refused,
    Read,
    TooLarge,
};

// Whether the text at `p` (ending at `end`) begins with the symbol; an empty symbol never matches.
bool StartsWith(const char* p, const char* end, const CString& symbol)
{
    const size_t length = size_t(symbol.GetLength());
    return length > 0 && size_t(end - p) >= length && std::memcmp(p, symbol.GetString(), length) == 0;
}

// Reads the text (spaces already removed) in one format. Whole units are counted only up to a
// little past the stored limit, so that no typed number can wrap around to a small amount.
ParseResult ParseOne(const char* text, const char* end, const char* format, const CCurrencySettings& settings,
                     ULONGLONG& whole, int& hundredths)
{
    const char* p = text;
    whole = 0;
    hundredths = 0;
    bool decimalSeen = false;
    // The format drives the reading while p moves through the text: "1,234.5" in "SX.Y" passes S
    // without a symbol, gives 1234 at X and 50 at Y.
    for (const char* f = format; *f && *f != '#'; ++f) {
        switch (*f) {
        case ' ':
            break;
        case '.':
            if (StartsWith(p, end, settings.m_strDecimal)) {
                p += settings.m_strDecimal.GetLength();
                decimalSeen = true;
            }
            break;
        case 'S':
            // The symbol may be left out, but only where the text ends or goes on with a digit or
            // the decimal symbol; another character there means the text is in a different format.
            if (StartsWith(p, end, settings.m_strSymbol))
                p += settings.m_strSymbol.GetLength();
            else if (p != end && !IsAnsiDigit(*p) && !StartsWith(p, end, settings.m_strDecimal))
                return Refused;
            break;
        case 'X':
        case 'x':
            if (p == end || !IsAnsiDigit(*p)) break;
            // Group symbols are skipped wherever they stand after the first digit, so "1,2,3"
            // reads as 123. An empty group symbol must not match here, or the loop would go round
            // without moving p.
            for (;;) {
                if (p != end && IsAnsiDigit(*p)) {
                    // Digits past the cap are stepped over but not added: "123456789" stops
                    // counting at 12345678, which is already above the limit, and p still reaches
                    // the end so that the result is TooLarge.
                    if (whole <= CCurrencyAmount::kMaxWholeUnits) whole = whole * 10 + ULONGLONG(*p - '0');
                    ++p;
                } else if (StartsWith(p, end, settings.m_strGroup)) {
                    p += settings.m_strGroup.GetLength();
                } else {
                    break;
                }
            }
            break;
        case 'Y':
        case 'y':
            if (decimalSeen) {
                // A single digit means tenths, so "12.5" gives 50; digits after the second are
                // read but dropped without rounding, so "12.567" gives 56.
                int digits = 0;
                int value = 0;
                for (; p != end && IsAnsiDigit(*p); ++p, ++digits) {
                    if (digits < 2) value = value * 10 + (*p - '0');
                }
                hundredths = digits == 1 ? value * 10 : value;
            }
            break;
        default:
            if (p == end || *p != *f) return Refused;
            ++p;
            break;
        }
    }
    if (p != end) return Refused;
    return whole > CCurrencyAmount::kMaxWholeUnits ? TooLarge : Read;
}

void AppendGrouped(std::string& out, std::uint64_t whole, const CCurrencySettings& settings)
{
    // Digits are gathered lowest first; 64 bits need at most 20 of them, and the do loop gives 0
    // its one digit.
    char digits[24];
    int n = 0;
    do {
        digits[n++] = char('0' + whole % 10);
        whole /= 10;
    } while (whole > 0);
    const int group = settings.m_nGroupDigits;
    for (int i = n - 1; i >= 0; --i) {
        out += digits[i];
        // i is the number of digits still to come: for 1234567 in groups of 3 the symbol follows
        // at i = 6 and i = 3, giving 1,234,567. Testing group > 1 first keeps a size of 0 out of
        // the remainder.
        if (group > 1 && n > group && i > 0 && i % group == 0) out += settings.m_strGroup.Str();
    }
}

} // namespace

double CCurrencyAmount::ToDouble() const
{
    const double magnitude = double(GetWholeUnits()) + double(GetHundredths()) / 100.0;
    return IsNegative() ? -magnitude : magnitude;
}

void CCurrencyAmount::FromDouble(double x)
{
    bool negative = false;
    // Magnitudes up to half a hundredth become a plain 0 without the sign bit, so they are not
    // packed as a negative zero.
    if (x < -0.005) {
        negative = true;
        x = -x;
    } else if (!(x > 0.005)) { // NaN as well
        m_nValue = 0;
        return;
    }
    // A number too large to read (infinity) is the largest amount: its fraction would be no number.
    if (std::isinf(x)) {
        m_nValue = kMaxWholeUnits | (negative ? kSignBit : 0);
        return;
    }
    const double truncated = std::floor(x);
    const DWORD whole = truncated >= double(kMaxWholeUnits) ? kMaxWholeUnits : DWORD(truncated);
    // Adding half a hundredth before the cut rounds to the nearest one: .256 gives 26.1 and so 26,
    // while .996 gives 100.1, which the next line holds at 100.
    double hundredths = ((x - truncated) + 0.005) * 100.0;
    if (hundredths >= 100.0) hundredths = 100.0;
    m_nValue = whole | (DWORD(hundredths) << 24) | (negative ? kSignBit : 0);
}

BOOL CCurrencyAmount::CanHold(double x)
{
    // Strictly below the next unit, so 9,999,999.99 passes and 10,000,000 does not; infinity and
    // NaN fail the comparison too.
    return std::fabs(x) < double(kMaxWholeUnits) + 1.0;
}

int CCurrencyAmount::Compare(const CCurrencyAmount& other) const
{
    if (m_nValue == other.m_nValue) return 0;
    if (IsNegative() != other.IsNegative()) return IsNegative() ? -1 : 1;
    // A fraction of .995 or more is held as 100 hundredths: it weighs as the next whole unit.
    const ULONGLONG mine = ULONGLONG(GetWholeUnits()) * 100 + GetHundredths();
    const ULONGLONG theirs = ULONGLONG(other.GetWholeUnits()) * 100 + other.GetHundredths();
    if (mine == theirs) return 0;
    if (IsNegative()) return mine < theirs ? 1 : -1;
    return mine < theirs ? -1 : 1;
}

void CCurrencyAmount::Add(const CCurrencyAmount& other)
{
    // The rounding in FromDouble takes out the binary error of the sum: 0.10 + 0.20 comes out
    // slightly above 0.30 and is packed as 30 hundredths.
    FromDouble(ToDouble() + other.ToDouble());
    m_bHasValue = TRUE;
}

CCurrencyAmount CCurrencyAmount::Sum(const CCurrencyAmount& a, const CCurrencyAmount& b)
{
    CCurrencyAmount result;
    result.FromDouble(a.ToDouble() + b.ToDouble());
    result.m_bHasValue = TRUE;
    return result;
}

CCurrencyAmount CCurrencyAmount::Difference(const CCurrencyAmount& a, const CCurrencyAmount& b)
{
    CCurrencyAmount result;
    result.FromDouble(a.ToDouble() - b.ToDouble());
    result.m_bHasValue = TRUE;
    return result;
}

BOOL CCurrencyAmount::Parse(LPCTSTR text, LPCTSTR positiveFormat, LPCTSTR negativeFormat,
                            const CCurrencySettings& settings, CString* error)
{
    // The text trimmed, then without any spaces: "£ 12 . 50" reads as "£12.50".
    const char* first = text ? text : "";
    const char* last = first + std::strlen(first);
    while (first < last && IsAnsiSpace(*first))
        ++first;
    while (last > first && IsAnsiSpace(last[-1]))
        --last;
    char inline_[64];
    std::string heap;
    // The copy has no terminating zero; ParseOne is given its end instead. Removing spaces can
    // only shorten the text, so the trimmed length is room enough.
    char* compact = inline_;
    if (size_t(last - first) >= sizeof inline_) {
        heap.resize(size_t(last - first));
        compact = heap.data();
    }
    size_t n = 0;
    for (const char* p = first; p < last; ++p) {
        if (*p != ' ') compact[n++] = *p;
    }
    if (n == 0) {
        m_bHasValue = FALSE;
        return TRUE;
    }

    const char* formats[2] = {
        positiveFormat && *positiveFormat ? positiveFormat : settings.m_strRegionalPositive.GetString(),
        negativeFormat && *negativeFormat ? negativeFormat : settings.m_strRegionalNegative.GetString(),
    };
    bool tooLarge = false;
    // The positive format has the first say. "(12.50)" is refused by "SX.Y" at the bracket, then
    // read by "(SX.Y)" and negated to -12.50. The amount is touched only after a successful
    // reading.
    for (int i = 0; i < 2; ++i) {
        ULONGLONG whole;
        int hundredths;
        const ParseResult result = ParseOne(compact, compact + n, formats[i], settings, whole, hundredths);
        if (result == TooLarge) tooLarge = true;
        if (result != Read) continue;
        const double amount = double(whole) + hundredths / 100.0;
        FromDouble(i == 0 ? amount : -amount);
        m_bHasValue = TRUE;
        return TRUE;
    }
    if (tooLarge && error) *error = TooLargeMessage(settings);
    return FALSE;
}

CString CCurrencyAmount::TooLargeMessage(const CCurrencySettings& settings)
{
    CCurrencyAmount largest;
    largest.m_nValue = kMaxWholeUnits | (99u << 24);
    largest.m_bHasValue = TRUE;
    return "The amount is too large. The largest amount that can be held is " +
           largest.Format("X.Y", "X.Y", settings) + ".";
}

namespace {

// The text of a magnitude in the format of its sign; shared by stored amounts and the exact sums of
// many amounts, which may exceed what one amount holds.
CString FormatMagnitude(bool negative, std::uint64_t whole, DWORD hundredths, LPCTSTR positiveFormat,
                        LPCTSTR negativeFormat, const CCurrencySettings& settings)
{
    // Hundredths must be 0 to 99 here, as exactly two digits are written; both callers carry full
    // units over first.
    const char* format = negative ? negativeFormat : positiveFormat;
    if (!format || !*format) return CString();
    std::string out;
    out.reserve(32);
    bool afterDecimal = false;
    for (const char* f = format; *f && *f != '#'; ++f) {
        const bool decimal = *f == '.';
        switch (*f) {
        case '.':
            out += settings.m_strDecimal.Str();
            break;
        case 'S':
            out += settings.m_strSymbol.Str();
            break;
        case 'X':
        case 'x':
            AppendGrouped(out, whole, settings);
            break;
        case 'Y':
            out += char('0' + hundredths / 10);
            out += char('0' + hundredths % 10);
            break;
        case 'y':
            if (hundredths != 0) {
                out += char('0' + hundredths / 10);
                out += char('0' + hundredths % 10);
            } else if (afterDecimal) {
                // With no hundredths to show, the decimal symbol just written is taken back: 12.00
                // in "SX.y" gives "£12".
                out.resize(out.size() - settings.m_strDecimal.Str().size());
            }
            break;
        default:
            out += *f;
            break;
        }
        afterDecimal = decimal;
    }
    return CString(std::move(out));
}

} // namespace

CString CCurrencyAmount::Format(LPCTSTR positiveFormat, LPCTSTR negativeFormat,
                                const CCurrencySettings& settings) const
{
    if (!m_bHasValue) return CString();
    // 100 hundredths (from a fraction of .995 or more) show as the next whole unit: "3.00", not "2.100".
    const DWORD hundredths = GetHundredths();
    return FormatMagnitude(IsNegative(), GetWholeUnits() + hundredths / 100, hundredths % 100, positiveFormat,
                           negativeFormat, settings);
}

CString FormatCurrencyHundredths(std::int64_t hundredths, LPCTSTR positiveFormat, LPCTSTR negativeFormat,
                                 const CCurrencySettings& settings)
{
    // Negated as an unsigned number because the lowest 64-bit value has no positive signed
    // counterpart; -1250 gives 1250, written as 12 and 50.
    const std::uint64_t magnitude =
        hundredths < 0 ? std::uint64_t(0) - std::uint64_t(hundredths) : std::uint64_t(hundredths);
    return FormatMagnitude(hundredths < 0, magnitude / 100, DWORD(magnitude % 100), positiveFormat,
                           negativeFormat, settings);
}

void CCurrencyAmount::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << BYTE(m_bHasValue ? 1 : 0);
        if (m_bHasValue) ar << DWORD(m_nValue);
        return;
    }
    BYTE version, presence;
    ar >> version;
    if (version != 0) ThrowFileFormatError(IDS_FILE_CURRENCY_EXPECTED, 0);
    ar >> presence;
    // No word follows a presence byte of 0; reading one would take bytes that belong to whatever
    // comes next in the archive.
    if (presence == 0) {
        m_bHasValue = FALSE;
        return;
    }
    if (presence != 1) ThrowFileFormatError(IDS_FILE_CURRENCY_EXPECTED, 1);
    DWORD value;
    ar >> value;
    m_nValue = value;
    m_bHasValue = TRUE;
}

CCurrencySettings PreferredCurrencySettings()
{
    // The regional formats stay at their defaults, "SX.Y" and "(SX.Y)"; only the symbols and the
    // group size come from the preferences.
    CCurrencySettings settings;
    settings.m_strSymbol = CurrencySymbol;
    settings.m_strDecimal = CurrencyFractionalSymbol;
    settings.m_strGroup = CurrencyGroupSymbol;
    settings.m_nGroupDigits = CurrencyGroupDigitsCount;
    return settings;
}
