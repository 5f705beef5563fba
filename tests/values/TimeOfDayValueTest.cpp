/*
 * Checks the time of day kept as minutes since midnight, and the date and time arithmetic built on
 * it. The first tests set, order, store and load a bare time, with Stored and Loaded giving the
 * archive bytes as hexadecimal text. The later ones add minutes to a full moment built by At and
 * compare moments with now. Those that depend on now use a fixture that pins the date and the
 * time.
 */
#include "values/DateTime.h"
#include "values/TimeOfDayValue.h"

#include "platform/base/Exception.h"
#include "tests/persist/ArchiveHex.h"
#include "values/Calendar.h"

#include <gtest/gtest.h>

namespace {

using archive_hex::Loaded;
using archive_hex::Stored;

// The minutes go straight into the field: 23 and 30 give 23 * 60 + 30 = 1410. A month or day of 0
// stands for a missing part.
CDateTime At(int year, int month, int day, int hours, int minutes)
{
    CDateTime moment;
    moment.m_date = CPartialDate(year, month, day);
    moment.m_time.m_nMinutes = hours * 60 + minutes;
    return moment;
}

TEST(TimeOfDayValue, SetValidatesHoursThenMinutes)
{
    CTimeOfDay time(75);
    CString error;
    EXPECT_FALSE(SetTimeOfDay(time, 24, 0, &error));
    EXPECT_EQ(error, "Invalid hour");
    // Hour and minute are both bad, and the hour must win.
    EXPECT_FALSE(SetTimeOfDay(time, -1, 60, &error));
    EXPECT_EQ(error, "Invalid hour");
    EXPECT_FALSE(SetTimeOfDay(time, 23, 60, &error));
    EXPECT_EQ(error, "Invalid minute");
    EXPECT_FALSE(SetTimeOfDay(time, 23, 60));
    // The starting value survives all four refusals, including the one without an error text.
    EXPECT_EQ(time.m_nMinutes, 75);
    EXPECT_TRUE(SetTimeOfDay(time, 23, 59, &error));
    EXPECT_EQ(time.m_nMinutes, 1439);
}

TEST(TimeOfDayValue, NoTimeSortsFirst)
{
    // No time sorts before midnight and is not equal to it, although midnight is minute 0.
    EXPECT_EQ(CompareTimeOfDay(CTimeOfDay(), CTimeOfDay(0)), -1);
    EXPECT_EQ(CompareTimeOfDay(CTimeOfDay(600), CTimeOfDay(599)), 1);
    EXPECT_EQ(CompareTimeOfDay(CTimeOfDay(), CTimeOfDay()), 0);
}

TEST(TimeOfDayValue, StoresTheValuePlusOneInAWord)
{
    // The low byte comes first: no time is 0, midnight is 1, and 1439 becomes 1440 = 0x05A0,
    // written a005.
    EXPECT_EQ(Stored([](CArchive& ar) { WriteTimeOfDay(ar, CTimeOfDay()); }), "0000");
    EXPECT_EQ(Stored([](CArchive& ar) { WriteTimeOfDay(ar, CTimeOfDay(0)); }), "0100");
    EXPECT_EQ(Stored([](CArchive& ar) { WriteTimeOfDay(ar, CTimeOfDay(1439)); }), "a005");

    CTimeOfDay time(5);
    Loaded("0000", [&](CArchive& ar) { ReadTimeOfDay(ar, time); });
    EXPECT_EQ(time.m_nMinutes, NO_TIME);
    Loaded("a005", [&](CArchive& ar) { ReadTimeOfDay(ar, time); });
    EXPECT_EQ(time.m_nMinutes, 1439);
}

TEST(TimeOfDayValue, StoredWordAbove1440Raises)
{
    // a105 is 0x05A1 = 1441, the first word past the last minute of the day, and ffff is the
    // largest word there is.
    for (const char* hex : {"a105", "ffff"}) {
        CTimeOfDay time(5);
        try {
            Loaded(hex, [&](CArchive& ar) { ReadTimeOfDay(ar, time); });
            // Reached only when the read raised nothing, which would otherwise pass unnoticed.
            ADD_FAILURE() << hex;
        } catch (CArchiveException& e) {
            EXPECT_EQ(e.m_cause, CArchiveException::genericException);
        }
        // Checked after the exception: the earlier 5 must be gone, so a caller that catches it
        // finds no time.
        EXPECT_EQ(time.m_nMinutes, NO_TIME) << hex;
    }
}

TEST(DateTime, AddMinutesCarriesDaysAcrossMidnight)
{
    // 23:30 plus 45 is minute 1455, which is one day and 15 minutes. Negative sums round down to
    // the earlier day: 0:10 less 20 is -10, so one day back and minute 1430, 23:50. Likewise -2881
    // goes back three days and leaves 1439.
    const struct
    {
        CDateTime start;
        int minutes;
        CDateTime expected;
    } cases[] = {
        {At(2024, 3, 10, 23, 30), 45, At(2024, 3, 11, 0, 15)},
        {At(2024, 3, 10, 0, 10), -20, At(2024, 3, 9, 23, 50)},
        {At(2024, 3, 10, 8, 0), 2880, At(2024, 3, 12, 8, 0)},
        {At(2024, 3, 1, 0, 0), -1, At(2024, 2, 29, 23, 59)},
        {At(2023, 12, 31, 12, 0), 3 * 1440 + 60, At(2024, 1, 3, 13, 0)},
        {At(2024, 3, 10, 0, 0), -2881, At(2024, 3, 7, 23, 59)},
        {At(2024, 0, 0, 22, 0), 180, At(2024, 1, 2, 1, 0)}, // a missing month and day count as 1
    };
    for (const auto& c : cases) {
        CDateTime moment = c.start;
        moment.AddMinutes(c.minutes);
        EXPECT_EQ(moment.m_date, c.expected.m_date) << c.minutes;
        EXPECT_EQ(moment.m_time.m_nMinutes, c.expected.m_time.m_nMinutes) << c.minutes;
    }
    // Adding 0 must not fill in the missing month and day, as the 180-minute case does.
    CDateTime unchanged = At(2024, 0, 0, 22, 0);
    unchanged.AddMinutes(0);
    EXPECT_EQ(unchanged.m_date.m_nMonth, 0);
}

// Now is 15 June 2026, 12:00.
class DateTimeNow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetTodayForTests(2026, 6, 15);
        SetTimeOfDayForTests(12 * 60);
    }
    // The pinned date and time are not held by the fixture, so they would outlast the test and
    // reach later ones if not reset here.
    void TearDown() override
    {
        SetTodayForTests(0, 0, 0);
        SetTimeOfDayForTests(NO_TIME);
    }
};

TEST_F(DateTimeNow, ComparesDateThenTimeWithMissingPartsEqual)
{
    // The date decides first: 16 June at 0:00 is later than now although its time is earlier. With
    // month and day missing only the time is left, so 11:00 passes and 13:00 does not. The present
    // minute itself counts as TRUE.
    const struct
    {
        CDateTime moment;
        BOOL atOrBefore;
    } cases[] = {
        {At(2026, 6, 15, 12, 0), TRUE}, {At(2026, 6, 15, 11, 59), TRUE}, {At(2026, 6, 15, 12, 1), FALSE},
        {At(2026, 0, 0, 11, 0), TRUE},  {At(2026, 0, 0, 13, 0), FALSE},  {At(2026, 6, 0, 11, 0), TRUE},
        {At(2026, 6, 16, 0, 0), FALSE}, {At(2026, 5, 31, 23, 59), TRUE}, {At(2025, 12, 31, 23, 0), TRUE},
        {At(2027, 1, 1, 0, 0), FALSE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.moment.IsAtOrBeforeNow(), c.atOrBefore)
            << c.moment.m_date.m_nYear << "-" << c.moment.m_date.m_nMonth << "-" << c.moment.m_date.m_nDay
            << " " << c.moment.m_time.m_nMinutes;

    // A time without a value takes the current one, which is both returned and stored in the
    // argument.
    CTimeOfDay now;
    EXPECT_EQ(TimeOfDayMinutes(now), 720);
    EXPECT_EQ(now.m_nMinutes, 720);
}

} // namespace
