#pragma once
// Whole numbers in edits with a range: the text an edit shows for a value and the checks of a typed
// text, with their messages. An empty edit stands for no value (NO_INT_VALUE).

#include "platform/base/String.h"
#include "platform/base/Types.h"

inline constexpr int NO_INT_VALUE = 1000000000;

// Flags of IntRangeFromText.
enum : int
{
    INTRANGE_NO_CHECKS = 1, // store what reads, without messages
    INTRANGE_REQUIRED = 2,  // an empty text is refused (unless INTRANGE_NO_CHECKS)
};

// A whole number and nothing else: optional blanks, at most one "-", digits, optional blanks. A
// plus sign, inner blanks or a number outside the int range are refused; the value is then kept.
BOOL ParseWholeNumber(LPCTSTR text, int& value);

// The text for the value: clamped first to at most the maximum, then to at least the minimum (the
// value takes the clamped number); NO_INT_VALUE shows the empty text.
CString IntRangeToText(int& value, int minimum, int maximum);

// Reads a typed text into the value. Refusals, in this order: "A number is expected here", "The
// maximum value you may enter here is %d", "The minimum value you may enter here is %d"; an empty
// text gives NO_INT_VALUE unless a value is required. FALSE with the message when refused.
BOOL IntRangeFromText(LPCTSTR text, int& value, int minimum, int maximum, int flags,
                      CString* error = nullptr);
