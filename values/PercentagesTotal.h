#pragma once
// The check that a set of percentages are each between 1 and 100 and add up to exactly 100, with the
// complaint worded for the things they share out (a configuration dialog shows it in a message box).

#include "platform/base/String.h"
#include "values/FixedDecimal.h"

// The empty text when every value (the `count` values, then `extra` when given) lies between 1 and 100
// and their total, kept with 5 decimals, is exactly 100; otherwise the complaint, naming the things by
// `singular` and `plural` ("share", "shares").
CString CheckPercentagesTotal(int count, const CFixedDecimal* values, const CFixedDecimal* extra,
                              LPCTSTR singular, LPCTSTR plural);
