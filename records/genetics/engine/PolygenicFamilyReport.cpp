/*
 * Writes the form text of a polygenic familial analysis and later answers the merge field inside
 * that text. A variant id is split into a group of relatives and a polygene category, which index
 * two constant tables. BuildPolygenicFamilialAnalysis writes their codes into the field;
 * ParseField reads them back, and Compute collects the parents' offspring and passes them to the
 * polygene statistics. The names and the form text are built with their ~terms~ in place, and the
 * form text has them substituted as its last step.
 */
#include "records/genetics/engine/PolygenicFamilyReport.h"

#include "records/genetics/engine/GeneFrequencyAnalysis.h"
#include "records/genetics/engine/GeneInheritanceReport.h"
#include "records/genetics/engine/GeneProbabilityReport.h"
#include "records/genetics/engine/PolygeneStatistics.h"
#include "pedigree/analysis/ParentLinks.h"
#include "records/animals/OffspringWalks.h"
#include "text/NumberText.h"
#include "text/TermTable.h"

#include <iterator>

namespace {

// One group of relatives: its wordings, with terms not yet substituted, and the relation code
// written into the merge field.
struct CRelationGroup
{
    LPCTSTR animalName;  // the group as the animal's relatives
    LPCTSTR pairingName; // the group as a pairing's parents' children
    LPCTSTR reportText;
    int code;
};
// In the order of the variant ids.
constexpr CRelationGroup kRelations[] = {
    {"~Full~ ~Siblings~", "~Children~ of ~Father~ and ~Mother~", "~Full~ ~Siblings~",
     CPolygenicFieldParams::kFullSiblings},
    {"~All~ ~Siblings~", "~Children~ of ~Father~ or ~Mother~", "~All~ ~Siblings~",
     CPolygenicFieldParams::kAllSiblings},
    {"~Father~ ~Side~ ~Siblings~", "~Children~ of ~Father~", "~Father~ ~Side~ ~Siblings~",
     CPolygenicFieldParams::kFatherSide},
    {"~Mother~ ~Side~ ~Siblings~", "~Children~ of ~Mother~", "~Mother~ ~Side~ ~Siblings~",
     CPolygenicFieldParams::kMotherSide},
    {"~Half~ ~Siblings~", "~Children~ of ~Father~ or ~Mother~ (one only)", "~Half~ ~Siblings~",
     CPolygenicFieldParams::kHalfSiblings},
};

// One polygene category, with its wording and engine code.
struct CPolygeneCategory
{
    LPCTSTR text; // the report's category line; the form name adds " - " before it
    int code;
};
// The order is part of the variant ids: variant % 5 picks the relation and variant / 5 the
// category. Variant 12 gives relation 2, the father's side, and category 2, the coat pattern.
// Moving an entry changes what existing ids mean.
constexpr CPolygeneCategory kPolygeneCategories[] = {
    {"~All~ ~Polygenes~", kGeneCategoryAll},
    {"~CoatColour~ ~Polygenes~", kGeneCategoryCoatColour},
    {"~CoatPattern~ ~Polygenes~", kGeneCategoryCoatPattern},
    {"~EyeColour~ ~Polygenes~", kGeneCategoryEyeColour},
    {"~Disease~ ~Polygenes~", kGeneCategoryDisease},
    {"~Breed~ ~Polygenes~", kGeneCategoryBreed},
    {"~Other~ ~Polygenes~", kGeneCategoryOther},
};
// These checks catch a changed number of entries, 5 relations and 5 * 7 = 35 variants, but not a
// changed order.
static_assert(std::size(kRelations) == kPolygenicRelations);
static_assert(std::size(kRelations) * std::size(kPolygeneCategories) == kPolygenicVariants);

bool IsPolygenicVariant(int variant)
{
    return variant >= 0 && variant < kPolygenicVariants;
}

constexpr int kNoParent = CParentLinks::kNone;

} // namespace

CString PolygenicRelationName(int variant, bool animalRelatives)
{
    if (!IsPolygenicVariant(variant)) return CString();
    const CRelationGroup& relation = kRelations[variant % kPolygenicRelations];
    return animalRelatives ? relation.animalName : relation.pairingName;
}

CString PolygenicFormName(int variant, bool animalRelatives)
{
    // The range is tested here as well, because the category table is indexed directly below.
    if (!IsPolygenicVariant(variant)) return CString();
    return PolygenicRelationName(variant, animalRelatives) + " - " +
           kPolygeneCategories[variant / kPolygenicRelations].text;
}

CString BuildPolygenicFamilialAnalysis(LPCTSTR subject, int variant)
{
    if (!IsPolygenicVariant(variant)) return CString();
    const CRelationGroup& relation = kRelations[variant % kPolygenicRelations];
    const CPolygeneCategory& category = kPolygeneCategories[variant / kPolygenicRelations];
    CString text;
    text.Format("%s ~PolygenicFamilialAnalysis~\r\n~Relation~: %s\r\n~Category~: %s\r\n\r\n\r\n", subject,
                relation.reportText, category.text);
    // Only the mother's side leaves out the father, and only the father's side leaves out the
    // mother; the other three groups show both parents.
    if (relation.code != CPolygenicFieldParams::kMotherSide) {
        text += "~Father~: <FatherFullTitledName>\r\n";
        AppendParentLines(text, "Father", true);
    }
    if (relation.code != CPolygenicFieldParams::kFatherSide) {
        text += "\r\n\r\n~Mother~: <MotherFullTitledName>\r\n";
        AppendParentLines(text, "Mother", true);
    }
    // The field carries the relation code, not the table index, and the category as a field
    // number, which ParseField turns back into a category code. Variant 12 therefore writes 3 as
    // its first parameter.
    CString field;
    field.Format("<PolygenicFamilialAnalysis,%d,%d>\r\n", relation.code,
                 CategoryCodeToFieldNumber(category.code));
    text += "\r\n \r\n" + field;
    // Substitution runs over the finished text, so terms inside the subject, such as "~Mating~",
    // are replaced too.
    return SubstitutedTerms(text);
}

void CPolygenicFieldParams::Reset()
{
    m_nRelation = kFullSiblings;
    m_nCategoryCode = kGeneCategoryAll;
    m_strCategoryNames.Empty();
}

// Members are changed only by parameters that are present and usable. Nothing is reset here, so an
// object used for a second field needs Reset first, or values of the earlier field remain.
BOOL CPolygenicFieldParams::ParseField(const CString& key, const CStringArray& parameters)
{
    if (key.CompareNoCase("PolygenicFamilialAnalysis") != 0) return FALSE;
    const INT_PTR count = parameters.GetSize();
    int number = 0;
    // A relation outside 1 to 5 is ignored: 7 leaves the current one in place.
    if (count > 0 && !parameters[0].IsEmpty() && ParseInt(parameters[0], number) && number >= kFullSiblings &&
        number <= kHalfSiblings)
        m_nRelation = number;
    if (count > 1 && !parameters[1].IsEmpty()) {
        // A number selects a category; text that does not parse as one is taken as a list of
        // polygene names.
        if (ParseInt(parameters[1], number)) {
            m_nCategoryCode = FieldNumberToCategoryCode(number);
        } else {
            m_nCategoryCode = kGeneChoiceListed;
            m_strCategoryNames = parameters[1];
        }
    }
    return TRUE;
}

CString CPolygenicFieldParams::Compute(CRegister& animals, int father, int mother) const
{
    // Full siblings need both parents and a one-sided group needs its own parent. The other two
    // groups go ahead with a parent missing. When full siblings lack both, the father's message is
    // returned.
    const bool needsFather = m_nRelation == kFullSiblings || m_nRelation == kFatherSide;
    const bool needsMother = m_nRelation == kFullSiblings || m_nRelation == kMotherSide;
    if (needsFather && father == kNoParent) return SubstitutedTerms("~Father~ ~unknown~");
    if (needsMother && mother == kNoParent) return SubstitutedTerms("~Mother~ ~unknown~");
    std::vector<int> group;
    CollectOffspringOfPair(group, animals, father, mother, CPartialDate(), m_nRelation);
    return BuildPolygeneStatisticsReport(animals, group, m_nCategoryCode, m_strCategoryNames);
}
