/*
 * Defines the variants of the ancestors reports and carries a report from its form to its text.
 * One half writes markup whose last part is a report field naming kind, sort and generations; the
 * other half parses such a field into settings and runs the matching report over a collector. Both
 * halves use the same two tables, indexed by kind and by sort code, so the words written are the
 * words recognised.
 */
#include "reports/AncestorsReportSettings.h"

#include "pedigree/analysis/AncestorCollector.h"
#include "reports/AncestorAnalysisText.h"
#include "reports/AncestorListText.h"
#include "reports/ZavedudodiText.h"
#include "reports/ReportWaitCursor.h"
#include "text/NumberText.h"
#include "text/TermTable.h"

namespace {

// The title goes into variant names, the term into the report heading, and the key into the report
// field, where Parse looks for it.
struct CReportKind
{
    LPCTSTR title;
    LPCTSTR term;
    LPCTSTR key;
};

// Indexed by EAncestorsReportKind, so the rows must keep the order of the enum.
constexpr CReportKind kReportKinds[kAncestorsReportKinds] = {
    {"All Ancestors", "~AllAncestors~", "AllAncestors"},
    {"Common Ancestors", "~CommonAncestors~", "CommonAncestors"},
    {"Ancestors Analysis", "~AncestorsAnalysis~", "AncestorAnalysis"},
    {"Zavedudodi Info", "~ZavedudodiInfo~", "ZavedudodiInfo"},
};

// By sort code.
struct CReportSort
{
    // The name appears in variant names, the word in the report field and the term in the heading.
    LPCTSTR name;
    LPCTSTR word;
    LPCTSTR term;
};

// The row number is the sort code and part of each variant id, so moving a row would change what
// existing ids mean.
constexpr CReportSort kReportSorts[6] = {
    {"Name", "Name", "~Name~"},
    {"Closest Ancestor", "Distance", "~ClosestAncestor~"},
    {"Homozygosity", "Hom", "~Homozygosity~"},
    {"% Of Blood", "Blood", "~BloodPercent~%"},
    {"No. Of Occurrences", "Occurrences", "~Occurrences~"},
    {"Sex Linkage Probability", "SexLink", "~SexLink~%"},
};

// A strict whole number from 2 to 32.
BOOL ReadReportGenerations(LPCTSTR text, int& generations)
{
    // Parsed into a local, so the caller's value survives an empty text, a non-number, or a number
    // such as 1 or 33.
    int value = 0;
    if (!text || !*text || !ParseInt(text, value)) return FALSE;
    if (value < kMinReportGenerations || value > kMaxReportGenerations) return FALSE;
    generations = value;
    return TRUE;
}

} // namespace

BOOL SplitAncestorsVariantId(int id, int& kind, int& sortCode)
{
    kind = 0;
    sortCode = 0;
    // The highest id accepted is 23, kind 3 with sort 5; 24 / 4 gives 6 and is refused.
    if (id < 0 || id / kAncestorsReportKinds > 5) return FALSE;
    kind = id % kAncestorsReportKinds;
    sortCode = id / kAncestorsReportKinds;
    return TRUE;
}

CString GetAncestorsVariantName(int kind, int sortCode)
{
    if (kind < 0 || kind >= kAncestorsReportKinds || sortCode < 0 || sortCode > 5) return CString();
    if (kind == kZavedudodiReport) return kReportKinds[kind].title;
    CString name;
    name.Format("%s - By %s", kReportKinds[kind].title, kReportSorts[sortCode].name);
    return name;
}

const std::vector<int>& AncestorsSortDisplayOrder()
{
    // Occurrences, code 4, is shown third, ahead of homozygosity and blood, so a position in this
    // list is not a sort code.
    static const std::vector<int> order{0, 1, 4, 2, 3, 5};
    return order;
}

CString BuildAncestorsReportMarkupTerms(LPCTSTR title, int variantId, int generations,
                                        LPCTSTR generationsText)
{
    int kind = 0;
    int sortCode = 0;
    // The result is not needed: a bad id leaves kind 0 and sort 0, which gives All Ancestors by
    // name. Likewise, a generations text that does not qualify leaves the argument in force.
    SplitAncestorsVariantId(variantId, kind, sortCode);
    ReadReportGenerations(generationsText, generations);
    CString sortPart;
    if (kind != kZavedudodiReport) {
        // Lowered while the terms are still placeholders, so the case of the term names changes
        // too: ~BloodPercent~% becomes ~bloodpercent~%.
        sortPart = CString(", ~sortedby~ ") + kReportSorts[sortCode].term;
        sortPart.MakeLower();
    }
    CString generationsPart;
    generationsPart.Format("%d ~generations~", generations);
    CString markup;
    // Variant 14 with 8 generations is kind 2 and sort 3, so the markup ends in {fDocument
    // Table}<AncestorAnalysis,Blood,8>. Parse expects the sort word and the generations in this
    // same order.
    markup.Format("%s - %s, %s%s\r\n~Inbreeding~: <InbreedingCoefficient>\r\n\r\n%s<%s,%s,%d>",
                  title ? title : "", kReportKinds[kind].term, LPCTSTR(generationsPart), LPCTSTR(sortPart),
                  kind == kAncestorsAnalysisReport ? "{fDocument Table}" : "", kReportKinds[kind].key,
                  kReportSorts[sortCode].word, generations);
    return markup;
}

CString BuildAncestorsReportMarkup(LPCTSTR title, int variantId, int generations, LPCTSTR generationsText)
{
    return SubstitutedTerms(BuildAncestorsReportMarkupTerms(title, variantId, generations, generationsText));
}

void CAncestorsReportSettings::Reset()
{
    m_nKind = kAllAncestorsReport;
    m_nGenerations = kMinReportGenerations;
    m_nSortCode = 0;
    m_strText.Empty();
}

BOOL CAncestorsReportSettings::Parse(LPCTSTR key, const CStringArray& arguments)
{
    // Resetting first means that an unknown key, or arguments left out, leave defaults and nothing
    // from an earlier field.
    Reset();
    const CString name = key ? key : "";
    int kind = 0;
    // Running through all the kinds without a match leaves the index equal to their count, which
    // is the failure test below.
    while (kind < kAncestorsReportKinds && name.CompareNoCase(kReportKinds[kind].key) != 0)
        ++kind;
    if (kind == kAncestorsReportKinds) return FALSE;
    m_nKind = kind;
    // An unknown word matches no row and leaves sort 0, by name.
    if (arguments.GetSize() > 0)
        for (int sort = 0; sort < 6; ++sort)
            if (arguments[0].CompareNoCase(kReportSorts[sort].word) == 0) m_nSortCode = sort;
    // A text outside 2 to 32 keeps the minimum set by Reset.
    if (arguments.GetSize() > 1) ReadReportGenerations(arguments[1], m_nGenerations);
    if (arguments.GetSize() > 2) m_strText = arguments[2];
    return TRUE;
}

CString CAncestorsReportSettings::RunForAnimal(CRegister& animals, int animal, int subjectSex, int sexSystem)
{
    // A fresh collector for each run, so nothing carries over from another subject; the register
    // is set before the subject.
    CAncestorCollector collector;
    collector.SetRegister(&animals);
    collector.SetSubject(animal);
    return BuildReport(collector, subjectSex, sexSystem);
}

CString CAncestorsReportSettings::RunForPair(CRegister& animals, int father, int mother)
{
    CAncestorCollector collector;
    collector.SetRegister(&animals);
    collector.SetPair(father, mother);
    // The offspring does not exist yet, so there is no sex or sex system to pass.
    return BuildReport(collector, CAncestorCollector::kUnknownSex, CAncestorCollector::kNoSexSystem);
}

CString CAncestorsReportSettings::BuildReport(CAncestorCollector& collector, int subjectSex, int sexSystem)
{
    // Lives until the function returns, so it spans the building of the text.
    CReportWaitCursor wait;
    // Only the analysis uses the sex and sex system, and the Zavedudodi text takes no sort code.
    // The kind is a public field, so a value outside the enum ends in an empty text.
    switch (m_nKind) {
    case kAllAncestorsReport:
        return BuildAllAncestorsText(collector, m_nGenerations, m_nSortCode, m_strText);
    case kCommonAncestorsReport:
        return BuildCommonAncestorsText(collector, m_nGenerations, m_nSortCode, m_strText);
    case kAncestorsAnalysisReport:
        return BuildAncestorAnalysisText(collector, m_nGenerations, subjectSex, sexSystem, m_nSortCode,
                                         m_strText);
    case kZavedudodiReport:
        return BuildZavedudodiText(collector, m_nGenerations, m_strText);
    default:
        return CString();
    }
}
