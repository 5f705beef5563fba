#pragma once
// The standard currency formats that the preferences offer, in the order of their choice lists, and
// what a format looks like to the user and which colour it gives amounts in record lists.

#include "platform/base/Array.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

struct CCurrencySettings;

// Fills both lists once at start-up (a later call changes nothing).
void InitCurrencyFormatLists();
// 24 formats for positive amounts, 84 for negative ones.
const CStringArray& GetPositiveCurrencyFormats();
const CStringArray& GetNegativeCurrencyFormats();

// The format with every "S" replaced by the currency symbol and every "." by the decimal symbol.
CString FormatDisplayText(LPCTSTR format, const CCurrencySettings& settings);

// What GetCurrencyFormatColour answers for a format that names no colour: draw in the standard colour.
constexpr COLORREF kDefaultCurrencyColour = 0xFF000000;

// The text colour named after "#": "red", "blue" or "green" (exactly); any other name, or none,
// gives kDefaultCurrencyColour.
COLORREF GetCurrencyFormatColour(LPCTSTR format);
