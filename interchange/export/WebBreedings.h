#pragma once
// The breedings of a web database export: the exported animals grouped by sire, dam and date of
// birth, each group under a key of its own, and the lines of the breedings file that list them by
// sire, by dam and one by one.

#include "platform/base/String.h"
#include "values/PartialDate.h"

#include <map>
#include <utility>
#include <vector>

class CWebBreedings
{
public:
    // An animal with no known parent is not added; one with a parent missing only when `missingParents`
    // allows it. A parent is an exported animal's number, or -1. An animal joins the first breeding of
    // its parents whose date matches its own (a month or day of 0 matching anything), or starts one.
    void Add(int number, int sire, int dam, const CPartialDate& born, BOOL missingParents);

    int GetCount() const { return int(m_breedings.size()); }
    // "11" and a number of its own with at least eight digits, so that no key is an animal's number.
    static CString KeyOf(int breeding);

    // The lines of the breedings file in their order: one per sire (breedings without a sire left
    // out), one per dam, one per breeding.
    std::vector<CString> GetLines() const;

private:
    struct CBreeding
    {
        int sire;
        int dam;
        CPartialDate born;
        std::vector<int> animals;
    };

    std::vector<CBreeding> m_breedings;
    // The breedings of each pair of parents, so that an animal is matched against its parents' only.
    std::map<std::pair<int, int>, std::vector<int>> m_byParents;
};
