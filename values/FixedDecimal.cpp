/*
 * Keeps a number as a sign, a whole part and a fraction scaled by its count of decimals. Add,
 * Subtract, Parse and ParseMeasurement calculate in double and hand the result to FromDouble,
 * which rounds it to the decimals the target already has; Compare and SetDecimals work on the
 * stored digits instead. Measurements are held in inches, so a unit factor is multiplied in when
 * writing and divided out when reading. The table of whole numbers holds zeros until
 * FillWholeNumberTable has run.
 */
#include "values/FixedDecimal.h"

#include "text/AnsiChars.h"
#include "text/NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Units per inch, indexed like kUnitTexts by the "MeasurementUnits" value.
constexpr double kUnitFactors[4] = {1.0, 25.4, 2.54, 72.0};
constexpr const char* kUnitTexts[4] = {" in", " mm", " cm", " pt"};

// The whole part of a magnitude is an unsigned 32-bit number.
constexpr double kWholeLimit = 4294967296.0;

double PowerOfTen(int n)
{
    double p = 1.0;
    for (int i = 0; i < n; ++i)
        p *= 10.0;
    return p;
}

bool IsNumberChar(char c)
{
    return c == '-' || c == '.' || (c >= '0' && c <= '9');
}

// The number at the start of the text after its leading blanks: FALSE when the text holds anything
// else before a number, or a number that does not read or does not fit the value. A blank text is
// zero. `rest` receives where the number ends.
BOOL ReadNumber(LPCTSTR text, double& value, const char*& rest)
{
    const char* p = text ? text : "";
    while (IsAnsiSpace(BYTE(*p)))
        ++p;
    const char* start = p;
    while (IsNumberChar(*p))
        ++p;
    rest = p;
    if (p == start) {
        if (*p != '\0') return FALSE;
        value = 0.0;
        return TRUE;
    }
    double number;
    // The characters were collected without regard to their order, so whether a run such as "1-2"
    // is a number is left to ParseDouble.
    if (!ParseDouble(CString(start, int(p - start)), number)) return FALSE;
    if (!(std::fabs(number) < kWholeLimit)) return FALSE;
    value = number;
    return TRUE;
}

} // namespace

double CFixedDecimal::ToDouble() const
{
    const double magnitude = double(m_nWhole) + double(m_nFraction) / PowerOfTen(m_nDecimals);
    return m_bNegative ? -magnitude : magnitude;
}

void CFixedDecimal::FromDouble(double x)
{
    const double scale = PowerOfTen(m_nDecimals);
    const double half = 0.5 / scale;
    // With 2 decimals, half is 0.005: both 0.004 and -0.004 become plain zero, which keeps the
    // sign from being set on a zero.
    if (!(std::fabs(x) > half)) { // NaN as well
        m_nWhole = m_nFraction = 0;
        m_bNegative = FALSE;
        return;
    }
    m_bNegative = x < 0;
    double magnitude = std::fabs(x);
    if (magnitude >= kWholeLimit) magnitude = kWholeLimit - 1; // outside the type; never cast out of range
    m_nWhole = UINT(magnitude);
    const double fraction = std::floor((magnitude - m_nWhole + half) * scale);
    // Rounding can carry into the whole part. With 2 decimals, 1.999 gives floor((0.999 + 0.005) *
    // 100) = 100, which is no valid fraction, so the value becomes 2 with fraction 0.
    if (fraction >= scale) {
        ++m_nWhole;
        m_nFraction = 0;
    } else {
        m_nFraction = UINT(fraction);
    }
}

// Only the fraction is rescaled: 1.25 raised to 3 decimals goes from 25 to 250, and lowered to 1
// decimal it becomes 2, without rounding. The fraction has 32 bits, so 9 is the largest number of
// decimals at which every fraction fits.
void CFixedDecimal::SetDecimals(int decimals)
{
    for (; m_nDecimals < decimals; ++m_nDecimals)
        m_nFraction *= 10;
    for (; m_nDecimals > decimals; --m_nDecimals)
        m_nFraction /= 10;
}

int CFixedDecimal::Compare(const CFixedDecimal& other) const
{
    // Fractions compare only at equal scale: 1.5 holds 5 and 1.25 holds 25, but raised to 2
    // decimals 1.5 holds 50 and is rightly the larger. The raising is done on a copy, so neither
    // operand changes.
    if (m_nDecimals < other.m_nDecimals) {
        CFixedDecimal raised = *this;
        raised.SetDecimals(other.m_nDecimals);
        return raised.Compare(other);
    }
    if (m_nDecimals > other.m_nDecimals) {
        CFixedDecimal raised = other;
        raised.SetDecimals(m_nDecimals);
        return Compare(raised);
    }
    if (m_bNegative != other.m_bNegative) return m_bNegative ? -1 : 1;
    if (m_nWhole == other.m_nWhole && m_nFraction == other.m_nFraction) return 0;
    const bool smaller =
        m_nWhole != other.m_nWhole ? m_nWhole < other.m_nWhole : m_nFraction < other.m_nFraction;
    // Below zero the larger magnitude is the smaller number, so the answer is turned round.
    if (m_bNegative) return smaller ? 1 : -1;
    return smaller ? -1 : 1;
}

// The sum is rounded to this value's own decimals, whatever `other` has; Subtract takes the larger
// count instead.
void CFixedDecimal::Add(const CFixedDecimal& other)
{
    FromDouble(ToDouble() + other.ToDouble());
}

CFixedDecimal CFixedDecimal::Subtract(const CFixedDecimal& a, const CFixedDecimal& b)
{
    CFixedDecimal result;
    result.m_nDecimals = a.m_nDecimals > b.m_nDecimals ? a.m_nDecimals : b.m_nDecimals;
    result.FromDouble(a.ToDouble() - b.ToDouble());
    return result;
}

CString CFixedDecimal::ToText() const
{
    char text[64];
    int length = std::snprintf(text, sizeof text, "%s%u.", m_bNegative ? "-" : "", m_nWhole);
    // The zero padding keeps the place of the digits: fraction 5 with 2 decimals is written "05".
    // The limit of 40 keeps the text well within the buffer.
    if (m_nDecimals > 0 && m_nDecimals < 40)
        length +=
            std::snprintf(text + length, sizeof text - size_t(length), "%0*u", m_nDecimals, m_nFraction);
    // The point written above stops this loop before the whole part: "20.50000" becomes "20.5",
    // and "20.00000" becomes "20.", which then loses its point.
    while (length > 0 && text[length - 1] == '0' && std::memchr(text, '.', size_t(length)))
        --length;
    if (length > 0 && text[length - 1] == '.') --length;
    return CString(text, length);
}

BOOL CFixedDecimal::Parse(LPCTSTR text)
{
    double value;
    const char* rest;
    if (!ReadNumber(text, value, rest)) return FALSE;
    FromDouble(value);
    return TRUE;
}

CString CFixedDecimal::FormatMeasurement(int units) const
{
    if (units < 0 || units > 3) return FormatFixedPoint(ToDouble(), m_nDecimals);
    return FormatFixedPoint(ToDouble() * kUnitFactors[units], m_nDecimals) + kUnitTexts[units];
}

CString CFixedDecimal::FormatShownMeasurement(int units) const
{
    constexpr int kShownDecimals = 6;
    const int decimals = std::min(int(m_nDecimals), kShownDecimals);
    if (units < 0 || units > 3) return FormatFixedPoint(ToDouble(), decimals);
    return FormatFixedPoint(ToDouble() * kUnitFactors[units], decimals) + kUnitTexts[units];
}

BOOL CFixedDecimal::ParseMeasurement(LPCTSTR text, int units)
{
    double value;
    const char* rest;
    if (!ReadNumber(text, value, rest)) return FALSE;
    CString unit(rest);
    unit.Trim();
    MakeUpperAnsi(unit);
    if (unit == "CM")
        value /= 2.54;
    else if (unit == "MM")
        value /= 25.4;
    else if (unit == "PT")
        value /= 72.0;
    else if (unit.IsEmpty() && units >= 1 && units <= 3)
        value /= kUnitFactors[units];
    FromDouble(value);
    return TRUE;
}

namespace {

CFixedDecimal s_wholeNumbers[501];

} // namespace

void FillWholeNumberTable()
{
    for (int n = 0; n <= 500; ++n)
        s_wholeNumbers[n].FromDouble(n);
}

const CFixedDecimal& GetWholeNumber(int n)
{
    return s_wholeNumbers[n >= 0 && n <= 500 ? n : 0];
}
