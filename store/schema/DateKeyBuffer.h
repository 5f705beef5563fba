#pragma once
// CDateKeyBuffer: the sort keys of one date field while an index is rebuilt. Dates within 100 years
// before and 56 years after the current year fit a 16-bit key; the first date outside that window
// moves every key to 32 bits, so that common databases sort with half the memory.

#include "store/schema/FieldType.h"
#include "values/PartialDate.h"

#include <memory>

class CDateKeyBuffer : public CSortKeyBuffer
{
public:
    // The 16-bit keys cover this many years from the base year.
    static constexpr int kShortKeyYears = 156;

    CDateKeyBuffer(int count, int baseYear) : CSortKeyBuffer(count), m_nBaseYear(baseYear) {}

    // Stores the key of the date at `index` (an empty date is 0/0/0).
    void SetKey(int index, const CPartialDate& date);
    // The date whose key is at `index`; 0/0/0 for an empty date and for a key not loaded.
    CPartialDate GetKeyDate(int index) const;
    // -1, 0 or +1 by year, month and day, negated when descending; an empty date comes after every set
    // date in both directions, as the values' own comparison puts it.
    int Compare(int i, int j, BOOL ascending) const;
    int GetOrderKeyBits() const override;
    void AppendOrderKeys(const int* positions, int count, BOOL ascending,
                         ULONGLONG* orderKeys) const override;
    BOOL HasLongKeys() const { return m_pLongKeys != nullptr; }

private:
    CPartialDate DecodeShortKey(WORD key) const;
    void ConvertToLongKeys();

    int m_nBaseYear;
    std::unique_ptr<WORD[]> m_pShortKeys;
    std::unique_ptr<DWORD[]> m_pLongKeys;
};
