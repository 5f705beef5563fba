#pragma once
// The checks of typed field values: the range of a whole number and the spin control beside it, and
// the check of an address or telephone text against the data format the record chose for it.

#include "platform/base/String.h"
#include "platform/base/Types.h"

// The part of [minimum, maximum] that a spin control can step through.
struct CSpinRange
{
    int low;
    int high;
};
CSpinRange SpinRangeFor(int minimum, int maximum);

// The decimal text of a stored number, clamped into the range.
CString NumberFieldText(int number, int minimum, int maximum);

// What a typed number is: nothing, no whole number, above the maximum, below the minimum, or valid
// (then in `number`).
enum ENumberCheck
{
    kNumberValid,
    kNumberEmpty,
    kNumberNotANumber,
    kNumberAboveMaximum,
    kNumberBelowMinimum,
};
int CheckNumberText(const CString& text, int minimum, int maximum, int& number);
// The warning of a refused number, titled with the field's label.
void ShowNumberWarning(int check, const CString& label, int minimum, int maximum);

// How a text fares against a data format definition.
enum EDataFormatCheck
{
    kDataFormatUnreadable,
    kDataFormatMatches,
    kDataFormatMismatch,
};
// Reads the definition as a data format and matches the text: on a mismatch `error` says why and
// `example` holds the format's example text (may be empty). The data formats install it; without one
// every definition is unreadable and so every text passes.
using CDataFormatCheck = int (*)(LPCTSTR definition, LPCTSTR text, CString& error, CString& example);
void SetDataFormatCheck(CDataFormatCheck check);
CDataFormatCheck GetDataFormatCheck();
