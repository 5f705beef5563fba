/*
 * Answers report keys about a pair by passing them to writers that other subsystems install. A
 * request is checked against two fixed key tables, then offered to the writers from newest to
 * oldest, and the first report written is copied out with its line ends converted. The list of
 * writers is shared by the whole program.
 */
#include "records/matings/PairReports.h"

#include <algorithm>

namespace {

// Being local to the function, the list is constructed on first use, even when a writer is added
// during static initialization.
std::vector<CPairReportWriter>& InstalledPairReportWriters()
{
    static std::vector<CPairReportWriter> writers;
    return writers;
}

constexpr LPCTSTR kPairReportKeys[] = {
    "CommonAncestors",
    "AllAncestors",
    "AncestorAnalysis",
    "ZavedudodiInfo",
    "Descendants",
    "DescendantsAnalysis",
    "ReversePedigree",
    "ReversePedigreeCompact",
    "ReversePedigreeDeduplicated",
    "ReversePedigreeCompactDeduplicated",
    "Breedings",
    "ExpectedOffspring",
    "GeneInheritanceProbabilities",
    "PolygenicFamilialAnalysis",
};

// Listed among the output keys, so offered on forms, but nothing computes them for a pair yet: they
// show nothing rather than an unknown key.
constexpr LPCTSTR kPairKeysWithoutValue[] = {
    "AllGenotypes", "Phenotype", "PhenotypeWithCarriedTraits", "CarriedTraits", "AssumedGenotype",
};

bool IsOneOf(const CString& key, const LPCTSTR* keys, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        if (key.CompareNoCase(keys[i]) == 0) return true;
    return false;
}

} // namespace

// Ignores null, and a writer already present keeps its place instead of becoming the newest.
void AddPairReportWriter(CPairReportWriter writer)
{
    std::vector<CPairReportWriter>& writers = InstalledPairReportWriters();
    if (writer && std::find(writers.begin(), writers.end(), writer) == writers.end())
        writers.push_back(writer);
}

// Takes the list as given, so it must hold no null. Passing the answer back in restores the
// earlier writers.
std::vector<CPairReportWriter> SetPairReportWriters(std::vector<CPairReportWriter> writers)
{
    std::swap(writers, InstalledPairReportWriters());
    return writers;
}

BOOL WritePairReport(LPCTSTR key, LPCTSTR arguments, CRegister* animals, int father, int mother,
                     const CPartialDate& born, CString& text)
{
    text.Empty();
    CString asked = key ? key : "";
    // Renamed before the lookup, since the table holds only the form without the "s".
    if (asked.CompareNoCase("AncestorsAnalysis") == 0) asked = "AncestorAnalysis";
    if (IsOneOf(asked, kPairKeysWithoutValue, std::size(kPairKeysWithoutValue))) return TRUE;
    if (!IsOneOf(asked, kPairReportKeys, std::size(kPairReportKeys))) return FALSE;
    const std::vector<CPairReportWriter>& writers = InstalledPairReportWriters();
    if (writers.empty()) return TRUE;
    CPairReportRequest request;
    // Apart from that renaming the key keeps the caller's letter case, so writers must compare it
    // without regard to case.
    request.key = asked;
    request.arguments = arguments ? arguments : "";
    request.animals = animals;
    request.father = father;
    request.mother = mother;
    request.born = born;
    CString report;
    const auto writes = [&](CPairReportWriter writer) { return writer(request, report); };
    // Stops at the first writer that answers TRUE. If none does, the key still counts as known and
    // the text stays empty.
    if (std::none_of(writers.rbegin(), writers.rend(), writes)) return TRUE;
    // Forms and exports break lines on carriage return and line feed.
    for (int i = 0; i < report.GetLength(); ++i) {
        // "a\nb" becomes "a\r\nb"; writers should therefore end lines with a bare line feed, or
        // the carriage return would be doubled.
        if (report[i] == '\n') text += '\r';
        text += report[i];
    }
    return TRUE;
}
