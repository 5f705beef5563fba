#pragma once
// The Ancestors report forms and fields: the four kinds (All Ancestors, Common Ancestors, Ancestors
// Analysis, Zavedudodi Info) in six sort orders make the report variants, id = kind + 4 × sort; a
// report form's markup ends with the report field ("<AncestorAnalysis,Blood,8>"), which the animal,
// mating and trial-mating types evaluate through CAncestorsReportSettings.

#include "platform/base/Array.h"
#include "platform/base/String.h"

#include <vector>

class CAncestorCollector;
class CRegister;

enum EAncestorsReportKind
{
    kAllAncestorsReport = 0,
    kCommonAncestorsReport = 1,
    kAncestorsAnalysisReport = 2,
    kZavedudodiReport = 3,
};
inline constexpr int kAncestorsReportKinds = 4;
inline constexpr int kMinReportGenerations = 2;
inline constexpr int kMaxReportGenerations = 32;

// FALSE, with kind 0 and sort 0, for a negative id or a sort above 5.
BOOL SplitAncestorsVariantId(int id, int& kind, int& sortCode);
// "All Ancestors - By % Of Blood"; the Zavedudodi kind has its title alone.
CString GetAncestorsVariantName(int kind, int sortCode);
// The sort codes in the order the variants are listed: name, closest, occurrences, homozygosity,
// blood, sex link.
const std::vector<int>& AncestorsSortDisplayOrder();

// The markup of a new report form before its terms are substituted: the title field, the kind, the
// generations and the sort, the subject's inbreeding and the report field. A generations text that is
// a whole number from 2 to 32 replaces `generations`.
CString BuildAncestorsReportMarkupTerms(LPCTSTR title, int variantId, int generations,
                                        LPCTSTR generationsText);
// The same with the terms substituted.
CString BuildAncestorsReportMarkup(LPCTSTR title, int variantId, int generations, LPCTSTR generationsText);

// One report field's settings.
class CAncestorsReportSettings
{
public:
    void Reset();
    // FALSE unless the key names a kind (in any case). The arguments: the sort word ("Name",
    // "Distance", "Occurrences", "Hom", "Blood", "SexLink"; others sort by name), the generations (2
    // to 32, else 2) and a template.
    BOOL Parse(LPCTSTR key, const CStringArray& arguments);
    // Sex and sex system as CAncestorCollector names them.
    CString RunForAnimal(CRegister& animals, int animal, int subjectSex, int sexSystem);
    // The prospective offspring of the two; sex and sex system unknown.
    CString RunForPair(CRegister& animals, int father, int mother);
    CString BuildReport(CAncestorCollector& collector, int subjectSex, int sexSystem);

    int m_nKind = kAllAncestorsReport;
    int m_nGenerations = kMinReportGenerations;
    int m_nSortCode = 0;
    CString m_strText;
};
