/*
 * Sets a time of day from the local clock or from hours and minutes, compares two of them, and
 * moves them to and from an archive.
 */
#include "values/TimeOfDayValue.h"

#include "platform/base/Archive.h"
#include "platform/base/Exception.h"

#include <ctime>

namespace {

// Shared by all callers of TimeOfDayMinutes: any value but NO_TIME replaces the clock until it is
// set back.
int s_testMinutes = NO_TIME;

} // namespace

int TimeOfDayMinutes(CTimeOfDay& value)
{
    if (s_testMinutes != NO_TIME) {
        value.m_nMinutes = s_testMinutes;
        return value.m_nMinutes;
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    value.m_nMinutes = local.tm_hour * 60 + local.tm_min;
    return value.m_nMinutes;
}

BOOL SetTimeOfDay(CTimeOfDay& value, int hours, int minutes, CString* error)
{
    if (!ValidateHourMinute(hours, minutes, error)) return FALSE;
    value.m_nMinutes = hours * 60 + minutes;
    return TRUE;
}

int CompareTimeOfDay(const CTimeOfDay& a, const CTimeOfDay& b)
{
    if (a.m_nMinutes < b.m_nMinutes) return -1;
    return a.m_nMinutes > b.m_nMinutes ? 1 : 0;
}

void WriteTimeOfDay(CArchive& ar, const CTimeOfDay& value)
{
    // The value must be from -1 to 1439: 1440 would be written as 1441, which ReadTimeOfDay
    // refuses.
    ar << WORD(value.m_nMinutes + 1);
}

void ReadTimeOfDay(CArchive& ar, CTimeOfDay& value)
{
    WORD stored = 0;
    ar >> stored;
    if (stored > 1440) {
        // Set before the throw, so a caller that catches the exception does not go on with the
        // earlier time.
        value.m_nMinutes = NO_TIME;
        throw CArchiveException(CArchiveException::genericException);
    }
    value.m_nMinutes = int(stored) - 1;
}

void SetTimeOfDayForTests(int minutes)
{
    s_testMinutes = minutes;
}
