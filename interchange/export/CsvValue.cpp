/*
 * Quotes delimited values and tests whether they need it, one character at a time.
 */
#include "interchange/export/CsvValue.h"

CString QuoteCsvValue(const CString& value, char quote)
{
    CString quoted;
    quoted += quote;
    for (int n = 0; n < value.GetLength(); ++n) {
        // With a double quotation mark as quote, a"b becomes "a""b".
        if (value[n] == quote) quoted += quote;
        quoted += value[n];
    }
    quoted += quote;
    return quoted;
}

BOOL NeedsCsvQuotes(const CString& value, const CString& delimiter)
{
    for (int n = 0; n < value.GetLength(); ++n) {
        const char c = value[n];
        if (c == kCsvQuote || c == '\r' || c == '\n') return TRUE;
        // Only the delimiter's first character counts; an empty delimiter matches nothing.
        if (!delimiter.IsEmpty() && c == delimiter[0]) return TRUE;
    }
    return FALSE;
}
