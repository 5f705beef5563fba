#pragma once
// Dialog data exchange of a time of day (minutes since midnight, -1 for none) with an edit box, shown
// and read on the clock of the "Use24HourClock" preference.

#include "platform/gui/DataExchange.h"

// A time must be given.
inline constexpr int DDX_TIME_REQUIRED = 1;
// No messages at all, and no required check: a text that is no time leaves the time as it was.
inline constexpr int DDX_TIME_QUIET = 2;

// Loading writes the time into the edit (nothing for no time). Saving reads the edit's text; a text
// that is no time is shown with the expected format and fails the exchange, and so does a missing time
// with DDX_TIME_REQUIRED. A blank edit is cleared.
void DDX_Time(CDataExchange* pDX, int nIDC, int& time, int flags = 0);
