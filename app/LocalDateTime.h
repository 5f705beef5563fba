#pragma once
// File times as the user reads dates and times: the date in the output date format of the
// preferences ("dd/mm/yyyy" when none is set), ", ", and the time of day on the clock the preferences
// choose. Installed as the formatter of file times at start-up.

#include "platform/base/String.h"

CString FormatLocalDateTime(int year, int month, int day, int hour, int minute);
