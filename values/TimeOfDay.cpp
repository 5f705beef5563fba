/*
 * Converts between minutes since midnight and the text a user sees or types. ParseTime splits its
 * text into hours, minutes and a suffix, settles which half of the day is meant, and has
 * ValidateHourMinute check the result before it stores anything.
 */
#include "values/TimeOfDay.h"

#include "text/AnsiChars.h"
#include "text/Trim.h"
#include "values/IntRange.h"

CString FormatTime(int minutes, BOOL use24HourClock)
{
    if (minutes < 0 || minutes > 1439) return CString();
    const int hours = minutes / 60;
    // The 12-hour clock has no hour 0, so 0 gives "12:00am" and 720 gives "12:00pm", while 1170
    // gives "7:30pm".
    CString text;
    if (use24HourClock)
        text.Format("%02d:%02d", hours, minutes % 60);
    else if (hours < 12)
        text.Format("%d:%02dam", hours == 0 ? 12 : hours, minutes % 60);
    else
        text.Format("%d:%02dpm", hours == 12 ? 12 : hours - 12, minutes % 60);
    return text;
}

BOOL ValidateHourMinute(int hours, int minutes, CString* error)
{
    if (hours < 0 || hours > 23) {
        if (error) *error = "Invalid hour";
        return FALSE;
    }
    if (minutes < 0 || minutes > 59) {
        if (error) *error = "Invalid minute";
        return FALSE;
    }
    return TRUE;
}

BOOL ParseTime(LPCTSTR text, int& time, BOOL use24HourClock, CString* error)
{
    CString hint;
    if (error) {
        hint = "\n\nExpected format is 'HH:MM";
        if (!use24HourClock) hint += "am/pm";
        hint += "', e.g. '7:30";
        if (!use24HourClock) hint += "pm";
        hint += "'.";
    }
    const auto fail = [&](LPCTSTR message) {
        if (error) *error = CString(message) + hint;
        return FALSE;
    };

    CString whole(text);
    TrimText(whole);
    if (whole.IsEmpty()) {
        time = NO_TIME;
        return TRUE;
    }

    // Hours before the first ":", minutes the digits after it; without ":" the leading digits are
    // the hours. Whatever follows the digits is the am/pm suffix.
    const int colon = whole.Find(':');
    CString hoursText, minutesText, rest;
    if (colon >= 0) {
        hoursText = whole.Left(colon);
        rest = whole.Mid(colon + 1);
    } else {
        rest = whole;
    }
    int digits = 0;
    // "7:30 pm" yields the hours "7", the minutes "30" and, once trimmed, the suffix "pm". In
    // "7pm" the digits are the hours.
    while (digits < rest.GetLength() && IsAnsiDigit(rest[digits]))
        ++digits;
    (colon >= 0 ? minutesText : hoursText) = rest.Left(digits);
    CString suffix = rest.Mid(digits);
    TrimText(hoursText);
    TrimText(minutesText);
    TrimText(suffix);

    if (hoursText.IsEmpty()) return fail("Hour is missing");
    int hours;
    if (!ParseWholeNumber(hoursText, hours)) return fail("Invalid hour");

    bool pm = suffix.CompareNoCase("pm") == 0;
    const bool am = suffix.CompareNoCase("am") == 0;
    if (!suffix.IsEmpty() && !pm && !am) return fail("Invalid time");
    bool hasSuffix = !suffix.IsEmpty();
    // An hour from 13 to 23 without a suffix is rewritten as its pm form: 19 becomes 7 pm and
    // turns into 19 again below. Without this step "19" would fail the 1 to 12 check on the
    // 12-hour clock. "19pm" is not rewritten and fails there.
    if (!hasSuffix && hours >= 13 && hours <= 23) {
        hours -= 12;
        pm = true;
        hasSuffix = true;
    }

    const bool twelveHourReading = hasSuffix || !use24HourClock;
    if (twelveHourReading ? (hours < 1 || hours > 12) : (hours < 0 || hours > 23))
        return fail("Invalid hour");
    // On the 12-hour clock a bare "7:30" becomes 19 * 60 + 30 = 1170, while a bare "8:00" stays
    // 480, in the morning. Hour 12 is noon already and gets nothing added; "12am" becomes 0.
    if (pm || (twelveHourReading && !hasSuffix && (hours < 8 || hours == 12))) {
        if (hours != 12) hours += 12;
    } else if (am && hours == 12) {
        hours = 0;
    }

    // Missing minutes count as 0, so "7pm" gives 1140.
    int minutes = 0;
    if (!minutesText.IsEmpty() && (!ParseWholeNumber(minutesText, minutes) || minutes < 0 || minutes > 59))
        return fail("Invalid Minute");

    CString message;
    if (!ValidateHourMinute(hours, minutes, &message)) return fail(message);
    time = hours * 60 + minutes;
    return TRUE;
}
