/*
 * Checks dates whose day or month may be unknown, held as 0, from typed text through formatting,
 * arithmetic and comparison to the archived bytes. The fixture pins today before each of its
 * tests, because two-digit years and the comparisons with today depend on it. Month and weekday
 * names come from shared lists, which one test replaces and then loads again, since the others
 * expect English names. The calendar, archive and format list tests need no pinned date and use
 * plain TEST; they have suite names of their own because GoogleTest allows one fixture class per
 * suite.
 */
#include "values/PartialDate.h"

#include "persist/FileFormatException.h"
#include "resources/resource.h"
#include "tests/persist/ArchiveHex.h"
#include "values/Calendar.h"
#include "values/DateFormatLists.h"
#include "values/DateNames.h"
#include "text/TermTable.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using archive_hex::Loaded;
using archive_hex::Stored;

// Pins "today" for the two-digit years and the comparisons with today.
class PartialDate : public ::testing::Test
{
protected:
    // Runs before each TEST_F, so a test may pin another day itself, as the two-digit year test
    // does, without affecting the next one.
    void SetUp() override { SetTodayForTests(2026, 6, 15); }
    void TearDown() override { SetTodayForTests(0, 0, 0); }
};

struct ParseCase
{
    const char* text;
    const char* format;
    // TRUE accepts "?" or 0 for the day and stores it as 0.
    BOOL partial;
    int year, month, day; // expected date when error is null
    const char* error;
};

TEST_F(PartialDate, ParsesTypedDatesAndNamesTheFirstProblem)
{
    // A day without a month is refused even when partial dates are allowed. "Ma" fits both Mar and
    // May, and the earlier month is taken. The first two rows differ by the century rule: 2000 is
    // divisible by 400 and has a 29 February, 1900 is not and has none.
    const ParseCase cases[] = {
        {"29/2/2000", "dd/mm/yyyy", FALSE, 2000, 2, 29, nullptr},
        {"29/2/1900", "dd/mm/yyyy", FALSE, 0, 0, 0, "Invalid day of the month 29 for Feb 1900"},
        {"?/3/2001", "dd/mm/yyyy", TRUE, 2001, 3, 0, nullptr},
        {"0/3/2001", "dd/mm/yyyy", TRUE, 2001, 3, 0, nullptr},
        {"?/3/2001", "dd/mm/yyyy", FALSE, 0, 0, 0, "The day in the month must be given"},
        {"?/?/2001", "dd/mm/yyyy", FALSE, 0, 0, 0, "The month must be given"},
        {"5/0/2001", "dd/mm/yyyy", TRUE, 0, 0, 0,
         "The day in the month must not be given unless the month is also given"},
        {"5/13/2001", "dd/mm/yyyy", TRUE, 0, 0, 0, "Invalid month"},
        {"5/3/1599", "dd/mm/yyyy", TRUE, 0, 0, 0, "Year must be given"},
        {"5/3", "dd/mm/yyyy", FALSE, 0, 0, 0, "Date is incomplete"},
        // "17" is the day, "00" an unknown month, and no year is left.
        {"1700", "dd/mm/yyyy", TRUE, 0, 0, 0, "Date is incomplete"},
        {"x/3/2001", "dd/mm/yyyy", FALSE, 0, 0, 0, "Date error, 'x' seen but a number was expected"},
        {"05032001", "ddmmyyyy", FALSE, 2001, 3, 5, nullptr},
        {"2001-03-05", "yyyy-mm-dd", FALSE, 2001, 3, 5, nullptr},
        {"  5 .. 3 -- 2001 extra", "dd/mm/yyyy", FALSE, 2001, 3, 5, nullptr},
        {"5 Ma 2001", "dd mmm yyyy", FALSE, 2001, 3, 5, nullptr},
        {"5 MAR 2001", "dd mmm yyyy", FALSE, 2001, 3, 5, nullptr},
        {"5 March 2001", "dd mmmm yyyy", FALSE, 2001, 3, 5, nullptr},
        // Weekday tokens take no word, so the weekday meets the day token.
        {"Tuesday 5 March 2001", "dddd d mmmm yyyy", FALSE, 0, 0, 0,
         "Date error, 'T' seen but a number was expected"},
    };
    for (const ParseCase& c : cases) {
        // Starts from a date that no row expects, so that a failed parse is seen to keep the old
        // value and a successful one to replace it.
        CPartialDate date(1999, 12, 31);
        CString error;
        const BOOL ok = date.Parse(c.text, c.format, c.partial, &error);
        if (c.error) {
            EXPECT_FALSE(ok) << c.text;
            // Reading problems name the expected format; validation messages come alone.
            CString expected(c.error);
            // Month 13 is a number that was read but fails validation, so it gets no hint. The
            // same words do carry the hint when a month name cannot be read, as the next test
            // shows.
            if (expected == "Date is incomplete" || expected.Find("Date error") == 0)
                expected += CString("\n\nExpected date format is ") + c.format + ".";
            EXPECT_EQ(error, expected) << c.text;
            EXPECT_EQ(date, CPartialDate(1999, 12, 31)) << c.text;
        } else {
            EXPECT_TRUE(ok) << c.text << ": " << error.GetString();
            EXPECT_EQ(date, CPartialDate(c.year, c.month, c.day)) << c.text;
        }
    }
}

TEST_F(PartialDate, MonthNamesLongerThanTheAbbreviationsAreRefusedWithTheHint)
{
    CPartialDate date;
    CString error;
    // The mmm token knows March as "Mar", so the longer word does not fit, although a shorter
    // start such as "Ma" does. The full name needs mmmm.
    EXPECT_FALSE(date.Parse("5 March 2001", "dd mmm yyyy", FALSE, &error));
    EXPECT_EQ(error, "Invalid month\n\nExpected date format is dd mmm yyyy.");
}

TEST_F(PartialDate, EmptyTextIsTheEmptyDate)
{
    // The date is filled before each parse, so an empty result proves that Parse cleared it. A
    // null text counts as an empty one.
    CPartialDate date(2001, 3, 5);
    EXPECT_TRUE(date.Parse("", "dd/mm/yyyy", FALSE));
    EXPECT_TRUE(date.IsEmpty());
    date = CPartialDate(2001, 3, 5);
    EXPECT_TRUE(date.Parse(nullptr, "dd/mm/yyyy", FALSE));
    EXPECT_TRUE(date.IsEmpty());
}

// Two-digit years fall in the hundred years ending twenty years after the current year, so that in
// 2026 a typed "24" is this century's and not 1924.
TEST_F(PartialDate, TwoDigitYearsFallInTheWindowEndingTwentyYearsAhead)
{
    // For 2026 the window is 1947 to 2046, so "46" gives 2046 and "47" gives 1947. For 2085 it is
    // 2006 to 2105, which puts "05" in the next century. Four typed digits are taken as they
    // stand.
    const struct
    {
        int today;
        const char* text;
        int year;
    } cases[] = {
        {2026, "1/2/19", 2019}, {2026, "1/2/24", 2024}, {2026, "1/2/46", 2046}, {2026, "1/2/47", 1947},
        {2026, "1/2/99", 1999}, {2026, "1/2/0", 2000},  {2026, "1/2/00", 2000}, {2026, "1/2/2024", 2024},
        {2000, "1/2/20", 2020}, {2000, "1/2/21", 1921}, {2085, "1/2/05", 2105}, {2085, "1/2/06", 2006},
    };
    for (const auto& c : cases) {
        SetTodayForTests(c.today, 1, 1);
        CPartialDate date;
        EXPECT_TRUE(date.Parse(c.text, "dd/mm/yyyy", FALSE)) << c.text;
        EXPECT_EQ(date.m_nYear, c.year) << c.today << " " << c.text;
        if (std::strlen(c.text) > 6) continue; // "yy" takes two digits of a longer year
        EXPECT_TRUE(date.Parse(c.text, "dd/mm/yy", FALSE)) << c.text;
        EXPECT_EQ(date.m_nYear, c.year) << c.today << " " << c.text << " (yy)";
    }
}

TEST_F(PartialDate, FormatsOptionalPartsNamesAndPadding)
{
    // An opening parenthesis makes the next part optional: with day 0, "(dd(/mm/yyyy" gives
    // "03/2001", while plain "dd/mm/yyyy" shows the gap as "?". The empty date gives no text at
    // all, not a row of question marks.
    const struct
    {
        CPartialDate date;
        const char* format;
        const char* text;
    } cases[] = {
        {{2001, 3, 5}, "(dd(/mm/yyyy", "05/03/2001"},
        {{2001, 3, 0}, "(dd(/mm/yyyy", "03/2001"},
        {{2001, 0, 0}, "(dd(/mm/yyyy", "2001"},
        {{2001, 3, 0}, "dd/mm/yyyy", "?/03/2001"},
        {{2001, 3, 5}, "dd mmm yyyy", "05 Mar 2001"},
        {{2001, 3, 5}, "d/m/yy", "5/3/01"},
        {{2000, 3, 5}, "dd/mm/yy", "05/03/00"},
        {{2001, 3, 5}, "(dddd( d( mmmm yyyy", "Monday 5 March 2001"},
        {{2001, 0, 0}, "(dddd( d( mmmm yyyy", "Monday 2001"}, // the weekday of 1 January
        {{2001, 3, 5}, "ddd dd mmm", "Mon 05 Mar"},
        {{2001, 3, 5}, "'dd'-'mm", "05-03"},     // apostrophes are dropped
        {{2001, 3, 5}, "--dd/mm//", "05/03"},    // no separators before or after
        {{2001, 3, 5}, "dd/mm x yyyy", "05/03"}, // "x" ends the format
        {{0, 0, 0}, "dd/mm/yyyy", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.date.Format(c.format), c.text) << c.format;
}

TEST_F(PartialDate, NamesComeFromTheApplicationsLists)
{
    // The full list has twelve names but the short one stops at February, so March and April have
    // no abbreviation. Both lists take effect only once they are loaded from the terms.
    GetTermTable().SetAt("Months", "Januar,Februar,M\xE4rz,April,Mai,Juni,Juli,August,September,Oktober,"
                                   "November,Dezember");
    GetTermTable().SetAt("MonthsAbbrev", "Jan,Feb");
    LoadDateNamesFromTerms();
    CPartialDate date;
    EXPECT_TRUE(date.Parse("5 m\xE4rz 2001", "dd mmmm yyyy", FALSE));
    EXPECT_EQ(date, CPartialDate(2001, 3, 5));
    EXPECT_EQ(date.Format("d mmmm yyyy"), "5 M\xE4rz 2001");
    // A list shorter than the value needs gives the empty name.
    EXPECT_EQ(date.Format("d mmm yyyy"), "5  2001");
    CString error;
    // The message uses the abbreviated name, so April leaves two spaces before the year. A refused
    // Set keeps the old date: the last check of this test still finds 5 March.
    EXPECT_FALSE(date.Set(2001, 2, 30, FALSE, &error));
    EXPECT_EQ(error, "Invalid day of the month 30 for Feb 2001");
    EXPECT_FALSE(date.Set(2001, 4, 31, FALSE, &error));
    EXPECT_EQ(error, "Invalid day of the month 31 for  2001");

    // Clearing the terms does not by itself change the names already loaded, so they are loaded
    // again; otherwise later tests would meet the German months. The checks above use EXPECT, so a
    // failed one does not skip these lines.
    GetTermTable().RemoveAll();
    LoadDateNamesFromTerms(); // no terms: the English lists again
    EXPECT_EQ(date.Format("ddd d mmm yyyy"), "Mon 5 Mar 2001");
}

TEST_F(PartialDate, FormatsAgesAgainstTheReferenceDate)
{
    const CPartialDate born(2000, 1, 15);
    // January has 16 days left after the 15th, February 2000 adds 29 and March 15, which makes 60.
    EXPECT_EQ(born.Format("days", 2000, 3, 15), "60");
    // Thirteen months are complete on 15 February 2001. The fourteenth would end on 15 March, one
    // day later than the reference date, so it does not count.
    EXPECT_EQ(born.Format("months", 2001, 3, 14), "13");
    EXPECT_EQ(born.Format("years", 2001, 3, 14), "1");
    EXPECT_EQ(born.Format("years months", 2001, 1, 14), "0 11");
    // From January 2000 to April 2002 is 27 months: "years" takes 24 of them and "andmonths" gives
    // the other 3. The plain "months" of the next check gives all 27.
    EXPECT_EQ(born.Format("years andmonths", 2002, 4, 15), "2 3");
    // Either date may be the later one.
    EXPECT_EQ(CPartialDate(2002, 4, 15).Format("months", 2000, 1, 15), "27");
    // Ages of partial dates count from the stored date: a month step turns an unknown month into
    // January and then moves it on.
    EXPECT_EQ(CPartialDate(2000, 0, 0).Format("months", 2000, 6, 1), "5");
    // Without a reference date the whole text is "?".
    EXPECT_EQ(born.Format("dd/mm/yyyy (years)", 0, 0, 0), "?");
}

TEST_F(PartialDate, ArithmeticFillsUnknownPartsAndCarries)
{
    CPartialDate date(2001, 0, 0);
    // Even adding no days completes the date, with each unknown part taken as 1.
    date.AddDays(0);
    EXPECT_EQ(date, CPartialDate(2001, 1, 1));
    date = CPartialDate(2000, 3, 1);
    date.AddDays(-1);
    EXPECT_EQ(date, CPartialDate(2000, 2, 29));
    // From 29 February 2000, 365 days reach 28 February 2001, the last day of that month, and one
    // more gives 1 March.
    date.AddDays(366);
    EXPECT_EQ(date, CPartialDate(2001, 3, 1));

    date = CPartialDate(2000, 12, 31);
    // December 2000 plus one month is January 2001, and the other twelve lead to January 2002.
    date.AddMonths(13);
    EXPECT_EQ(date, CPartialDate(2002, 1, 31)); // the day is not checked
    date = CPartialDate(2000, 0, 0);
    // The unknown month counts as January, so two steps give March. The day stays unknown, unlike
    // with AddDays.
    date.AddMonths(2);
    EXPECT_EQ(date, CPartialDate(2000, 3, 0));
    date.AddYears(-10);
    EXPECT_EQ(date, CPartialDate(1990, 3, 0));
}

TEST_F(PartialDate, UnknownPartsSortFirstAndCountAsTodayWhenComparedWithToday)
{
    // An unknown part is held as 0, which is below the first month or day.
    EXPECT_LT(CPartialDate(2001, 0, 0).Compare(CPartialDate(2001, 1, 1)), 0);
    EXPECT_LT(CPartialDate(2001, 3, 0).Compare(CPartialDate(2001, 3, 1)), 0);
    EXPECT_GT(CPartialDate(2001, 3, 2).Compare(CPartialDate(2001, 3, 1)), 0);
    EXPECT_EQ(CPartialDate(2001, 3, 2).Compare(CPartialDate(2001, 3, 2)), 0);

    // Today is 15 June 2026.
    const struct
    {
        // With its gaps filled from today, a bare 2026 or June 2026 equals today and is neither
        // before nor after it.
        CPartialDate date;
        BOOL before, after;
    } cases[] = {
        {{2026, 0, 0}, FALSE, FALSE}, {{2026, 6, 0}, FALSE, FALSE},  {{2026, 6, 14}, TRUE, FALSE},
        {{2026, 7, 1}, FALSE, TRUE},  {{2025, 12, 31}, TRUE, FALSE}, {{2026, 6, 15}, FALSE, FALSE},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.date.IsBeforeToday(), c.before) << c.date.Format("dd/mm/yyyy");
        EXPECT_EQ(c.date.IsAfterToday(), c.after) << c.date.Format("dd/mm/yyyy");
    }
    CPartialDate today;
    today.SetToday();
    EXPECT_EQ(today, CPartialDate(2026, 6, 15));
}

TEST(Calendar, DayNumbersWeekdaysAndLeapYears)
{
    // The count is the Julian day number, which is 2451545 for 1 January 2000. Weekdays run from 1
    // for Sunday to 7 for Saturday.
    EXPECT_EQ(DayNumber(2000, 1, 1), 2451545);
    EXPECT_EQ(DayNumber(1600, 3, 1) + 1, DayNumber(1600, 3, 2));
    EXPECT_EQ(DayOfWeek(2000, 1, 2), 1); // a Sunday
    EXPECT_EQ(DayOfWeek(2000, 1, 1), 7);
    EXPECT_EQ(DayOfWeek(2026, 12, 14), 2);

    // The Gregorian rule is carried back through year 0 to negative years: -400 is a leap year
    // because 400 divides it, and -100 is not.
    for (int year : {2000, 1600, 2024, 0, -4, -400})
        EXPECT_TRUE(IsLeapYear(year)) << year;
    for (int year : {1900, 2001, 2100, -1, -100})
        EXPECT_FALSE(IsLeapYear(year)) << year;
    EXPECT_EQ(DaysInMonth(2000, 2), 29);
    EXPECT_EQ(DaysInMonth(1900, 2), 28);
    // A month outside 1 to 12 gives -1 instead of a length, so callers must test for it before
    // comparing days.
    EXPECT_EQ(DaysInMonth(2001, 13), -1);
    EXPECT_EQ(DaysInMonth(2001, 0), -1);

    // The day count runs without gaps across every month, also before year 0.
    int year, month, day;
    // Steps of a week keep this to about 126,000 rounds for 2,415 years and still touch every
    // month at least four times. ASSERT stops at the first broken date instead of reporting the
    // rest as well.
    for (int n = DayNumber(-10, 1, 1); n < DayNumber(2405, 1, 1); n += 7) {
        FromDayNumber(n, year, month, day);
        ASSERT_EQ(DayNumber(year, month, day), n);
        ASSERT_GE(day, 1);
        ASSERT_LE(day, DaysInMonth(year, month));
    }
    FromDayNumber(2451545, year, month, day);
    EXPECT_EQ(CPartialDate(year, month, day), CPartialDate(2000, 1, 1));
}

TEST(PartialDateStore, StoresVersionPresenceYearMonthAndDay)
{
    CPartialDate date(2001, 3, 5);
    // The bytes are version 0, presence 1, the year with its low byte first (d1 07 is 0x07D1, or
    // 2001), month 3 and day 5. An empty date ends after a presence byte of 0.
    EXPECT_EQ(Stored([&](CArchive& ar) { date.Serialize(ar); }), "0001d1070305");
    CPartialDate partial(2001, 0, 0);
    EXPECT_EQ(Stored([&](CArchive& ar) { partial.Serialize(ar); }), "0001d1070000");
    CPartialDate empty;
    EXPECT_EQ(Stored([&](CArchive& ar) { empty.Serialize(ar); }), "0000");

    // Starts from a different date, so that each load has to overwrite what was there.
    CPartialDate loaded(1990, 1, 1);
    Loaded("0001d1070305", [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(loaded, date);
    Loaded("0000", [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_TRUE(loaded.IsEmpty());
    // A stored year of 0 is no date, whatever month and day follow.
    loaded = CPartialDate(1990, 1, 1);
    Loaded("000100000305", [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(loaded, CPartialDate());
}

TEST(PartialDateStore, DamagedStoredDatesRaiseDateExpected)
{
    // The sub-code tells which byte was refused: 0 for version 1, and 1 for a presence byte of 2.
    // The pairs deduce const char* for their texts, so strings of different lengths share one
    // type.
    for (const auto& [hex, subCode] : {std::pair{"0100", 0}, std::pair{"0002d1070305", 1}}) {
        CPartialDate date;
        try {
            Loaded(hex, [&](CArchive& ar) { date.Serialize(ar); });
            // Reached only if loading raised no exception; without it, a damaged date that loads
            // would pass unnoticed.
            ADD_FAILURE() << hex;
        } catch (CFileFormatException& e) {
            EXPECT_EQ(e.m_nMessageId, IDS_FILE_DATE_EXPECTED);
            EXPECT_EQ(e.m_nSubCode, subCode);
        }
    }
}

TEST(DateFormatLists, HoldTheStandardFormatsWithTheirLabels)
{
    BuildDateFormatLists();
    BuildDateFormatLists(); // a second call adds nothing
    const CDateFormatLists& lists = GetDateFormatLists();
    // The sizes are asserted before the fixed indexes below are used, because a shorter list would
    // be read past its end.
    ASSERT_EQ(lists.m_entryFormats.GetSize(), 72);
    ASSERT_EQ(lists.m_entryLabels.GetSize(), 72);
    ASSERT_EQ(lists.m_displayFormats.GetSize(), 85);
    EXPECT_EQ(lists.m_entryFormats[0], "dd/mm/yyyy");
    EXPECT_EQ(lists.m_entryLabels[0], "dd/mm/yyyy");
    EXPECT_EQ(lists.m_entryFormats[5], "dd/mmm/yy");
    // A label is wording for the reader and not a usable format: mmm is shown as "mon", and the
    // display labels leave out the parentheses.
    EXPECT_EQ(lists.m_entryLabels[5], "dd/mon/yy");
    EXPECT_EQ(lists.m_entryFormats[71], "yyyy mmm dd");
    EXPECT_EQ(lists.m_displayFormats[8], "(dd(/mm/yyyy");
    EXPECT_EQ(lists.m_displayLabels[8], "dd/mm/yyyy");
    EXPECT_EQ(lists.m_displayFormats[77], "andmonths");
    EXPECT_EQ(lists.m_displayLabels[77], "age in months not including years");
    EXPECT_EQ(lists.m_displayFormats[84], "yyyy");
    for (INT_PTR i = 0; i < 72; ++i) {
        EXPECT_EQ(lists.m_exportFormats[i], lists.m_entryFormats[i]);
        EXPECT_EQ(lists.m_importLabels[i], lists.m_entryLabels[i]);
    }

    // The second argument gives the order: 0 month first, 1 day first, 2 year first. With -1 the
    // last argument decides, TRUE meaning day first; otherwise it has no effect in these cases.
    // The first argument asks for optional day and month, which shows in the day-first format but
    // not in the year-first one.
    EXPECT_EQ(DefaultDateFormat(TRUE, 1, FALSE), "(dd(/mm/yyyy");
    EXPECT_EQ(DefaultDateFormat(FALSE, 1, FALSE), "dd/mm/yyyy");
    EXPECT_EQ(DefaultDateFormat(TRUE, 2, TRUE), "yyyy/mm/dd");
    EXPECT_EQ(DefaultDateFormat(FALSE, 0, TRUE), "mm/dd/yyyy");
    EXPECT_EQ(DefaultDateFormat(FALSE, -1, TRUE), "dd/mm/yyyy");
    EXPECT_EQ(DefaultDateFormat(FALSE, -1, FALSE), "mm/dd/yyyy");
}

} // namespace
