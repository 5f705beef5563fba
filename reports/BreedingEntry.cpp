/*
 * Orders, searches and matches breedings. A table turns each order number into three keys, which
 * CompareBreedingEntries tries in turn until one differs; sorting and binary search both go
 * through that comparison, so a list must be searched with the order it was sorted by.
 * BreedingDatesMatch stands apart as a looser test that no order uses.
 */
#include "reports/BreedingEntry.h"

#include "text/Fold.h"

#include <algorithm>

namespace {

enum class EBreedingKey
{
    kFatherName,
    kMotherName,
    kFather,
    kMother,
    kDate,
};

// The three keys of each order, compared in turn.
const EBreedingKey (&BreedingOrderKeys(int order))[3]
{
    using enum EBreedingKey;
    // The row number is the order number, so the rows must stay in step with EBreedingOrder; row 7
    // is father, date, mother. The index is not checked here, which leaves the range test to the
    // caller.
    static constexpr EBreedingKey keys[12][3] = {
        {kFatherName, kMotherName, kDate}, {kFatherName, kDate, kMotherName},
        {kMotherName, kDate, kFatherName}, {kMotherName, kFatherName, kDate},
        {kDate, kFatherName, kMotherName}, {kDate, kMotherName, kFatherName},
        {kFather, kMother, kDate},         {kFather, kDate, kMother},
        {kMother, kDate, kFather},         {kMother, kFather, kDate},
        {kDate, kFather, kMother},         {kDate, kMother, kFather},
    };
    return keys[order];
}

int Sign(int value)
{
    return (value > 0) - (value < 0);
}

int CompareParentNames(const CString& a, const CString& b)
{
    // With one side empty the difference is 1 or -1 and puts the empty name last; with both empty
    // it is 0 and the next key decides.
    if (a.IsEmpty() || b.IsEmpty()) return int(a.IsEmpty()) - int(b.IsEmpty());
    return Sign(CompareFoldedNoCase(a, b));
}

int CompareBirthDates(const CPartialDate& a, const CPartialDate& b)
{
    if (a.IsEmpty() || b.IsEmpty()) return int(a.IsEmpty()) - int(b.IsEmpty());
    return Sign(a.Compare(b));
}

int CompareBreedingKey(const CBreedingEntry& a, const CBreedingEntry& b, EBreedingKey key)
{
    switch (key) {
    case EBreedingKey::kFatherName:
        return CompareParentNames(a.m_strFatherName, b.m_strFatherName);
    case EBreedingKey::kMotherName:
        return CompareParentNames(a.m_strMotherName, b.m_strMotherName);
    case EBreedingKey::kFather:
        // Comparing instead of subtracting cannot overflow, and kNone, being an ordinary number
        // here, sorts by its value.
        return int(a.m_nFather > b.m_nFather) - int(a.m_nFather < b.m_nFather);
    case EBreedingKey::kMother:
        return int(a.m_nMother > b.m_nMother) - int(a.m_nMother < b.m_nMother);
    case EBreedingKey::kDate:
        return CompareBirthDates(a.m_dateOfBirth, b.m_dateOfBirth);
    }
    return 0;
}

} // namespace

int CompareBreedingEntries(const CBreedingEntry& a, const CBreedingEntry& b, int order)
{
    // Every pair counts as equal under an unknown order, so a stable sort then leaves the list as
    // it was.
    if (order < 0 || order > 11) return 0;
    for (const EBreedingKey key : BreedingOrderKeys(order))
        if (const int result = CompareBreedingKey(a, b, key)) return result;
    return 0;
}

void SortBreedingEntries(std::vector<CBreedingEntry>& entries, int order)
{
    std::stable_sort(entries.begin(), entries.end(),
                     [order](const CBreedingEntry& a, const CBreedingEntry& b) {
                         return CompareBreedingEntries(a, b, order) < 0;
                     });
}

int FindBreedingEntry(const CBreedingEntry& key, const std::vector<CBreedingEntry>& sortedEntries, int order)
{
    const auto first = std::lower_bound(sortedEntries.begin(), sortedEntries.end(), key,
                                        [order](const CBreedingEntry& a, const CBreedingEntry& b) {
                                            return CompareBreedingEntries(a, b, order) < 0;
                                        });
    const int index = int(first - sortedEntries.begin());
    if (first != sortedEntries.end() && CompareBreedingEntries(*first, key, order) == 0) return index;
    // The extra -1 keeps "insert at 0" apart from "found at 0": a miss at insertion index 2
    // returns -3, and the caller gets the index back as -(-3) - 1 = 2.
    return -index - 1;
}

BOOL BreedingDatesMatch(const CPartialDate& a, const CPartialDate& b)
{
    if (a.IsEmpty() || b.IsEmpty()) return a.IsEmpty() && b.IsEmpty();
    // An unknown month matches before the days are looked at. The match does not carry over: May
    // 2001 without a day matches both 3 May and 5 May 2001, which do not match each other, so this
    // test cannot serve as a sort comparison.
    if (a.m_nYear != b.m_nYear) return FALSE;
    if (a.m_nMonth == 0 || b.m_nMonth == 0) return TRUE;
    if (a.m_nMonth != b.m_nMonth) return FALSE;
    return a.m_nDay == 0 || b.m_nDay == 0 || a.m_nDay == b.m_nDay;
}
