/*
 * Converts between an int and the text of an edit, an empty edit being NO_INT_VALUE both ways.
 * IntRangeToText pulls a value into the range before showing it, while IntRangeFromText refuses a
 * number outside it; ParseWholeNumber decides what counts as a number.
 */
#include "values/IntRange.h"

#include "text/AnsiChars.h"
#include "text/NumberText.h"

BOOL ParseWholeNumber(LPCTSTR text, int& value)
{
    if (!text) return FALSE;
    const char* p = text;
    while (IsAnsiSpace(BYTE(*p)))
        ++p;
    if (*p == '-') ++p;
    const char* digits = p;
    while (*p >= '0' && *p <= '9')
        ++p;
    if (p == digits) return FALSE;
    while (IsAnsiSpace(BYTE(*p)))
        ++p;
    if (*p != '\0') return FALSE;
    // The scan above settles only the form of the text; whether the number fits an int is left to
    // ParseInt.
    return ParseInt(text, value);
}

CString IntRangeToText(int& value, int minimum, int maximum)
{
    if (value == NO_INT_VALUE) return CString();
    if (value > maximum) value = maximum;
    if (value < minimum) value = minimum;
    return IntToString(value);
}

BOOL IntRangeFromText(LPCTSTR text, int& value, int minimum, int maximum, int flags, CString* error)
{
    CString trimmed(text);
    trimmed.Trim();
    const bool checks = (flags & INTRANGE_NO_CHECKS) == 0;
    if (trimmed.IsEmpty()) {
        if (checks && (flags & INTRANGE_REQUIRED)) {
            if (error) *error = "A number is expected here";
            return FALSE;
        }
        value = NO_INT_VALUE;
        return TRUE;
    }
    int number;
    if (!ParseWholeNumber(trimmed, number)) {
        // TRUE here does not mean that a number was stored: the value is unchanged.
        if (!checks) return TRUE;
        if (error) *error = "A number is expected here";
        return FALSE;
    }
    // Stored before the range checks, so a number refused by them is already in `value`.
    value = number;
    if (!checks) return TRUE;
    if (number > maximum) {
        if (error) error->Format("The maximum value you may enter here is %d", maximum);
        return FALSE;
    }
    if (number < minimum) {
        if (error) error->Format("The minimum value you may enter here is %d", minimum);
        return FALSE;
    }
    return TRUE;
}
