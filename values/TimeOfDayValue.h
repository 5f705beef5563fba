#pragma once
// CTimeOfDay: the time-of-day value of time fields, appointments and the created and updated times of
// records: minutes since midnight, 0 to 1439, or -1 (NO_TIME) for no time. Stored as one 16-bit word
// holding the value plus 1, so that the word 0 is no time and 1 to 1440 are 00:00 to 23:59.

#include "platform/base/String.h"
#include "platform/base/Types.h"
#include "values/TimeOfDay.h"

class CArchive;

class CTimeOfDay
{
public:
    CTimeOfDay() = default;
    explicit CTimeOfDay(int minutes) : m_nMinutes(minutes) {}

    int m_nMinutes = NO_TIME;
};

// Sets the value to the local time now (hours times 60 plus minutes, seconds dropped); returns it.
int TimeOfDayMinutes(CTimeOfDay& value);
// Hours 0 to 23 and minutes 0 to 59 set the value and give TRUE; otherwise the value stays and
// `error`, when given, receives "Invalid hour" or "Invalid minute".
BOOL SetTimeOfDay(CTimeOfDay& value, int hours, int minutes, CString* error = nullptr);
// -1, 0 or 1; no time sorts before every time.
int CompareTimeOfDay(const CTimeOfDay& a, const CTimeOfDay& b);

void WriteTimeOfDay(CArchive& ar, const CTimeOfDay& value);
// A stored word of 1441 or more raises CArchiveException (generic) and leaves no time.
void ReadTimeOfDay(CArchive& ar, CTimeOfDay& value);

// Tests: make TimeOfDayMinutes answer these minutes from now on; NO_TIME returns to the clock.
void SetTimeOfDayForTests(int minutes);
