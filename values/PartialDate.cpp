#include "values/PartialDate.h"

#include "persist/FileFormatException.h"
#include "platform/base/Archive.h"
#include "resources/resource.h"
#include "text/AnsiChars.h"
#include "values/Calendar.h"
#include "values/DateNames.h"

#include <array>
#include <iterator>
#include <string>

namespace {

enum TokenKind
{
    KindDay = 0,
    KindMonth = 1,
    KindYear = 2,
    KindWeekday = 3,
    KindDays = 4,
    KindMonths = 5,
    KindYears = 6,
    KindAndMonths = 7,
};

struct Token
{
    const char* text;
    int length;
    int kind;
    int digits;   // numeric tokens: the longest text they take when reading; 0 for names
    bool padded;  // shown with two digits
    int nameList; // name tokens: the DateNameList; -1 otherwise
};

// Tried in this order at each position: the word tokens come first so that "days" and "months" are
// not read as "d" and "m" followed by text, and longer letter tokens before their shorter forms.
constexpr Token kTokens[] = {
    {"andmonths", 9, KindAndMonths, 9, false, -1},
    {"months", 6, KindMonths, 6, false, -1},
    {"years", 5, KindYears, 5, false, -1},
    {"days", 4, KindDays, 4, false, -1},
    {"dddd", 4, KindWeekday, 0, false, DateNamesWeekdays},
    {"ddd", 3, KindWeekday, 0, false, DateNamesWeekdaysAbbrev},
    {"dd", 2, KindDay, 2, true, -1},
    {"d", 1, KindDay, 1, false, -1},
    {"mmmm", 4, KindMonth, 0, false, DateNamesMonths},
    {"mmm", 3, KindMonth, 0, false, DateNamesMonthsAbbrev},
    {"mm", 2, KindMonth, 2, true, -1},
    {"m", 1, KindMonth, 1, false, -1},
    {"yyyy", 4, KindYear, 4, false, -1},
    {"yy", 2, KindYear, 2, true, -1},
};

// The characters that separate the parts of a date, in formats and in typed text alike; 0xA3 is the
// pound sign of the code page.
constexpr std::array<bool, 256> kSeparators = [] {
    std::array<bool, 256> table{};
    for (const char* p = "!\"\xA3$%^&*()_-+=}]{[~#@':;/>.<, |\\"; *p; ++p)
        table[BYTE(*p)] = true;
    return table;
}();

bool IsSeparator(char c)
{
    return kSeparators[BYTE(c)];
}

// Letters match a token in either case. The tokens are ASCII, so a letter above 127 never matches one.
const Token* MatchToken(const char* p)
{
    // Only tokens of the same first letter can match, so the scan starts at the first of them; the
    // order among them is the table's.
    size_t first;
    switch (AnsiToLower(*p)) {
    case 'a':
        first = 0;
        break;
    case 'm':
        first = 1;
        break;
    case 'y':
        first = 2;
        break;
    case 'd':
        first = 3;
        break;
    default:
        return nullptr;
    }
    for (size_t t = first; t < std::size(kTokens); ++t) {
        const Token& token = kTokens[t];
        if (token.text[0] != AnsiToLower(*p)) continue;
        int i = 1;
        while (i < token.length && AnsiToLower(p[i]) == token.text[i])
            ++i;
        if (i == token.length) return &token;
    }
    return nullptr;
}

// Steps over the separators in front of the next token and the token itself. FALSE at the end of
// the format or at a character that is neither separator nor token.
bool NextToken(const char*& p, const char*& separators, int& separatorLength, const Token*& token)
{
    separators = p;
    while (IsSeparator(*p))
        ++p;
    separatorLength = int(p - separators);
    token = MatchToken(p);
    if (!token) return false;
    p += token->length;
    return true;
}

// The name list entry that the text names: an exact match ignoring case first, else the first entry
// that begins with the text. Its position from 1, or 0.
int FindName(int list, const char* text, int length)
{
    const CStringArray& names = GetDateNames(list).m_names;
    const CString probe(text, length);
    for (INT_PTR i = 0; i < names.GetSize(); ++i) {
        if (names[i].GetLength() == length && CompareAnsiNoCaseN(names[i], probe, length) == 0)
            return int(i) + 1;
    }
    for (INT_PTR i = 0; i < names.GetSize(); ++i) {
        if (names[i].GetLength() >= length && CompareAnsiNoCaseN(names[i], probe, length) == 0)
            return int(i) + 1;
    }
    return 0;
}

// A typed year of one or two digits is the year of that ending in the hundred years that end twenty
// years after the current year: in 2026 "24" is 2024 and "47" is 1947.
int ExpandTwoDigitYear(int year)
{
    if (year < 0 || year > 99) return year;
    int today, month, day;
    GetToday(today, month, day);
    const int first = today + 20 - 99;
    return first + ((year - first) % 100 + 100) % 100;
}

void SetError(CString* error, const CString& message)
{
    if (error) *error = message;
}

// The largest k for which moving `from` k months (or years) does not pass `to`.
int WholeMonthsBetween(const CPartialDate& from, const CPartialDate& to)
{
    const auto moved = [&](int k) {
        CPartialDate date = from;
        if (k > 0) date.AddMonths(k);
        return date;
    };
    const int startMonth = from.m_nMonth == 0 ? 1 : from.m_nMonth;
    const int toMonth = to.m_nMonth == 0 ? 1 : to.m_nMonth;
    long long estimate = (long long)(to.m_nYear - from.m_nYear) * 12 + (toMonth - startMonth) - 1;
    int k = estimate > 0 ? int(estimate) : 0;
    while (k > 0 && moved(k).Compare(to) > 0)
        --k;
    while (moved(k + 1).Compare(to) <= 0)
        ++k;
    return k;
}

int WholeYearsBetween(const CPartialDate& from, const CPartialDate& to)
{
    const auto moved = [&](int k) { return CPartialDate(from.m_nYear + k, from.m_nMonth, from.m_nDay); };
    int k = to.m_nYear - from.m_nYear - 1;
    if (k < 0) k = 0;
    while (k > 0 && moved(k).Compare(to) > 0)
        --k;
    while (moved(k + 1).Compare(to) <= 0)
        ++k;
    return k;
}

CPartialDate WithUnknownsAsOne(const CPartialDate& date)
{
    return CPartialDate(date.m_nYear, date.m_nMonth == 0 ? 1 : date.m_nMonth,
                        date.m_nDay == 0 ? 1 : date.m_nDay);
}

void AppendNumber(std::string& out, long long value, bool padded)
{
    if (value < 0) {
        out += '-';
        value = -value;
    }
    char digits[24];
    int n = 0;
    do {
        digits[n++] = char('0' + value % 10);
        value /= 10;
    } while (value > 0);
    if (padded && n < 2) out += '0';
    while (n > 0)
        out += digits[--n];
}

} // namespace

BOOL CPartialDate::Validate(int year, int month, int day, BOOL allowPartial, CString* error)
{
    if (year < 1600) {
        SetError(error, "Year must be given");
        return FALSE;
    }
    if (month == 0 && !allowPartial) {
        SetError(error, "The month must be given");
        return FALSE;
    }
    if (month != 0 && (month < 1 || month > 12)) {
        SetError(error, "Invalid month");
        return FALSE;
    }
    if (day == 0) {
        if (allowPartial) return TRUE;
        SetError(error, "The day in the month must be given");
        return FALSE;
    }
    if (month == 0) {
        SetError(error, "The day in the month must not be given unless the month is also given");
        return FALSE;
    }
    if (day < 1 || day > ::DaysInMonth(year, month)) {
        if (error) {
            error->Format("Invalid day of the month %d for %s %d", day,
                          GetDateName(DateNamesMonthsAbbrev, month - 1).GetString(), year);
        }
        return FALSE;
    }
    return TRUE;
}

BOOL CPartialDate::Set(int year, int month, int day, BOOL allowPartial, CString* error)
{
    if (!Validate(year, month, day, allowPartial, error)) return FALSE;
    m_nYear = year;
    m_nMonth = month;
    m_nDay = day;
    return TRUE;
}

BOOL CPartialDate::Parse(LPCTSTR text, LPCTSTR format, BOOL allowPartial, CString* error)
{
    if (!text || !*text) {
        Empty();
        return TRUE;
    }
    if (!format) format = "";
    const auto fail = [&](const CString& message) {
        if (error) {
            *error = message;
            error->AppendFormat("\n\nExpected date format is %s.", format);
        }
        return FALSE;
    };

    // The current word: the text from `word` of `wordLength` characters; words are the runs between
    // separators, and a numeric token may take only the front of one.
    const char* cursor = text;
    const char* word = nullptr;
    int wordLength = 0;
    const auto nextWord = [&] {
        while (IsSeparator(*cursor))
            ++cursor;
        word = cursor;
        while (*cursor && !IsSeparator(*cursor))
            ++cursor;
        wordLength = int(cursor - word);
    };
    nextWord();

    int values[3] = {0, 0, 0}; // day, month, year
    const char* p = format;
    const char* separators;
    int separatorLength;
    const Token* token;
    while (NextToken(p, separators, separatorLength, token)) {
        if (token->kind >= KindWeekday) continue;
        if (wordLength == 0) return fail("Date is incomplete");
        const char* taken = word;
        int takenLength = wordLength;
        if (token->digits > 0 && wordLength > token->digits) {
            takenLength = token->digits;
            word += takenLength;
            wordLength -= takenLength;
        } else {
            nextWord();
        }

        int value = 0;
        if (takenLength == 1 && (taken[0] == '?' || (taken[0] == '0' && token->kind != KindYear))) {
            value = 0;
        } else if (token->digits > 0) {
            long long number = 0;
            for (int i = 0; i < takenLength; ++i) {
                if (taken[i] < '0' || taken[i] > '9') {
                    CString message;
                    message.Format("Date error, '%s' seen but a number was expected",
                                   CString(taken, takenLength).GetString());
                    return fail(message);
                }
                number = number * 10 + (taken[i] - '0');
            }
            value = int(number);
            if (token->kind == KindYear) value = ExpandTwoDigitYear(value);
        } else {
            value = FindName(token->nameList, taken, takenLength);
            if (value == 0) return fail("Invalid month");
        }
        values[token->kind] = value;
    }
    return Set(values[KindYear], values[KindMonth], values[KindDay], allowPartial, error);
}

CString CPartialDate::Format(LPCTSTR format, int refYear, int refMonth, int refDay) const
{
    if (m_nYear == 0 || !format) return CString();
    std::string out;
    std::string gap;
    const char* p = format;
    const char* separators;
    int separatorLength;
    const Token* token;
    while (NextToken(p, separators, separatorLength, token)) {
        bool optional = false;
        gap.clear();
        for (int i = 0; i < separatorLength; ++i) {
            if (separators[i] == '\'') continue;
            if (gap.empty() && !optional && separators[i] == '(') {
                optional = true;
                continue;
            }
            gap += separators[i];
        }

        long long value = 0;
        switch (token->kind) {
        case KindDay:
            value = m_nDay;
            break;
        case KindMonth:
            value = m_nMonth;
            break;
        case KindYear:
            value = m_nYear;
            break;
        case KindWeekday:
            value = DayOfWeek(m_nYear, m_nMonth == 0 ? 1 : m_nMonth, m_nDay == 0 ? 1 : m_nDay);
            break;
        default: {
            if (refYear == 0) return CString("?");
            const CPartialDate reference(refYear, refMonth, refDay);
            const bool thisFirst = WithUnknownsAsOne(*this).Compare(WithUnknownsAsOne(reference)) <= 0;
            const CPartialDate& earlier = thisFirst ? *this : reference;
            const CPartialDate& later = thisFirst ? reference : *this;
            if (token->kind == KindDays) {
                const CPartialDate a = WithUnknownsAsOne(earlier), b = WithUnknownsAsOne(later);
                value = (long long)::DayNumber(b.m_nYear, b.m_nMonth, b.m_nDay) -
                        ::DayNumber(a.m_nYear, a.m_nMonth, a.m_nDay);
            } else if (token->kind == KindYears) {
                value = WholeYearsBetween(earlier, later);
            } else {
                value = WholeMonthsBetween(earlier, later);
                if (token->kind == KindAndMonths) value %= 12;
            }
            break;
        }
        }

        if (value == 0 && optional) continue;
        if (!out.empty()) out += gap;
        const bool ageCount =
            token->kind == KindMonths || token->kind == KindYears || token->kind == KindAndMonths;
        if (value == 0 && !ageCount) {
            out += '?';
        } else if (token->nameList >= 0) {
            out += GetDateName(token->nameList, int(value) - 1).Str();
        } else {
            // "yy" shows the year modulo 100: 2000 is "00", a known year and not an unknown part.
            AppendNumber(out, token->kind == KindYear && token->padded ? value % 100 : value, token->padded);
        }
    }
    return CString(std::move(out));
}

void CPartialDate::SetToday()
{
    GetToday(m_nYear, m_nMonth, m_nDay);
}

void CPartialDate::AddDays(int n)
{
    if (m_nDay == 0) m_nDay = 1;
    if (m_nMonth == 0) m_nMonth = 1;
    ::FromDayNumber(::DayNumber(m_nYear, m_nMonth, m_nDay) + n, m_nYear, m_nMonth, m_nDay);
}

void CPartialDate::AddMonths(int n)
{
    if (m_nMonth == 0) m_nMonth = 1;
    m_nMonth += n % 12;
    m_nYear += n / 12;
    if (m_nMonth > 12) {
        m_nMonth -= 12;
        ++m_nYear;
    }
}

int CPartialDate::Compare(const CPartialDate& other) const
{
    if (m_nYear != other.m_nYear) return m_nYear < other.m_nYear ? -1 : 1;
    if (m_nMonth != other.m_nMonth) return m_nMonth < other.m_nMonth ? -1 : 1;
    if (m_nDay != other.m_nDay) return m_nDay < other.m_nDay ? -1 : 1;
    return 0;
}

int CPartialDate::ComparePartialWithToday() const
{
    int year, month, day;
    GetToday(year, month, day);
    if (m_nYear != year) return m_nYear < year ? -1 : 1;
    if (m_nMonth == 0 || month == 0) return 0;
    if (m_nMonth != month) return m_nMonth < month ? -1 : 1;
    if (m_nDay == 0 || day == 0) return 0;
    if (m_nDay != day) return m_nDay < day ? -1 : 1;
    return 0;
}

BOOL CPartialDate::IsBeforeToday() const
{
    return ComparePartialWithToday() < 0;
}

BOOL CPartialDate::IsAfterToday() const
{
    return ComparePartialWithToday() > 0;
}

int CPartialDate::DaysInMonth() const
{
    return ::DaysInMonth(m_nYear, m_nMonth);
}

CPartialDate CPartialDate::FromDayNumber(int dayNumber)
{
    CPartialDate date;
    ::FromDayNumber(dayNumber, date.m_nYear, date.m_nMonth, date.m_nDay);
    return date;
}

void CPartialDate::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
        if (m_nYear == 0) {
            ar << BYTE(0);
            return;
        }
        ar << BYTE(1) << WORD(m_nYear) << BYTE(m_nMonth) << BYTE(m_nDay);
        return;
    }
    BYTE version, presence;
    ar >> version;
    if (version != 0) ThrowFileFormatError(IDS_FILE_DATE_EXPECTED, 0);
    ar >> presence;
    if (presence == 0) {
        Empty();
        return;
    }
    if (presence != 1) ThrowFileFormatError(IDS_FILE_DATE_EXPECTED, 1);
    WORD year;
    BYTE month, day;
    ar >> year >> month >> day;
    if (year == 0) {
        Empty();
        return;
    }
    m_nYear = year;
    m_nMonth = month;
    m_nDay = day;
}
