#pragma once
// The breedings of a selection of animals: each animal joins the breeding of its father, mother and
// date of birth, made when it is the first. The breedings of one pair of parents are kept together,
// so finding a child's breeding costs a hash look-up and a look over that pair's few litters, and no
// breeding is ever split because a twin waited elsewhere. An animal with only a father, or only a
// mother, joins only breedings with that parent alone.

#include "reports/BreedingEntry.h"

#include <unordered_map>
#include <vector>

class CRegister;

class CBreedingGroups
{
public:
    // Adds the animal to its breeding; with a register the animal's and its parents' names are read
    // from their records (empty without one). An animal with neither parent is left out.
    void AddToBreedings(CRegister* pAnimals, int animal, int father, int mother,
                        const CPartialDate& dateOfBirth);
    // Reads the animal's parents and date of birth from its record and adds it.
    void AddChildToBreedings(CRegister& animals, int animal);
    // The breedings, sorted by father, mother and date of birth, each child in the order added; the
    // groups are emptied.
    std::vector<CBreedingEntry> FlushBreedings();

private:
    void AddNamedToBreedings(CRegister* pAnimals, int animal, const CString& name, int father, int mother,
                             const CPartialDate& dateOfBirth);
    static long long PairKey(int father, int mother) { return (long long)father << 32 | unsigned(mother); }

    std::vector<CBreedingEntry> m_breedings;
    // The positions of each pair's breedings in m_breedings.
    std::unordered_map<long long, std::vector<size_t>> m_byParents;
};
