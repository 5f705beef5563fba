#pragma once
// Numbers as the short texts in which profile entries, templates, interchange files and dialog
// fields keep them. No parser throws: each returns TRUE and stores the value, or returns FALSE and
// leaves the output untouched. Reading and writing never depend on the process locale.

#include "platform/base/String.h"
#include "platform/base/Types.h"

// Strict signed integer: optional white space, at most one "-" before the digits, decimal digits,
// then optional white space, after which nothing more is examined. White space alone or a lone
// "-" reads as 0. A number outside the 32-bit signed range is rejected.
BOOL ParseInt(LPCTSTR text, int& value);
// The same without a sign: a "-" is an invalid character. Reads a 32-bit word, so the texts of
// UIntToString up to 4294967295 read back (values above INT_MAX are stored as the same word).
BOOL ParseIntValue(LPCTSTR text, int& value);
BOOL ParseIntTo(LPCTSTR text, int& value);

// A decimal number by the C library's scan rules ("%lf"): leading white space skipped, an optional
// sign, digits with an optional "." and exponent; whatever follows the number is ignored.
BOOL ParseDouble(LPCTSTR text, double& value);
// A hexadecimal number by the C library's scan rules, an optional "0x" included; FALSE when no digit
// was read or the number does not fit in 64 bits.
BOOL ParseHex64(LPCTSTR text, ULONGLONG& value);
// Upper-case hexadecimal, no leading zeros, no prefix.
CString FormatHex64(ULONGLONG value);

// Decimal text; with a width above 0, zeros follow the sign until the text (sign included) has that
// many characters. A width of 40 or more gives the empty text.
CString IntToString(int value, int width = -1);
CString UIntToString(UINT value, int width = -1);
CString UIntToStringCopy(UINT value, int width = -1);

// decimals 0: six decimals, trailing zeros removed. decimals > 0: that many, trailing zeros (and a
// final point) removed. decimals < 0: exactly -decimals decimals.
CString FormatFixedPoint(double value, int decimals);

// Tri-state flags: 0 no, 1 yes, 2 not given. One character: "0FNfn" give 0, "1TYty" 1, "2IUiu" 2.
BOOL ParseTriState(LPCTSTR text, int& value);
// "f" for 0, "t" for 1, "i" for any other value.
LPCTSTR TriStateCode(int value);
