#pragma once
// The moments of an appointment (its own, its reminder's, its deletion's) as local wall-clock minutes,
// and the arithmetic of its repeats. A moment keeps its wall-clock time across a daylight-saving
// change: 09:00 repeats at 09:00, whatever the clocks did in between.

#include "platform/base/String.h"
#include "values/DateTime.h"

class CRecord;

// The date and time of two fields: an empty date for an unset date, no time (-1) for an unset time.
CDateTime ReadMoment(CRecord& record, int dateFieldId, int timeFieldId);
// Due when the date is not set, the time is not a valid time of day, or the moment is at or before the
// current local minute.
BOOL IsMomentDue(const CDateTime& moment);

// The repeat period as the lists and forms show it: "not set" for none (0 or less), else in whole
// days, whole hours or minutes: "2 day(s)", "25 hour(s)", "90 minute(s)".
CString DescribeRepeatPeriod(int minutes);

// A repeat count of this or more repeats for ever and is never counted down.
constexpr int kRepeatForever = 999;

struct CNextRepeat
{
    CDateTime moment;
    int count = 0;
};

// The repeat that follows an appointment at `moment` (an unset time counting as midnight) that has
// taken place, with `count` repeats left every `periodMinutes` (below 2: one minute): the first repeat
// that lies after the current minute, the repeats skipped over (the program was not running) counted
// against the count. FALSE when the count runs out before such a repeat, or is not above 0.
BOOL FindNextRepeat(const CDateTime& moment, int count, int periodMinutes, CNextRepeat& next);
