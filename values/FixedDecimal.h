#pragma once
// CFixedDecimal: a decimal number kept with a fixed number of decimals, for percentages (tax rates,
// scaling factors, genetic proportions) and for measurements, which are held in inches and shown in
// the user's unit ("MeasurementUnits": 0 inches, 1 millimetres, 2 centimetres, 3 points).

#include "platform/base/String.h"
#include "platform/base/Types.h"

class CFixedDecimal
{
public:
    CFixedDecimal() = default;

    double ToDouble() const;
    // Rounds half a unit of the last decimal up in magnitude; a value within half a unit of zero is
    // zero, never negative. The whole part must fit 32 unsigned bits.
    void FromDouble(double x);
    // Raises or lowers the number of decimals one step at a time; lowering drops digits.
    void SetDecimals(int decimals);
    // Three-way; the operand with fewer decimals is raised to the other's number first.
    int Compare(const CFixedDecimal& other) const;
    void Add(const CFixedDecimal& other);
    // a - b with the larger of the two numbers of decimals.
    static CFixedDecimal Subtract(const CFixedDecimal& a, const CFixedDecimal& b);

    // The decimals with trailing zeros (and then a trailing point) removed: 17.5 is "17.5", 20 is "20".
    CString ToText() const;
    CString FormatPercent() const { return ToText() + "%"; }
    // The number at the start of the text (characters "-", "." and digits, after leading blanks;
    // whatever follows, such as "%", is ignored). A blank text reads as zero. A text that does not
    // begin with a number, or whose number is out of range, is refused and the value kept.
    BOOL Parse(LPCTSTR text);

    // The inch value in the unit with the value's decimals and the unit's text (" mm"); a unit
    // outside 0..3 writes inches without a unit text.
    CString FormatMeasurement(int units) const;
    // The same for eyes: the number in the unit rounded to 6 decimals first, so that a length kept in
    // inches to 8 decimals reads as it was entered in another unit ("0.63 cm", not "0.63000001 cm").
    // Stored texts keep FormatMeasurement and every decimal.
    CString FormatShownMeasurement(int units) const;
    // The number as Parse reads it, in the unit named after it ("CM", "MM", "PT", any case; any
    // other text means inches), or in `units` when nothing follows.
    BOOL ParseMeasurement(LPCTSTR text, int units);

    UINT m_nWhole = 0;        // whole part of the magnitude
    UINT m_nFraction = 0;     // decimals of the magnitude, below 10^m_nDecimals
    BOOL m_bNegative = FALSE; // never set for zero
    int m_nDecimals = 5;
};

// The whole numbers 0 to 500 as process-wide constants, filled at start-up.
void FillWholeNumberTable();
// Entry n (0..500) of the table; any other n gives entry 0.
const CFixedDecimal& GetWholeNumber(int n);
