#pragma once
// Times of day: whole minutes since midnight (0 to 1439; -1, or any value outside, for no time),
// shown and typed on the 12-hour or the 24-hour clock ("Use24HourClock").

#include "platform/base/String.h"
#include "platform/base/Types.h"

inline constexpr int NO_TIME = -1;

// No time gives the empty text. 24-hour clock: "07:30"; 12-hour clock: "7:30am", "12:30pm".
CString FormatTime(int minutes, BOOL use24HourClock);

// "Invalid hour" for hours outside 0..23, else "Invalid minute" for minutes outside 0..59.
BOOL ValidateHourMinute(int hours, int minutes, CString* error = nullptr);

// Reads a typed time ("7:30", "7:30pm", "19", "12am"); an empty text gives no time. On the 12-hour
// clock a bare hour below 8 is in the evening. On failure the time is unchanged and `error` receives
// the message followed by the expected format.
BOOL ParseTime(LPCTSTR text, int& time, BOOL use24HourClock, CString* error = nullptr);
