#pragma once
// The Breedings report: an animal's litters with its partners, or the litters of one father and one
// mother, grouped by father, mother and date of birth, sorted in one of six orders, with a line
// describing each parent and each child. Answers the report field "Breedings" of animals, matings and
// trial matings: "<Breedings,sort,parentLine,childLine>", every argument optional.

#include "platform/base/Array.h"
#include "platform/base/String.h"

#include <vector>

class CRegister;

class CBreedingsReportSettings
{
public:
    // The report's six orders (the first six breeding orders): by father, mother, date; father, date,
    // mother; mother, date, father; mother, father, date; date, father, mother; date, mother, father.
    static constexpr int kSortOrders = 6;
    enum EMode
    {
        kMale = 1,
        kFemale = 2,
        kPair = 3,
    };

    void Reset();
    // FALSE unless the field is "Breedings" (in any case). The first argument is the sort order 1 to 6,
    // any other text order 1; the second and third the markup describing a parent and a child (the
    // defaults when empty).
    BOOL Parse(LPCTSTR fieldName, const CStringArray& arguments);
    // The animal's breedings: as father for a male, as mother for a female; "Sex not set" otherwise.
    CString RunForAnimal(CRegister& animals, int animal);
    // The breedings of the two; empty when either is missing.
    CString RunForPair(CRegister& animals, int father, int mother);
    // The report of the children gathered in m_children.
    CString BuildReport(CRegister& animals, int mode);

    int m_nSort = 0;
    CString m_strParentLine;
    CString m_strChildLine;
    std::vector<int> m_children;
};

// The initial markup of a new Breedings form: the title field, the report's name and the field with
// the variant's sort order (variant mod 6).
CString BuildBreedingsTable(LPCTSTR titleField, int variant);
