#pragma once
// The Descendants report: the descendants of an animal, or of a mating's litter, to 1 to 30
// generations, listed, analysed in a table or drawn as a reverse pedigree in six styles and four
// sorts; variant id = style + 6 × sort. A report form's markup ends with the report field
// ("<ReversePedigree,Name,4>"), which the animal, mating and trial-mating types evaluate through
// CDescendantsReportSettings.

#include "reports/DescendantTallies.h"
#include "platform/base/Array.h"
#include "platform/base/String.h"
#include "values/PartialDate.h"

#include <vector>

class CRegister;

enum EDescendantsReportStyle
{
    kDescendantsListing = 0,
    kDescendantsAnalysis = 1,
    kReversePedigree = 2,
    kReversePedigreeCompact = 3,
    kReversePedigreeDeduplicated = 4,
    kReversePedigreeCompactDeduplicated = 5,
};
inline constexpr int kDescendantsReportStyles = 6;
inline constexpr int kDescendantsReportSorts = 4;
inline constexpr int kMaxDescendantGenerations = 30;

// FALSE, with style 0 and sort 0, for a negative id or a sort of 4 or more.
BOOL SplitDescendantsVariantId(int id, int& style, int& sortCode);
// "Reverse Pedigree - By Name", "Descendants Listing - By ~DateOfBirth~"; empty out of range.
CString GetDescendantsVariantName(int style, int sortCode);
// The report key of the style ("ReversePedigreeCompact"); empty out of range.
CString GetDescendantsReportKey(int style);

// The markup of a new report form, terms substituted: the title field, the style, the generations and
// the sort, the subject's inbreeding and the report field. A parameter that is a whole number from 1
// to 30 replaces `generations`.
CString BuildDescendantsReportMarkup(LPCTSTR title, int variantId, int generations, LPCTSTR parameter);

// One report field's settings and the descendants it collected.
class CDescendantsReportSettings
{
public:
    void Reset();
    // FALSE unless the key is one of the six report keys (in any case). The arguments: the sort word
    // ("Name", "DateOfBirth", "Distance", "Occurrences"; others sort by name), the generations (1 to
    // 30, else 1) and a line template.
    BOOL Parse(LPCTSTR key, const CStringArray& arguments);
    // The animal's descendants; "None" when it has no children (an animal whose sex is not set has
    // none here).
    CString RunForAnimal(CRegister& animals, int animal);
    // The litter of the pair: the animals whose father and mother links name the two, born on the
    // litter date when that is complete (any date otherwise), and their descendants. Empty when a
    // parent is missing.
    CString RunForPair(CRegister& animals, int father, int mother, const CPartialDate& litterDate);
    // The header and the style's body over the collected entries.
    CString BuildReport(CRegister& animals, const CString& title);

    int m_nStyle = kDescendantsListing;
    int m_nGenerations = 1;
    int m_nSortCode = kDescendantsByName;
    CString m_strTemplate;
    // The subject's children (its litter's animals for a pair), generation 1.
    std::vector<CDescendantTally> m_children;
    // Every descendant within the generations, generation 1 for the children.
    std::vector<CDescendantTally> m_descendants;
};
