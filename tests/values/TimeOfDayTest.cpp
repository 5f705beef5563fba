/*
 * Checks the conversion between clock texts and minutes since midnight, on the 24-hour and the
 * 12-hour clock. Tables of cases drive ParseTime and FormatTime, and a round trip feeds formatted
 * times back to the parser. A refused text must leave the time alone and give a reason followed by
 * a format hint, while blank text is accepted and means NO_TIME.
 */
#include "values/TimeOfDay.h"

#include <gtest/gtest.h>

namespace {

// The parser appends the hint of the clock in use to its reason, so the full expected error is the
// reason plus one of these two.
const char* kHint24 = "\n\nExpected format is 'HH:MM', e.g. '7:30'.";
const char* kHint12 = "\n\nExpected format is 'HH:MMam/pm', e.g. '7:30pm'.";

TEST(TimeOfDay, ReadsTypedTimesOnEitherClock)
{
    // "7:30" is 7 * 60 + 30 = 450, and pm adds 720 to give 1170, even on the 24-hour clock. There
    // 19:30pm is refused, while the 12-hour clock still takes 14:00 without a suffix.
    const struct
    {
        BOOL use24;
        const char* text;
        int minutes; // when error is null
        const char* error;
    } cases[] = {
        {TRUE, "7:30", 450, nullptr},
        {TRUE, "0:05", 5, nullptr},
        {TRUE, " 23:59 ", 1439, nullptr},
        {TRUE, "19", 1140, nullptr},
        {TRUE, "7:30pm", 1170, nullptr},
        {TRUE, "19:30pm", 0, "Invalid hour"},
        {TRUE, "24:00", 0, "Invalid hour"},
        {FALSE, "7:30", 1170, nullptr}, // a bare hour below 8 is in the evening
        {FALSE, "8:15", 495, nullptr},
        {FALSE, "12:00", 720, nullptr},
        {FALSE, "12:00am", 0, nullptr},
        {FALSE, "12:30AM", 30, nullptr},
        {FALSE, "9:30 am", 570, nullptr},
        {FALSE, "14:00", 840, nullptr},
        {FALSE, "7", 1140, nullptr},
        {FALSE, "7pm", 1140, nullptr},
        {FALSE, "0:30", 0, "Invalid hour"},
        {FALSE, ":30", 0, "Hour is missing"},
        {FALSE, "pm", 0, "Hour is missing"},
        {FALSE, "7:30x", 0, "Invalid time"},
        {FALSE, "7:75", 0, "Invalid Minute"},
        {FALSE, "7 3:30", 0, "Invalid hour"},
        {FALSE, "x:30", 0, "Invalid hour"},
    };
    for (const auto& c : cases) {
        // No case expects 99, so finding it afterwards proves that a refused text stored nothing.
        int time = 99;
        CString error;
        const BOOL ok = ParseTime(c.text, time, c.use24, &error);
        if (c.error) {
            EXPECT_FALSE(ok) << c.text;
            EXPECT_EQ(error, CString(c.error) + (c.use24 ? kHint24 : kHint12)) << c.text;
            EXPECT_EQ(time, 99) << c.text;
        } else {
            EXPECT_TRUE(ok) << c.text << error.GetString();
            EXPECT_EQ(time, c.minutes) << c.text << (c.use24 ? " (24)" : " (12)");
        }
    }
}

TEST(TimeOfDay, BlankTextIsNoTime)
{
    // A valid starting time shows that NO_TIME is really written and not just left over.
    int time = 450;
    EXPECT_TRUE(ParseTime("   ", time, FALSE));
    EXPECT_EQ(time, NO_TIME);
    time = 450;
    EXPECT_TRUE(ParseTime(nullptr, time, TRUE));
    EXPECT_EQ(time, NO_TIME);
}

TEST(TimeOfDay, FormatsOnEitherClockAndNothingForNoTime)
{
    // Minute 0 is shown as 12:00am and 750 as 12:30pm, since hours 0 and 12 both read 12. The
    // values -1 and 1440 lie just outside the day and give an empty text.
    const struct
    {
        int minutes;
        BOOL use24;
        const char* text;
    } cases[] = {
        {0, FALSE, "12:00am"}, {750, FALSE, "12:30pm"}, {1170, FALSE, "7:30pm"}, {545, FALSE, "9:05am"},
        {1439, TRUE, "23:59"}, {5, TRUE, "00:05"},      {-1, TRUE, ""},          {1440, FALSE, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatTime(c.minutes, c.use24), c.text) << c.minutes;
    // What is shown reads back as the same time.
    for (int minutes = 0; minutes < 1440; minutes += 7) {
        for (BOOL use24 : {FALSE, TRUE}) {
            int read = -1;
            ASSERT_TRUE(ParseTime(FormatTime(minutes, use24), read, use24));
            ASSERT_EQ(read, minutes) << FormatTime(minutes, use24).GetString();
        }
    }
}

TEST(TimeOfDay, ValidatesHoursBeforeMinutes)
{
    CString error;
    // Both parts are out of range here, and the hour is the one reported.
    EXPECT_FALSE(ValidateHourMinute(24, 75, &error));
    EXPECT_EQ(error, "Invalid hour");
    EXPECT_FALSE(ValidateHourMinute(23, 60, &error));
    EXPECT_EQ(error, "Invalid minute");
    EXPECT_TRUE(ValidateHourMinute(0, 0));
}

} // namespace
