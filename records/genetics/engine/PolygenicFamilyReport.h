#pragma once
// The polygenic familial analysis forms' text: a heading naming the group of relatives and the
// polygenes, the parents whose offspring make the group, and the "PolygenicFamilialAnalysis" field that
// the genetics engine answers with the polygene statistics of that group; with the parameters of that
// field as a form writes them.

#include "platform/base/Array.h"
#include "platform/base/String.h"

class CRegister;

// Variant ids 0 to 34: five groups of relatives in each of seven polygene categories.
inline constexpr int kPolygenicVariants = 35;
inline constexpr int kPolygenicRelations = 5;

// The built-in form name of a variant, terms not substituted: the group as an animal's relatives
// ("~Full~ ~Siblings~ - ~All~ ~Polygenes~") or, for a pairing, as its parents' children. Empty outside
// 0 to 34.
CString PolygenicFormName(int variant, bool animalRelatives);

// The group of relatives of a variant as the form names show it (variant mod 5 is the group), terms
// not substituted; empty outside 0 to 34.
CString PolygenicRelationName(int variant, bool animalRelatives);

// The form text of the variant for the subject ("<FullTitledName>", "~Mating~", ...), terms
// substituted. Empty outside the variants.
CString BuildPolygenicFamilialAnalysis(LPCTSTR subject, int variant);

// The parameters of one "PolygenicFamilialAnalysis" merge field.
class CPolygenicFieldParams
{
public:
    // The groups, the modes of CollectOffspringOfPair.
    enum
    {
        kFullSiblings = 1,
        kAllSiblings = 2,
        kFatherSide = 3,
        kMotherSide = 4,
        kHalfSiblings = 5,
    };

    CPolygenicFieldParams() { Reset(); }
    void Reset();
    // TRUE when the key is the field (any letter case): the parameters present are read, one out of
    // range keeping its default. Another key leaves the defaults and gives FALSE.
    BOOL ParseField(const CString& key, const CStringArray& parameters);
    // The statistics of the group of the two parents' children (record numbers; 1,048,576 for a parent
    // not given) under the loaded configuration; "~Father~ ~unknown~" or "~Mother~ ~unknown~", terms
    // substituted, when the group needs a parent that is not given.
    CString Compute(CRegister& animals, int father, int mother) const;

    int m_nRelation;            // kFullSiblings to kHalfSiblings
    int m_nCategoryCode;        // an engine category code, or 0 with the names
    CString m_strCategoryNames; // polygene names separated by spaces
};
