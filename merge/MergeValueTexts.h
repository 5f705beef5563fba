#pragma once
// Values as a merge item prints them, shared by the kinds that ask for a value and those that read it
// from a record.

#include "platform/base/String.h"
#include "platform/base/Types.h"

class CCurrencyAmount;
class CPartialDate;

// The amount in the formats of its sign; empty for no amount, and for zero unless zero is shown.
CString MergeAmountText(const CCurrencyAmount& amount, const CString& positiveFormat,
                        const CString& negativeFormat, BOOL showZero);
// The date in the format, ages and other texts relative to a date counted to today.
CString MergeDateText(const CPartialDate& date, const CString& format);
// The number with zeros after the sign up to `minDigits` characters (none for 0 or less).
CString MergeNumberText(int number, int minDigits);
