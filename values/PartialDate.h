#pragma once
// CPartialDate: the date of every record, of which the day, or the day and the month, may be
// unknown (0). Typed and shown through the date-format language ("dd/mm/yyyy", "(dd(/mm/yyyy",
// "dd mmm yyyy", ages...), moved on the continuous day count, and stored in the database archive.

#include "platform/base/String.h"
#include "platform/base/Types.h"

class CArchive;

class CPartialDate
{
public:
    CPartialDate() = default;
    // Holds the numbers as given, without validation (for arithmetic and the calendar).
    CPartialDate(int year, int month, int day) : m_nYear(year), m_nMonth(month), m_nDay(day) {}

    // Validates, then stores; on failure the date is unchanged and the message goes to `error`.
    BOOL Set(int year, int month, int day, BOOL allowPartial, CString* error = nullptr);
    // The rules of Set without storing: the first failing rule gives its message.
    static BOOL Validate(int year, int month, int day, BOOL allowPartial, CString* error = nullptr);

    // Reads a typed date in the format; an empty or null text gives the empty date. On failure
    // the date is unchanged and `error` receives the message (format errors with the expected format).
    BOOL Parse(LPCTSTR text, LPCTSTR format, BOOL allowPartial, CString* error = nullptr);
    // The date in the format; the reference date is used only by the age tokens ("days", "months",
    // "years", "andmonths"), and a reference year of 0 with an age token gives "?".
    CString Format(LPCTSTR format, int refYear = 0, int refMonth = 0, int refDay = 0) const;

    BOOL IsEmpty() const { return m_nYear == 0; }
    void Empty() { m_nYear = m_nMonth = m_nDay = 0; }
    void SetToday();

    // An unknown day and month first become 1 (also for n = 0), then the date moves n days.
    void AddDays(int n);
    // n not negative. An unknown month becomes 1; the day is not checked against the new month.
    void AddMonths(int n);
    void AddYears(int n) { m_nYear += n; }

    // Year, then month, then day as signed numbers: an unknown part sorts before any known one.
    int Compare(const CPartialDate& other) const;
    // Against today, an unknown month or day of either side counting as equal.
    BOOL IsBeforeToday() const;
    BOOL IsAfterToday() const;

    int DaysInMonth() const;
    static CPartialDate FromDayNumber(int dayNumber);

    // Version byte 0, presence byte (0 empty, 1 date), then the year as a 16-bit word, the month and
    // the day as bytes. A bad version or presence byte raises "Corrupt file (date expected)".
    void Serialize(CArchive& ar);

    int m_nYear = 0;  // as written (2001); 0: no date
    int m_nMonth = 0; // 1..12, 0 unknown
    int m_nDay = 0;   // 1..days in the month, 0 unknown

private:
    int ComparePartialWithToday() const;
};

inline bool operator==(const CPartialDate& a, const CPartialDate& b)
{
    return a.Compare(b) == 0;
}
