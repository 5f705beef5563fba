/*
 * Joins a date and a time of day into one text, both shaped by the user's preferences.
 */
#include "app/LocalDateTime.h"

#include "persist/PreferenceValues.h"
#include "values/PartialDate.h"
#include "values/TimeOfDay.h"

CString FormatLocalDateTime(int year, int month, int day, int hour, int minute)
{
    const CString format = OutputDateFormat.IsEmpty() ? CString("dd/mm/yyyy") : OutputDateFormat;
    // FormatTime is given minutes since midnight: 14:05 becomes 14 * 60 + 5 = 845.
    return CPartialDate(year, month, day).Format(format) + ", " +
           FormatTime(hour * 60 + minute, Use24HourClock);
}
