/*
 * Checks how a local date and time are written: the date in the preferred format, or
 * day/month/year when that is empty, then the time by the 24-hour or the am/pm clock.
 */
#include "app/LocalDateTime.h"

#include "persist/PreferenceValues.h"

#include <gtest/gtest.h>

namespace {

TEST(LocalDateTime, FileTimesFollowTheDateFormatAndClockOfThePreferences)
{
    const CString savedFormat = OutputDateFormat;
    const BOOL savedClock = Use24HourClock;
    OutputDateFormat = "";
    Use24HourClock = TRUE;
    EXPECT_EQ(FormatLocalDateTime(2031, 5, 7, 14, 5), CString("07/05/2031, 14:05"));
    OutputDateFormat = "yyyy-mm-dd";
    Use24HourClock = FALSE;
    EXPECT_EQ(FormatLocalDateTime(2031, 5, 7, 14, 5), CString("2031-05-07, 2:05pm"));
    OutputDateFormat = savedFormat;
    Use24HourClock = savedClock;
}

} // namespace
