#pragma once
// How one value of a delimited line is written so that a spreadsheet, or any reader of comma-separated
// values, takes it back whole: a value between quotation marks has each of its own quotation marks
// doubled, and a line with no quotation marks of its own still puts a value holding the delimiter, a
// double quotation mark or a line break between double quotation marks, so that no value adds a
// column or a row.

#include "platform/base/String.h"

// The quotation mark a layout without quotes falls back to where a value needs one.
inline constexpr char kCsvQuote = '"';

// The value between quote marks, each quote mark inside it doubled.
CString QuoteCsvValue(const CString& value, char quote);
// TRUE when the unquoted value would not read back whole: it holds the delimiter, a double quotation
// mark, a carriage return or a line feed.
BOOL NeedsCsvQuotes(const CString& value, const CString& delimiter);
