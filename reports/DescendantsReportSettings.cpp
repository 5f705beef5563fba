/*
 * Carries the report from a form's markup to its finished text. BuildDescendantsReportMarkup
 * writes a report field made of key, sort word and generations, and Parse reads those parts back
 * into settings through the same two tables. RunForAnimal or RunForPair then collects the children
 * and all descendants, and BuildReport loads, sorts and renders them. Parse has to come before a
 * run, because the generations steer the collecting.
 */
#include "reports/DescendantsReportSettings.h"

#include "reports/DescendantAnalysisTable.h"
#include "reports/DescendantListingText.h"
#include "reports/ReportWaitCursor.h"
#include "reports/ReversePedigreeText.h"
#include "records/animals/OffspringWalks.h"
#include "store/registers/Register.h"
#include "text/NumberText.h"
#include "text/TermTable.h"

namespace {

struct CDescendantsStyle
{
    // Used in variant names, with the sort's caption after it.
    LPCTSTR caption;
    // Written into the report field and matched by Parse, so changing one stops existing forms
    // from being recognised.
    LPCTSTR key;
    // Used in the report's title line, where it is substituted.
    LPCTSTR term;
};

// Indexed by style number, so the rows must keep the order of EDescendantsReportStyle.
constexpr CDescendantsStyle kDescendantsStyles[kDescendantsReportStyles] = {
    {"Descendants Listing", "Descendants", "~DescendantsListing~"},
    {"Descendants Analysis", "DescendantsAnalysis", "~DescendantsAnalysis~"},
    {"Reverse Pedigree", "ReversePedigree", "~ReversePedigree~"},
    {"Reverse Pedigree, Compact", "ReversePedigreeCompact", "~ReversePedigree~, ~Compact~"},
    {"Reverse Pedigree, Deduplicated", "ReversePedigreeDeduplicated", "~ReversePedigree~, ~Deduplicated~"},
    {"Reverse Pedigree, Compact & Deduplicated", "ReversePedigreeCompactDeduplicated",
     "~ReversePedigree~, ~Compact~ & ~Deduplicated~"},
};

// By sort code.
struct CDescendantsSort
{
    LPCTSTR caption;
    // The sort's name inside the report field, which Parse compares in any case.
    LPCTSTR word;
    LPCTSTR term;
};

// The row number is the sort code, so the rows must keep the order of EDescendantOrder.
constexpr CDescendantsSort kDescendantsSorts[kDescendantsReportSorts] = {
    {"Name", "Name", "~Name~"},
    {"~DateOfBirth~", "DateOfBirth", "~DateOfBirth~"},
    {"Closest Descendant", "Distance", "~ClosestDescendant~"},
    {"No. Of Occurrences", "Occurrences", "#~Occurrences~"},
};

// A strict whole number from 1 to 30.
BOOL ReadDescendantGenerations(LPCTSTR text, int& generations)
{
    // Parsed into a local first, so text that is null, empty, not a number or out of range leaves
    // the caller's value as it was.
    int value = 0;
    if (!text || !*text || !ParseInt(text, value)) return FALSE;
    if (value < 1 || value > kMaxDescendantGenerations) return FALSE;
    generations = value;
    return TRUE;
}

// The map serves only this one walk and is dropped with it; what is kept is the list of entries.
std::vector<CDescendantTally> CollectFromAnimal(CRegister& animals, int animal, int generations)
{
    CDescendantList entries;
    CDescendantMap map;
    CollectDescendants(animals, animal, 1, generations, entries, map);
    return MakeDescendantTallies(entries);
}

// The litter's animals at generation 1 and their descendants below them.
std::vector<CDescendantTally> CollectFromLitter(CRegister& animals, const std::vector<int>& litter,
                                                int generations)
{
    CDescendantList entries;
    CDescendantMap map;
    for (const int child : litter) {
        // The map gives each animal's index in the entries. A child that was already reached as a
        // descendant of an earlier littermate keeps its entry and gains an occurrence at
        // generation 1, so no animal is listed twice.
        auto [at, isNew] = map.try_emplace(child, entries.size());
        if (isNew) {
            entries.emplace_back();
            entries.back().record = child;
        }
        entries[at->second].AddOccurrences(1);
        // The child itself takes up generation 1, so its offspring start at 2 with one level fewer
        // left. For 3 generations in all, 2 levels remain; for 1, none do.
        CollectDescendants(animals, child, 2, generations - 1, entries, map);
    }
    return MakeDescendantTallies(entries);
}

// Borrows a tally to read the name; a number without a record gives an empty text.
CString TitledName(CRegister& animals, int animal)
{
    CDescendantTally tally;
    tally.m_counts.record = animal;
    tally.Load(animals);
    return tally.m_strTitledName;
}

CString DescendantsHeader(const std::vector<CDescendantTally>& descendants)
{
    // A descendant reached along several lines counts once for each. Three descendants with totals
    // of 1, 1 and 2 give 3 found and 4 occurrences; when both numbers agree, the bracket is left
    // out.
    unsigned long long occurrences = 0;
    for (const CDescendantTally& entry : descendants)
        occurrences += entry.m_counts.totalCount;
    CString header;
    header.Format("%zu ~descendant%s~ found", descendants.size(), PluralEnding(descendants.size()));
    if (occurrences != descendants.size())
        header.AppendFormat(" (%llu ~occurrence%s~)", occurrences, PluralEnding(occurrences));
    return header + "\n\n";
}

} // namespace

BOOL SplitDescendantsVariantId(int id, int& style, int& sortCode)
{
    style = 0;
    sortCode = 0;
    // Id 20 gives style 20 % 6 = 2 and sort 20 / 6 = 3. Id 24 would give sort 4 and is refused.
    // Negative ids are tested separately, as -1 / 6 is 0 and would pass.
    if (id < 0 || id / kDescendantsReportStyles >= kDescendantsReportSorts) return FALSE;
    style = id % kDescendantsReportStyles;
    sortCode = id / kDescendantsReportStyles;
    return TRUE;
}

CString GetDescendantsVariantName(int style, int sortCode)
{
    if (style < 0 || style >= kDescendantsReportStyles || sortCode < 0 || sortCode >= kDescendantsReportSorts)
        return CString();
    CString name;
    name.Format("%s - By %s", kDescendantsStyles[style].caption, kDescendantsSorts[sortCode].caption);
    return name;
}

CString GetDescendantsReportKey(int style)
{
    if (style < 0 || style >= kDescendantsReportStyles) return CString();
    return kDescendantsStyles[style].key;
}

CString BuildDescendantsReportMarkup(LPCTSTR title, int variantId, int generations, LPCTSTR parameter)
{
    int style = 0;
    int sortCode = 0;
    // The result can be ignored: a bad id leaves style 0 and sort 0, so the tables below are
    // indexed within their bounds.
    SplitDescendantsVariantId(variantId, style, sortCode);
    // Changes the local copy of the generations only if the parameter is a valid number, and does
    // so before the title and the field are written.
    ReadDescendantGenerations(parameter, generations);
    CString sortCaption = kDescendantsSorts[sortCode].term;
    // This lowers the mark and not the finished words, since substitution comes last: ~Name~
    // becomes ~name~.
    sortCaption.MakeLower();
    CString generationsPart;
    generationsPart.Format("~to~ %d ~generations~", generations);
    CString markup;
    // Style 3 with sort 1 and 4 generations ends in <ReversePedigreeCompact,DateOfBirth,4>. Every
    // style but the listing gets the table prefix in front of its field.
    markup.Format(
        "%s - %s, %s, ~sortedby~ %s\r\n~ShortInbreedingCoefficient~: <InbreedingCoefficient>\r\n\r\n"
        "%s<%s,%s,%d>",
        title ? title : "", kDescendantsStyles[style].term, LPCTSTR(generationsPart), LPCTSTR(sortCaption),
        style == kDescendantsListing ? "" : "{fDocument Table}", kDescendantsStyles[style].key,
        kDescendantsSorts[sortCode].word, generations);
    return SubstitutedTerms(markup);
}

void CDescendantsReportSettings::Reset()
{
    m_nStyle = kDescendantsListing;
    m_nGenerations = 1;
    m_nSortCode = kDescendantsByName;
    m_strTemplate.Empty();
    m_children.clear();
    m_descendants.clear();
}

BOOL CDescendantsReportSettings::Parse(LPCTSTR key, const CStringArray& arguments)
{
    // Reset comes first, so arguments left out fall back to the defaults, and an unknown key still
    // clears earlier settings and descendants.
    Reset();
    const CString name = key ? key : "";
    int style = 0;
    while (style < kDescendantsReportStyles && name.CompareNoCase(kDescendantsStyles[style].key) != 0)
        ++style;
    if (style == kDescendantsReportStyles) return FALSE;
    m_nStyle = style;
    // A word that matches no sort leaves the name order set by Reset.
    if (arguments.GetSize() > 0)
        for (int sort = 0; sort < kDescendantsReportSorts; ++sort)
            if (arguments[0].CompareNoCase(kDescendantsSorts[sort].word) == 0) m_nSortCode = sort;
    if (arguments.GetSize() > 1) ReadDescendantGenerations(arguments[1], m_nGenerations);
    if (arguments.GetSize() > 2) m_strTemplate = arguments[2];
    return TRUE;
}

CString CDescendantsReportSettings::RunForAnimal(CRegister& animals, int animal)
{
    // The children are walked separately, to one generation, because BuildReport tests them for an
    // empty result and passes them to the reverse pedigree beside the full list.
    m_children = CollectFromAnimal(animals, animal, 1);
    m_descendants = CollectFromAnimal(animals, animal, m_nGenerations);
    return BuildReport(animals, TitledName(animals, animal));
}

CString CDescendantsReportSettings::RunForPair(CRegister& animals, int father, int mother,
                                               const CPartialDate& litterDate)
{
    if (!animals.HasRecord(father) || !animals.HasRecord(mother)) return CString();
    // Only a complete date picks the litter out of the pair's other litters.
    const bool complete = litterDate.m_nYear != 0 && litterDate.m_nMonth != 0 && litterDate.m_nDay != 0;
    std::vector<int> litter;
    // An incomplete date is replaced by an empty one, so a litter known only by year and month
    // takes in the pair's offspring of any date.
    CollectOffspringOfPair(litter, animals, father, mother, complete ? litterDate : CPartialDate(),
                           kOffspringOfPair);
    m_children = CollectFromLitter(animals, litter, 1);
    m_descendants = CollectFromLitter(animals, litter, m_nGenerations);
    return BuildReport(animals, TitledName(animals, father) + " x " + TitledName(animals, mother));
}

// Expects both lists to be collected already. The title is used by the reverse pedigree styles
// only.
CString CDescendantsReportSettings::BuildReport(CRegister& animals, const CString& title)
{
    CReportWaitCursor wait;
    if (m_children.empty()) return SubstitutedTerms("~None~");
    // Loading must come before sorting: until then names and dates are empty, and the order would
    // rest on counts and record numbers alone.
    LoadDescendants(m_children, animals);
    LoadDescendants(m_descendants, animals);
    SortDescendants(m_children, m_nSortCode);
    SortDescendants(m_descendants, m_nSortCode);

    CString text = DescendantsHeader(m_descendants);
    // BuildDescendantListing substitutes its own terms, so only the header needs it here; the
    // other styles are substituted as a whole at the end.
    if (m_nStyle == kDescendantsListing)
        return SubstitutedTerms(text) +
               BuildDescendantListing(animals, m_descendants, m_nSortCode, m_strTemplate);
    if (m_nStyle == kDescendantsAnalysis) {
        text += BuildDescendantAnalysisTable(animals, m_descendants, m_nSortCode, m_strTemplate);
    } else {
        CReversePedigreeOptions options;
        options.generations = m_nGenerations;
        options.sortCode = m_nSortCode;
        // Style 5 sets both this and the next option, style 2 neither.
        options.compact =
            m_nStyle == kReversePedigreeCompact || m_nStyle == kReversePedigreeCompactDeduplicated;
        options.deduplicated =
            m_nStyle == kReversePedigreeDeduplicated || m_nStyle == kReversePedigreeCompactDeduplicated;
        options.lineTemplate = m_strTemplate;
        text += BuildReversePedigree(animals, m_children, m_descendants, title, options);
    }
    return SubstitutedTerms(text);
}
