// GEDCOM's date values read as the program's dates: the plain and partial dates, the qualified forms
// as the date they name, and the texts that are not GEDCOM dates.

#include "interchange/import/gedcom/GedcomDate.h"

#include "values/PartialDate.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

TEST(GedcomDate, EveryFormGedcomWritesIsReadAsTheDateItNames)
{
    const struct
    {
        const char* text;
        int year, month, day;
    } cases[] = {
        {"21 OCT 2026", 2026, 10, 21},
        {"1 jan 1999", 1999, 1, 1},
        {"OCT 2026", 2026, 10, 0},
        {"2026", 2026, 0, 0},
        {"  3   Mar\t2024 ", 2024, 3, 3},
        {"@#DGREGORIAN@ 29 FEB 2024", 2024, 2, 29},
        {"ABT 2026", 2026, 0, 0},
        {"ABT    1896", 1896, 0, 0},
        {"EST OCT 2026", 2026, 10, 0},
        {"CAL 21 OCT 2026", 2026, 10, 21},
        {"BEF 1 DEC 1900", 1900, 12, 1},
        {"AFT 1900", 1900, 0, 0},
        {"INT 21 OCT 2026 (the day of the show)", 2026, 10, 21},
        {"FROM 2019 TO 2021", 2019, 0, 0},
        {"FROM 3 MAR 2019", 2019, 3, 3},
        {"TO NOV 2021", 2021, 11, 0},
        {"BET 1 JAN 2020 AND 5 FEB 2020", 2020, 1, 1},
    };
    for (const auto& c : cases) {
        CPartialDate date;
        ASSERT_TRUE(ReadGedcomDate(c.text, TRUE, date)) << c.text;
        EXPECT_EQ(std::tuple(date.m_nYear, date.m_nMonth, date.m_nDay), std::tuple(c.year, c.month, c.day))
            << c.text;
    }
}

TEST(GedcomDate, WhatNamesNoDateIsNotReadAndLeavesTheDateAlone)
{
    for (const char* text : {"",
                             "(unknown)",
                             "INT (unknown)",
                             "Tuesday, 9th November 1841",
                             "21 OCTOBER 2026",
                             "21 2026",
                             "32 OCT 2026",
                             "29 FEB 2023",
                             "0 OCT 2026",
                             "21 OCT",
                             "OCT",
                             "1500",
                             "20260",
                             "BET 2019",
                             "BET 2019 AND soon",
                             "FROM 2019 TO",
                             "ABT",
                             "@#DJULIAN@ 21 OCT 1700",
                             "21 OCT 2026 B.C.",
                             "2026 OCT 21",
                             "ABT ABT 2026"}) {
        CPartialDate date(2001, 2, 3);
        EXPECT_FALSE(ReadGedcomDate(text, TRUE, date)) << text;
        EXPECT_EQ(std::tuple(date.m_nYear, date.m_nMonth, date.m_nDay), std::tuple(2001, 2, 3)) << text;
    }
    // A field that keeps only whole dates reads no date without its day.
    CPartialDate date;
    EXPECT_TRUE(ReadGedcomDate("21 OCT 2026", FALSE, date));
    EXPECT_FALSE(ReadGedcomDate("OCT 2026", FALSE, date));
    EXPECT_FALSE(ReadGedcomDate("ABT 2026", FALSE, date));
}

} // namespace
