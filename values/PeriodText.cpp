#include "values/PeriodText.h"

namespace {

// "1 week", "2 weeks": the unit's word, plural for more than one.
CString CountOf(int n, LPCTSTR unit)
{
    CString text;
    text.Format("%d %s%s", n, unit, n == 1 ? "" : "s");
    return text;
}

} // namespace

CString FormatDaysAsWeeks(int n)
{
    if (n <= 0) return "0 days";
    const int weeks = n / 7;
    const int days = n % 7;
    CString text;
    if (weeks > 0) text = CountOf(weeks, "week");
    if (days > 0) {
        if (!text.IsEmpty()) text += ", ";
        text += CountOf(days, "day");
    }
    return text;
}
