#pragma once
// CBreedingEntry: one breeding (litter): a father, a mother and a date of birth with the children born
// of them, in the order they were added. The twelve orders in which breedings are listed and searched
// are total orders, so sorts and binary searches give the same result whatever order the breedings
// came in; the looser rule that a date with an unknown month or day matches every date of its year
// serves only to match a child to a breeding of the same parents (BreedingDatesMatch).

#include "platform/base/String.h"
#include "values/PartialDate.h"

#include <vector>

class CBreedingEntry
{
public:
    static constexpr int kNone = 1048576;

    int m_nFather = kNone;
    CString m_strFatherName;
    int m_nMother = kNone;
    CString m_strMotherName;
    CPartialDate m_dateOfBirth;
    // The children's record numbers and names at the same positions.
    std::vector<int> m_offspring;
    std::vector<CString> m_offspringNames;

    void AddOffspring(int animal, const CString& name)
    {
        m_offspring.push_back(animal);
        m_offspringNames.push_back(name);
    }
};

// The orders, each three keys: FN/MN the father's and mother's names (case and accents ignored, an
// empty name after every other), FR/MR their record numbers, D the date of birth (by year, an unknown
// month before the known ones, an unknown day likewise; an undated breeding after every dated one).
enum EBreedingOrder
{
    kBreedingsByFatherNameMotherNameDate = 0,
    kBreedingsByFatherNameDateMotherName = 1,
    kBreedingsByMotherNameDateFatherName = 2,
    kBreedingsByMotherNameFatherNameDate = 3,
    kBreedingsByDateFatherNameMotherName = 4,
    kBreedingsByDateMotherNameFatherName = 5,
    kBreedingsByFatherMotherDate = 6,
    kBreedingsByFatherDateMother = 7,
    kBreedingsByMotherDateFather = 8,
    kBreedingsByMotherFatherDate = 9,
    kBreedingsByDateFatherMother = 10,
    kBreedingsByDateMotherFather = 11,
};

// -1, 0 or 1; 0 for an order outside 0 to 11.
int CompareBreedingEntries(const CBreedingEntry& a, const CBreedingEntry& b, int order);
// Entries equal in the order keep the order they had.
void SortBreedingEntries(std::vector<CBreedingEntry>& entries, int order);
// In entries sorted by the order: the index of the first entry equal to the key, or -(insertion
// index) - 1 when there is none.
int FindBreedingEntry(const CBreedingEntry& key, const std::vector<CBreedingEntry>& sortedEntries, int order);

// Whether a child born on `a` belongs to a litter born on `b`: both undated, or the same year with the
// months, and then the days, equal where both are known.
BOOL BreedingDatesMatch(const CPartialDate& a, const CPartialDate& b);
