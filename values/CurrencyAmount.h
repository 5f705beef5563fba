#pragma once
// CCurrencyAmount: money in whole units and hundredths packed into one 32-bit word, with a flag for
// an empty field. Amounts are typed and shown through currency formats: "S" the currency symbol,
// "." the decimal symbol, "X" the whole units with digit grouping, "Y" the hundredths, "y" the
// hundredths only when not zero, "#" and a colour name ending the format; other characters stand
// for themselves ("SX.Y", "(X.YS)", "-SX.y#red").

#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <cstdint>

class CArchive;

// The symbols the formats are read and written with (the currency preferences), and the regional
// formats that an empty format stands for when parsing.
struct CCurrencySettings
{
    CString m_strSymbol = "\xA3"; // "CurrencySymbol"
    CString m_strDecimal = ".";   // "CurrencyFractionalSymbol"
    CString m_strGroup = ",";     // "CurrencyGroupSymbol"
    int m_nGroupDigits = 3;       // "CurrencyGroupDigitsCount"
    CString m_strRegionalPositive = "SX.Y";
    CString m_strRegionalNegative = "(SX.Y)";
};

// The symbols of the currency preferences as they stand ("CurrencySymbol", "CurrencyFractionalSymbol",
// "CurrencyGroupSymbol", "CurrencyGroupDigitsCount"); a default-made CCurrencySettings keeps the fixed
// British symbols.
CCurrencySettings PreferredCurrencySettings();

class CCurrencyAmount
{
public:
    // The stored word holds at most this many whole units.
    static constexpr DWORD kMaxWholeUnits = 9999999;

    double ToDouble() const;
    // Sets the packed word (not the presence flag). Whole units beyond the stored form are held as
    // 9,999,999; a fraction of .995 or more is held as 100 hundredths (the next whole unit).
    void FromDouble(double x);
    // Whether FromDouble keeps the amount as it is: a magnitude below 10,000,000.
    static BOOL CanHold(double x);

    // 0, -1 or 1: signs first, then the magnitudes (100 hundredths counting as one whole unit).
    int Compare(const CCurrencyAmount& other) const;
    // A sum or a difference is always a set amount, whether or not either side was: an empty
    // amount counts as 0. Computed in floating point and converted back as FromDouble does.
    void Add(const CCurrencyAmount& other);
    static CCurrencyAmount Sum(const CCurrencyAmount& a, const CCurrencyAmount& b);
    static CCurrencyAmount Difference(const CCurrencyAmount& a, const CCurrencyAmount& b);

    // TRUE when the text is an amount in the positive or else the negative format (an empty format
    // stands for the regional one); an empty text gives no value. An amount too large for the
    // stored form is refused and `error`, when given, receives why. On failure the amount is kept.
    BOOL Parse(LPCTSTR text, LPCTSTR positiveFormat, LPCTSTR negativeFormat,
               const CCurrencySettings& settings, CString* error = nullptr);
    // Why an amount beyond the stored form is refused, naming the largest one held.
    static CString TooLargeMessage(const CCurrencySettings& settings);
    // The amount in the format of its sign; empty without a value or without a format.
    CString Format(LPCTSTR positiveFormat, LPCTSTR negativeFormat, const CCurrencySettings& settings) const;

    // Version byte 0, presence byte (1 with a value), then the packed word when present. A bad byte
    // raises "Corrupt file (currency expected)".
    void Serialize(CArchive& ar);

    DWORD GetWholeUnits() const { return m_nValue & 0xFFFFFF; }
    DWORD GetHundredths() const { return (m_nValue >> 24) & 0x7F; }
    BOOL IsNegative() const { return (m_nValue & 0x80000000u) != 0; }

    DWORD m_nValue = 0;       // bits 0-23 whole units, 24-30 hundredths (0..100), 31 sign
    BOOL m_bHasValue = FALSE; // FALSE: the field is empty, whatever m_nValue holds
};

// A signed number of hundredths in the format of its sign, as Format writes an amount; for sums of
// many amounts, which may go beyond what one amount holds and are still shown exactly.
CString FormatCurrencyHundredths(std::int64_t hundredths, LPCTSTR positiveFormat, LPCTSTR negativeFormat,
                                 const CCurrencySettings& settings);
