#pragma once
// Small text helpers: appending a part with a separator, entries of a comma list, the first
// character outside a set, and the current date and time as text.

#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <ctime>

// Appends the part, preceded by the separator when the target is not empty; an absent or empty part
// changes nothing.
void AppendWithSeparator(CString& target, LPCTSTR part, LPCTSTR separator);
void AppendWithSpace(CString& target, LPCTSTR part);
void AppendWithComma(CString& target, LPCTSTR part);

// Comma list: entries separated by "," with no spaces or quoting; an entry may be empty.
// The index of the first entry equal to the item ignoring case; failing that, with allowPrefix, of
// the first entry that begins with it; else -1.
int FindCommaListItem(LPCTSTR list, LPCTSTR item, BOOL allowPrefix);
// The entry with that index (from 0), or the empty text when there is none.
CString GetCommaListItem(LPCTSTR list, int index);

// The position of the first character that is NOT in the set; -1 when every character is in it or
// the text is absent or empty; 0 when the set is absent or empty and the text is not.
int FindFirstOfChars(LPCTSTR text, LPCTSTR set);

// Parts of CurrentDateTimeText, in the order they are written.
enum
{
    DateTimeWeekday = 1,
    DateTimeMonth = 2,
    DateTimeDay = 4,
    DateTimeTime = 8,
    DateTimeYear = 16,
};

// The current local date and time with the parts asked for: 30 gives "Mar  5 2026, 09:07" (the day
// padded with a blank), 8 gives "09:07". English names whatever the locale.
CString CurrentDateTimeText(int parts);
// The same for a given time.
CString DateTimeText(const std::tm& when, int parts);
