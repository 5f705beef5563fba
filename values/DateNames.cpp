/*
 * Holds four process-wide lists of weekday and month names, each split from a comma text. The
 * first access fills all four with the English defaults; SetDateNames then replaces one list, and
 * LoadDateNamesFromTerms does so for each in turn. Readers receive references into these lists, so
 * a later replacement changes what they refer to.
 */
#include "values/DateNames.h"

#include "text/TermTable.h"

namespace {

constexpr const char* kTermNames[4] = {"Weekdays", "WeekdaysAbbrev", "Months", "MonthsAbbrev"};

constexpr const char* kDefaults[4] = {
    "Sunday,Monday,Tuesday,Wednesday,Thursday,Friday,Saturday",
    "Sun,Mon,Tue,Wed,Thu,Fri,Sat",
    "January,February,March,April,May,June,July,August,September,October,November,December",
    "Jan,Feb,Mar,Apr,May,Jun,Jul,Aug,Sep,Oct,Nov,Dec",
};

// Names are not trimmed and empty ones count: "a,,b" gives three names, and an empty text gives
// one empty name.
void FillDateNames(CDateNames& names, LPCTSTR text)
{
    names.m_strText = text;
    names.m_names.RemoveAll();
    const char* start = text;
    for (const char* p = text;; ++p) {
        if (*p == ',' || *p == '\0') {
            names.m_names.Add(CString(start, int(p - start)));
            if (*p == '\0') break;
            start = p + 1;
        }
    }
}

CDateNames* NameLists()
{
    static CDateNames lists[4];
    static const bool filled = [] {
        for (int i = 0; i < 4; ++i)
            FillDateNames(lists[i], kDefaults[i]);
        return true;
    }();
    (void)filled;
    return lists;
}

bool IsValidList(int list)
{
    return list >= DateNamesWeekdays && list <= DateNamesMonthsAbbrev;
}

} // namespace

const CDateNames& GetDateNames(int list)
{
    // An unknown list number falls back to the full month names, whereas SetDateNames ignores it.
    return NameLists()[IsValidList(list) ? list : DateNamesMonths];
}

const CString& GetDateName(int list, int index)
{
    static const CString empty;
    const CStringArray& names = GetDateNames(list).m_names;
    return index >= 0 && index < names.GetSize() ? names[index] : empty;
}

void SetDateNames(int list, LPCTSTR commaText)
{
    if (!IsValidList(list)) return;
    FillDateNames(NameLists()[list], commaText ? commaText : kDefaults[list]);
}

void LoadDateNamesFromTerms()
{
    for (int list = 0; list < 4; ++list) {
        CString value;
        SetDateNames(list, GetTermTable().Lookup(kTermNames[list], value) ? value.GetString() : nullptr);
    }
}
