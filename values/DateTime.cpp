#include "values/DateTime.h"

namespace {

constexpr long long kMinutesPerDay = 1440;

int CompareNumbers(int a, int b)
{
    return a < b ? -1 : a > b ? 1 : 0;
}

} // namespace

void CDateTime::AddMinutes(int minutes)
{
    if (minutes == 0) return;
    // Whole days by floor division, as adding or subtracting a day's minutes until the time lies in
    // 0..1439 would give, without looping over a large move.
    const long long t = (long long)m_time.m_nMinutes + minutes;
    long long days = t / kMinutesPerDay;
    long long inDay = t % kMinutesPerDay;
    if (inDay < 0) {
        inDay += kMinutesPerDay;
        --days;
    }
    m_date.AddDays(int(days));
    SetTimeOfDay(m_time, int(inDay / 60), int(inDay % 60));
}

BOOL CDateTime::IsAtOrBeforeNow() const
{
    CPartialDate today;
    today.SetToday();
    CTimeOfDay now;
    TimeOfDayMinutes(now);

    int result = CompareNumbers(m_date.m_nYear, today.m_nYear);
    if (result == 0 && m_date.m_nMonth != 0 && today.m_nMonth != 0) {
        result = CompareNumbers(m_date.m_nMonth, today.m_nMonth);
        if (result == 0 && m_date.m_nDay != 0 && today.m_nDay != 0)
            result = CompareNumbers(m_date.m_nDay, today.m_nDay);
    }
    if (result == 0) result = CompareTimeOfDay(m_time, now);
    return result <= 0;
}
