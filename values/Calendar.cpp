/*
 * Converts between dates and day numbers through one anchor, the day number of a year's 1 January:
 * DayNumber adds months and days to it, and FromDayNumber searches for the right year and then
 * peels the months off again. Today's date comes from the system clock unless SetTodayForTests has
 * stored a year other than 0 in the static variables, which GetToday looks at first.
 */
#include "values/Calendar.h"

#include <ctime>

namespace {

constexpr int kMonthLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The day number of 1 January 2000 less 2000 years' worth of days: year 0's new year's day + 1.
constexpr long long kEpoch = 1721061;

int s_todayYear = 0;
int s_todayMonth = 0;
int s_todayDay = 0;

// Day number of 1 January of the year. Integer division truncates toward zero, so negative years
// need their own offsets to keep counting leap days the proleptic way.
long long NewYearsDay(long long year)
{
    long long days;
    if (year >= 0)
        days = year * 365 + year / 4 - year / 100 + year / 400 + kEpoch;
    else
        days = year * 365 + (year - 3) / 4 + (99 - year) / 100 + (year - 399) / 400 + kEpoch;
    // The division terms already count the year's own leap day, which falls after 1 January, so it
    // is taken back: 2000 gives 2,451,546 and then 2,451,545.
    const bool leap = year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
    return leap ? days - 1 : days;
}

} // namespace

BOOL IsLeapYear(int year)
{
    return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
}

int DaysInMonth(int year, int month)
{
    if (month < 1 || month > 12) return -1;
    if (month == 2 && IsLeapYear(year)) return 29;
    return kMonthLengths[month - 1];
}

int DayOfWeek(int year, int month, int day)
{
    // January and February count as months of the year before, which puts the leap day at the end
    // of the counted year.
    const int a = year - (14 - month) / 12;
    return (day + a + a / 4 + a / 400 + (372 - ((14 - month) % 12) * 31) / 12 - a / 100) % 7 + 1;
}

int DayNumber(int year, int month, int day)
{
    long long number = NewYearsDay(year);
    for (int m = 1; m < month && m <= 12; ++m)
        number += DaysInMonth(year, m);
    return int(number + day - 1);
}

void FromDayNumber(int dayNumber, int& year, int& month, int& day)
{
    // A first guess that the loops correct in either direction: 2,451,545 gives 2001, whose 1
    // January is later, so y drops to 2000.
    long long y = (dayNumber - 1721060LL) / 365;
    while (dayNumber < NewYearsDay(y))
        --y;
    while (dayNumber >= NewYearsDay(y + 1))
        ++y;
    long long rest = dayNumber - NewYearsDay(y);
    int m = 1;
    for (; m < 12 && rest >= DaysInMonth(int(y), m); ++m)
        rest -= DaysInMonth(int(y), m);
    year = int(y);
    month = m;
    day = int(rest) + 1;
}

void GetToday(int& year, int& month, int& day)
{
    if (s_todayYear != 0) {
        year = s_todayYear;
        month = s_todayMonth;
        day = s_todayDay;
        return;
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    year = local.tm_year + 1900;
    month = local.tm_mon + 1;
    day = local.tm_mday;
}

void SetTodayForTests(int year, int month, int day)
{
    s_todayYear = year;
    s_todayMonth = month;
    s_todayDay = day;
}
