#pragma once
// The proleptic Gregorian calendar on which dates move and compare: leap years, month lengths,
// weekdays and a continuous day count (the Julian Day Number, with astronomical year numbering).

#include "platform/base/Types.h"

// Divisible by 400, or by 4 and not by 100; for every year, 0 and negative years included.
BOOL IsLeapYear(int year);

// 28 to 31; -1 for a month outside 1..12.
int DaysInMonth(int year, int month);

// 1 for Sunday to 7 for Saturday.
int DayOfWeek(int year, int month, int day);

// The day number of a date: 1 January 2000 is 2,451,545. The month's days are counted from the
// day given, so day 0 or a day past the month's end lands in the neighbouring month.
int DayNumber(int year, int month, int day);

// The date of a day number.
void FromDayNumber(int dayNumber, int& year, int& month, int& day);

// Today's local date from the system clock (month 1..12), or the date the tests set.
void GetToday(int& year, int& month, int& day);

// Tests: make GetToday answer this date from now on; a year of 0 returns to the clock.
void SetTodayForTests(int year, int month, int day);
