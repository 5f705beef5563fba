/*
 * Converts between numbers and short texts without consulting the process locale. The strict
 * integer parsers share one digit scan that yields a sign and a 64-bit magnitude, and each caller
 * sets the limit and narrows the result. The integer formatters take the opposite path, from
 * magnitude to digits to padding. Parsers write the caller's value only once the whole scan has
 * succeeded, so a default stored beforehand survives a failure.
 */
#include "text/NumberText.h"

#include "text/AnsiChars.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string>

namespace {

// The widest text IntToString pads to is 39 characters.
constexpr int kMaxWidth = 40;

// The common scan of the strict parsers. The magnitude is checked against `limit` after every digit,
// so no arithmetic ever overflows and an oversized number is rejected.
BOOL ParseDecimal(LPCTSTR text, bool allowMinus, ULONGLONG limit, bool& negative, ULONGLONG& magnitude)
{
    if (!text || !*text) return FALSE;
    negative = false;
    magnitude = 0;
    if (IsAnsiDigit(text[0]) && text[1] == 0) {
        magnitude = ULONGLONG(text[0] - '0');
        return TRUE;
    }
    bool minusSeen = false;
    bool digitsSeen = false;
    for (const char* p = text; *p; ++p) {
        const char c = *p;
        if (IsAnsiSpace(BYTE(c))) {
            if (digitsSeen) break; // what follows the ending white space is not examined
            // White space may come before the minus but not after it: " -5" is read, "- 5" is
            // refused.
            if (minusSeen) return FALSE;
        } else if (c == '-' && allowMinus) {
            if (minusSeen || digitsSeen) return FALSE;
            minusSeen = true;
        } else if (IsAnsiDigit(c)) {
            digitsSeen = true;
            magnitude = magnitude * 10 + ULONGLONG(c - '0');
            // A negative number may go one further than a positive one: with the limit 2147483647,
            // "-2147483648" passes and "2147483648" fails.
            if (magnitude > limit + (minusSeen ? 1 : 0)) return FALSE;
        } else {
            return FALSE;
        }
    }
    negative = minusSeen;
    return TRUE;
}

BOOL ParseUnsigned(LPCTSTR text, int& value)
{
    bool negative;
    ULONGLONG magnitude;
    if (!ParseDecimal(text, false, 0xFFFFFFFFull, negative, magnitude)) return FALSE;
    // The 32-bit pattern is kept, so "4294967295" is stored as -1.
    value = int(DWORD(magnitude));
    return TRUE;
}

CString PadDigits(bool negative, std::string digits, int width)
{
    if (width >= kMaxWidth) return CString();
    const int length = int(digits.size()) + (negative ? 1 : 0);
    // The sign counts towards the width but goes in after the zeros: -42 at width 5 has length 3,
    // gains two zeros and becomes "-0042". A text already long enough is never cut.
    if (width > length) digits.insert(0, size_t(width - length), '0');
    if (negative) digits.insert(0, 1, '-');
    return CString(std::move(digits));
}

std::string Digits(ULONGLONG magnitude)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
    // to_chars writes no terminator, so its end pointer gives the length; 64 bits need at most 20
    // digits.
    return std::string(buffer, result.ptr);
}

// The C locale, so that a decimal point is "." whatever locale the program runs under.
locale_t ClassicLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return locale;
}

} // namespace

BOOL ParseInt(LPCTSTR text, int& value)
{
    bool negative;
    ULONGLONG magnitude;
    if (!ParseDecimal(text, true, 0x7FFFFFFFull, negative, magnitude)) return FALSE;
    // Negated in 64 bits because the magnitude can be 2147483648, which an int cannot hold.
    value = negative ? int(-LONGLONG(magnitude)) : int(magnitude);
    return TRUE;
}

BOOL ParseIntValue(LPCTSTR text, int& value)
{
    return ParseUnsigned(text, value);
}

BOOL ParseIntTo(LPCTSTR text, int& value)
{
    return ParseUnsigned(text, value);
}

BOOL ParseDouble(LPCTSTR text, double& value)
{
    if (!text || !*text) return FALSE;
    // Takes the longest prefix that the "%lf" scan reads, then converts it in the C locale.
    const char* p = text;
    while (IsAnsiSpace(BYTE(*p)))
        ++p;
    std::string number;
    if (*p == '+' || *p == '-') number += *p++;
    int digits = 0;
    for (; IsAnsiDigit(*p); ++p, ++digits)
        number += *p;
    if (*p == '.') {
        number += *p++;
        for (; IsAnsiDigit(*p); ++p, ++digits)
            number += *p;
    }
    // Digits on either side of the point are enough: ".5" and "5." are numbers, while "." and "+"
    // are not.
    if (digits == 0) return FALSE;
    if (*p == 'e' || *p == 'E') {
        const char* q = p + 1;
        if (*q == '+' || *q == '-') ++q;
        // The exponent is taken only when a digit follows it, so "2e+" reads as 2 and the rest
        // counts as trailing text.
        if (IsAnsiDigit(*q)) {
            number.append(p, size_t(q - p));
            for (; IsAnsiDigit(*q); ++q)
                number += *q;
        }
    }
    value = strtod_l(number.c_str(), nullptr, ClassicLocale());
    return TRUE;
}

BOOL ParseHex64(LPCTSTR text, ULONGLONG& value)
{
    if (!text) return FALSE;
    char* end = nullptr;
    // strtoull sets errno on overflow but does not clear it on success, so a value left by an
    // earlier call would look like a failure.
    errno = 0;
    const unsigned long long result = std::strtoull(text, &end, 16);
    if (end == text || errno == ERANGE) return FALSE;
    value = result;
    return TRUE;
}

CString FormatHex64(ULONGLONG value)
{
    char buffer[20];
    std::snprintf(buffer, sizeof buffer, "%llX", static_cast<unsigned long long>(value));
    return CString(buffer);
}

CString IntToString(int value, int width)
{
    if (value >= 0 && value <= 9 && width < 0) return CString(char('0' + value), 1);
    const bool negative = value < 0;
    // Through 64 bits, so that the most negative int gives its ten digits.
    const ULONGLONG magnitude = negative ? ULONGLONG(-LONGLONG(value)) : ULONGLONG(value);
    return PadDigits(negative, Digits(magnitude), width);
}

CString UIntToString(UINT value, int width)
{
    if (value <= 9 && width < 0) return CString(char('0' + value), 1);
    return PadDigits(false, Digits(value), width);
}

CString UIntToStringCopy(UINT value, int width)
{
    return UIntToString(value, width);
}

CString FormatFixedPoint(double value, int decimals)
{
    // For 2.5, decimals 0 gives "2.500000" and then "2.5", 2 gives "2.50" and then "2.5", and -2
    // keeps "2.50".
    const int precision = decimals == 0 ? 6 : decimals < 0 ? -decimals : decimals;
    // The longest fixed text of a double: 309 digits, a sign, a point and the decimals.
    std::string text(size_t(precision) + 320, '\0');
    const auto result =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, precision);
    text.resize(size_t(result.ptr - text.data()));
    // Zeros are stripped only when there is a point, which also ends the loop: "100.00" becomes
    // "100." and then "100", keeping the zeros of the whole part.
    if (decimals >= 0 && text.find('.') != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    return CString(std::move(text));
}

BOOL ParseTriState(LPCTSTR text, int& value)
{
    // An empty text must be refused here, because strchr finds the terminator in every string and
    // would report 0.
    if (!text || !text[0] || text[1]) return FALSE;
    if (std::strchr("0FNfn", text[0])) {
        value = 0;
        return TRUE;
    }
    if (std::strchr("1TYty", text[0])) {
        value = 1;
        return TRUE;
    }
    if (std::strchr("2IUiu", text[0])) {
        value = 2;
        return TRUE;
    }
    return FALSE;
}

LPCTSTR TriStateCode(int value)
{
    // Any value but 0 and 1 becomes "i", which ParseTriState reads back as 2.
    return value == 0 ? "f" : value == 1 ? "t" : "i";
}
