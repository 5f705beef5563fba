#pragma once
// The application's names of weekdays and months, full and abbreviated, that dates are typed and
// shown with. They follow the user's terms; until start-up sets them they hold the English defaults.

#include "platform/base/Array.h"
#include "platform/base/String.h"

enum DateNameList
{
    DateNamesWeekdays = 0,       // "~Weekdays~", Sunday first
    DateNamesWeekdaysAbbrev = 1, // "~WeekdaysAbbrev~"
    DateNamesMonths = 2,         // "~Months~", January first
    DateNamesMonthsAbbrev = 3,   // "~MonthsAbbrev~"
};

// One name list: its comma text and the names split at ",".
struct CDateNames
{
    CString m_strText;
    CStringArray m_names;
};

// The current list (one of DateNameList).
const CDateNames& GetDateNames(int list);

// The name of entry `index` (from 0), or the empty text when the list is shorter.
const CString& GetDateName(int list, int index);

// Replaces one list by a comma text; a null text restores the default.
void SetDateNames(int list, LPCTSTR commaText);

// Takes each list from its term ("Weekdays", "WeekdaysAbbrev", "Months", "MonthsAbbrev") when the term
// table holds it, else the default; called at start-up after the terms are loaded.
void LoadDateNamesFromTerms();
