/*
 * Reads an appointment's date and time fields as one moment, tells whether it is due, and works
 * out its next repeat. The repeat arithmetic runs on whole minutes, so days and times share one
 * scale.
 */
#include "records/diary/AppointmentMoments.h"

#include "store/records/Record.h"
#include "values/Calendar.h"

namespace {

constexpr long long kMinutesInDay = 1440;

BOOL IsValidTime(int minutes)
{
    return minutes >= 0 && minutes < kMinutesInDay;
}

// Minutes since the start of the day count, an unknown month or day taken as the first.
long long AbsoluteMinutes(const CPartialDate& date, int minutes)
{
    // The defaults matter for partial dates: a year alone counts from 1 January.
    const int day = DayNumber(date.m_nYear, date.m_nMonth ? date.m_nMonth : 1, date.m_nDay ? date.m_nDay : 1);
    return (long long)day * kMinutesInDay + minutes;
}

long long MinutesNow()
{
    int year = 0, month = 0, day = 0;
    GetToday(year, month, day);
    CTimeOfDay now;
    return AbsoluteMinutes(CPartialDate(year, month, day), TimeOfDayMinutes(now));
}

} // namespace

CDateTime ReadMoment(CRecord& record, int dateFieldId, int timeFieldId)
{
    CDateTime moment;
    record.GetFieldTripleOrDefault(moment.m_date, dateFieldId, CPartialDate(), CFieldType::kCurrentValues);
    moment.m_time.m_nMinutes = record.IsFieldEmpty(timeFieldId, CFieldType::kCurrentValues)
                                   ? NO_TIME
                                   : record.GetFieldInt(timeFieldId, NO_TIME, CFieldType::kCurrentValues);
    return moment;
}

// A moment without a date or a valid time counts as due.
BOOL IsMomentDue(const CDateTime& moment)
{
    return moment.m_date.IsEmpty() || !IsValidTime(moment.m_time.m_nMinutes) || moment.IsAtOrBeforeNow();
}

BOOL FindNextRepeat(const CDateTime& moment, int count, int periodMinutes, CNextRepeat& next)
{
    if (count <= 0 || moment.m_date.IsEmpty()) return FALSE;
    // Keeps the division below from meeting zero.
    const long long period = periodMinutes < 2 ? 1 : periodMinutes;
    CDateTime start = moment;
    if (!IsValidTime(start.m_time.m_nMinutes)) start.m_time.m_nMinutes = 0;
    // Computed, not stepped: a minute-long period after months closed would otherwise loop for long.
    const long long behind = MinutesNow() - AbsoluteMinutes(start.m_date, start.m_time.m_nMinutes);
    // The first repeat after now: 150 minutes behind with a period of 60 gives 150 / 60 + 1 = 3
    // steps, 30 minutes ahead. A count of 3 then drops to 0; a count of 2 gives FALSE.
    const long long steps = behind < 0 ? 1 : behind / period + 1;
    if (count < kRepeatForever && steps > count) return FALSE;
    next.moment = start;
    next.moment.AddMinutes(int(steps * period));
    next.count = count < kRepeatForever ? count - int(steps) : count;
    return TRUE;
}
