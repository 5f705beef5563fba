#pragma once
// Spans of days as the records show ages and intervals: weeks and days ("1 week, 3 days").

#include "platform/base/String.h"

// "0 days" for n of 0 or less; otherwise the weeks and the days left over, each left out when 0.
CString FormatDaysAsWeeks(int n);
