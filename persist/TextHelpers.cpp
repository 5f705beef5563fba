/*
 * Joins text parts, searches comma lists and character sets, and writes dates in fixed English
 * forms. AppendWithSpace and AppendWithComma differ only in the separator they hand to
 * AppendWithSeparator. The list search runs on FindEntry, and CurrentDateTimeText leaves the
 * writing to DateTimeText.
 */
#include "persist/TextHelpers.h"

#include "text/AnsiChars.h"

#include <cstdio>
#include <cstring>

namespace {

// The entries of a comma list in turn; an empty entry after a final comma is never visited.
template <class Visit> int FindEntry(LPCTSTR list, Visit matches)
{
    // "A,,B," visits A, the empty entry and B as 0, 1 and 2; an empty list visits nothing and
    // gives -1.
    int index = 0;
    for (const char* p = list; *p; ++index) {
        const char* comma = std::strchr(p, ',');
        const int length = comma ? int(comma - p) : int(std::strlen(p));
        if (matches(p, length)) return index;
        if (!comma) break;
        p = comma + 1;
    }
    return -1;
}

void AppendPart(CString& text, const char* part, int length)
{
    if (!text.IsEmpty()) text += ' ';
    text.Append(part, length);
}

} // namespace

void AppendWithSeparator(CString& target, LPCTSTR part, LPCTSTR separator)
{
    // Returning before the separator is added keeps an empty part from leaving a stray one behind.
    if (!part || !*part) return;
    if (!target.IsEmpty() && separator) target += separator;
    target += part;
}

void AppendWithSpace(CString& target, LPCTSTR part)
{
    AppendWithSeparator(target, part, " ");
}

void AppendWithComma(CString& target, LPCTSTR part)
{
    AppendWithSeparator(target, part, ", ");
}

int FindCommaListItem(LPCTSTR list, LPCTSTR item, BOOL allowPrefix)
{
    if (!list) return -1;
    if (!item) item = "";
    const int itemLength = int(std::strlen(item));
    // Exact matches get a whole pass of their own, so in "Colour,Col" the item "col" gives 1 and
    // not the earlier entry it merely begins. The length is tested first to keep the comparison
    // inside the entry.
    const int index = FindEntry(list, [&](const char* entry, int length) {
        return length == itemLength && CompareAnsiNoCaseN(entry, item, length) == 0;
    });
    if (index >= 0 || !allowPrefix) return index;
    return FindEntry(list, [&](const char* entry, int length) {
        return length >= itemLength && CompareAnsiNoCaseN(entry, item, itemLength) == 0;
    });
}

CString GetCommaListItem(LPCTSTR list, int index)
{
    if (!list || index < 0) return CString();
    const char* p = list;
    for (; index > 0; --index) {
        p = std::strchr(p, ',');
        if (!p) return CString();
        ++p;
    }
    const char* comma = std::strchr(p, ',');
    return comma ? CString(p, int(comma - p)) : CString(p);
}

int FindFirstOfChars(LPCTSTR text, LPCTSTR set)
{
    if (!text || !*text) return -1;
    if (!set || !*set) return 0;
    // With a blank as the set, "  x1" has a span of 2; a span that reaches the terminator means
    // -1.
    const size_t span = std::strspn(text, set);
    return text[span] ? int(span) : -1;
}

CString DateTimeText(const std::tm& when, int parts)
{
    static const char* const Weekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const Months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char field[16];
    CString text;
    // The unsigned remainders keep the index inside the array even for a negative or oversized
    // field.
    if (parts & DateTimeWeekday) AppendPart(text, Weekdays[unsigned(when.tm_wday) % 7], 3);
    if (parts & DateTimeMonth) AppendPart(text, Months[unsigned(when.tm_mon) % 12], 3);
    if (parts & DateTimeDay) {
        std::snprintf(field, sizeof field, "%2d", when.tm_mday % 100);
        AppendPart(text, field, 2);
    }
    if (parts & DateTimeYear) {
        std::snprintf(field, sizeof field, "%4d", (1900 + when.tm_year) % 10000);
        AppendPart(text, field, 4);
    }
    // The year comes before the time although its bit is higher: tm_mon 2, tm_mday 5 and tm_year
    // 126 have by now built "Mar  5 2026", and the time follows after a comma.
    if (parts & DateTimeTime) {
        if (!text.IsEmpty()) text += ", ";
        std::snprintf(field, sizeof field, "%02d:%02d", when.tm_hour % 100, when.tm_min % 100);
        text.Append(field, 5);
    }
    return text;
}

CString CurrentDateTimeText(int parts)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return DateTimeText(local, parts);
}
