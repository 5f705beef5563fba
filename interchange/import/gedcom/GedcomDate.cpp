#include "interchange/import/gedcom/GedcomDate.h"

#include "persist/ObjectOwnerArray.h"
#include "store/schema/FieldFlags.h"
#include "store/schema/RecordSchema.h"
#include "values/PartialDate.h"

#include <iterator>
#include <memory>
#include <string>
#include <vector>

IMPLEMENT_DYNAMIC(CGedcomDateType, CDateFieldType)

namespace {

using CWords = std::vector<std::string>;

// GEDCOM writes the months of the Gregorian calendar in English, whatever the language of the file.
constexpr const char* kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                   "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
constexpr const char* kGregorianEscape = "@#DGREGORIAN@";
// The qualifiers before a single date.
constexpr const char* kSingleQualifiers[] = {"ABT", "CAL", "EST", "BEF", "AFT", "TO"};

// The words of the text in capitals; GEDCOM separates them by spaces, some files by several or tabs.
CWords SplitWords(LPCTSTR text)
{
    CWords words;
    std::string word;
    for (const char* p = text ? text : "";; ++p) {
        if (*p == ' ' || *p == '\t' || *p == '\0') {
            if (!word.empty()) words.push_back(word);
            word.clear();
            if (*p == '\0') break;
            continue;
        }
        word += (*p >= 'a' && *p <= 'z') ? char(*p - 'a' + 'A') : *p;
    }
    return words;
}

// The number the word writes with 1 to `maxDigits` digits, or -1.
int Number(const std::string& word, size_t maxDigits)
{
    if (word.empty() || word.size() > maxDigits) return -1;
    int number = 0;
    for (const char c : word) {
        if (c < '0' || c > '9') return -1;
        number = number * 10 + (c - '0');
    }
    return number;
}

int MonthNumber(const std::string& word)
{
    for (size_t n = 0; n < std::size(kMonths); ++n)
        if (word == kMonths[n]) return int(n) + 1;
    return 0;
}

// One date, words `first` to before `last`: [[day] month] year.
bool ReadDate(const CWords& words, size_t first, size_t last, BOOL allowPartial, CPartialDate& date)
{
    if (first < last && words[first] == kGregorianEscape) ++first;
    const size_t count = last > first ? last - first : 0;
    if (count < 1 || count > 3) return false;
    const int year = Number(words[last - 1], 4);
    const int month = count >= 2 ? MonthNumber(words[last - 2]) : 0;
    const int day = count == 3 ? Number(words[first], 2) : 0;
    if (year < 0 || (count >= 2 && month == 0) || day < 0 || (count == 3 && day == 0)) return false;
    return date.Set(year, month, day, allowPartial) != FALSE;
}

// The position of the word from `first` on, or words.size().
size_t Find(const CWords& words, size_t first, const char* word)
{
    for (size_t n = first; n < words.size(); ++n)
        if (words[n] == word) return n;
    return words.size();
}

} // namespace

BOOL ReadGedcomDate(LPCTSTR text, BOOL allowPartial, CPartialDate& date)
{
    const CWords words = SplitWords(text);
    if (words.empty()) return FALSE;
    const std::string& qualifier = words[0];
    size_t first = 0;
    size_t last = words.size();
    CPartialDate second;
    if (qualifier == "INT") {
        // The phrase in brackets after the date explains it; the date is what is kept.
        first = 1;
        last = first;
        while (last < words.size() && words[last].front() != '(')
            ++last;
    } else if (qualifier == "FROM" || qualifier == "BET") {
        const bool range = qualifier == "BET";
        first = 1;
        last = Find(words, first, range ? "AND" : "TO");
        const bool closed = last < words.size();
        // A period may be left open at its end; a range needs both ends, and an end given is a date.
        if ((range && !closed) || (closed && !ReadDate(words, last + 1, words.size(), allowPartial, second)))
            return FALSE;
    } else {
        for (const char* single : kSingleQualifiers)
            if (qualifier == single) first = 1;
    }
    CPartialDate read;
    if (!ReadDate(words, first, last, allowPartial, read)) return FALSE;
    date = read;
    return TRUE;
}

CGedcomDateType::CGedcomDateType(int fieldId)
{
    m_nFieldId = fieldId;
}

int CGedcomDateType::ParseText(const CRecordSchema& schema, LPCTSTR text, LPCTSTR format,
                               CObjectOwnerArray& values) const
{
    const BOOL allowPartial = m_nFieldId >= 0 && m_nFieldId < kFieldIdCount &&
                              (schema.m_fieldFlags[m_nFieldId] & kFieldPartialDate) != 0;
    CPartialDate date;
    if (!ReadGedcomDate(text, allowPartial, date))
        return CDateFieldType::ParseText(schema, text, format, values);
    values.DeleteAll();
    auto value = std::make_unique<CDateFieldType>();
    value->m_nFieldId = m_nFieldId;
    value->SetTriple(date);
    values.Add(value.release());
    return 1;
}
