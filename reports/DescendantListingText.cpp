/*
 * Builds the listing in one pass over descendants that must already be sorted by the same sort
 * code. Each entry is compared with the one before it, and a heading is written when the key
 * changes, so unsorted input would repeat headings. Most terms stay as marks until the finished
 * text is substituted at the end.
 */
#include "reports/DescendantListingText.h"

#include "reports/AncestorRecordTexts.h"
#include "persist/PreferenceValues.h"
#include "text/TermTable.h"
#include "text/TextTransform.h"
#include "text/Trim.h"

namespace {

// Every undated descendant shares one heading, whatever month or day it has without a year.
bool SameBirthHeading(const CPartialDate& a, const CPartialDate& b)
{
    // With at least one date empty, the headings match only if both are: undated with undated is
    // TRUE, undated with dated is FALSE.
    if (a.IsEmpty() || b.IsEmpty()) return a.IsEmpty() == b.IsEmpty();
    return a.m_nYear == b.m_nYear && a.m_nMonth == b.m_nMonth && a.m_nDay == b.m_nDay;
}

bool SameHeading(const CDescendantTally& a, const CDescendantTally& b, int sortCode)
{
    switch (sortCode) {
    case kDescendantsByBirth:
        return SameBirthHeading(a.m_dateOfBirth, b.m_dateOfBirth);
    case kDescendantsByFirstGeneration:
        return a.m_counts.lowestGeneration == b.m_counts.lowestGeneration;
    case kDescendantsByOccurrences:
        return a.m_counts.totalCount == b.m_counts.totalCount;
    default:
        // By name there is one single group. Heading is then called for the first entry alone and
        // gives an empty text.
        return true;
    }
}

CString Heading(const CDescendantTally& entry, int sortCode)
{
    // The leading line break of each heading leaves a blank line between groups, as every listing
    // line already ends its own line.
    CString heading;
    switch (sortCode) {
    case kDescendantsByBirth:
        // This term is substituted early so that the capitals go on the words it stands for and
        // not on the mark.
        if (entry.m_dateOfBirth.IsEmpty())
            heading = "\n" + CapitaliseWords(SubstitutedTerms("~DateOfBirth~")) + " ~unknown~:\n";
        else
            heading = "\n" + entry.m_dateOfBirth.Format(OutputDateFormat) + ":\n";
        break;
    case kDescendantsByFirstGeneration:
        // The ending goes inside the marks and so picks the term: 1 gives ~ShortGeneration~, 2
        // gives ~ShortGenerations~.
        heading.Format("\n%d ~ShortGeneration%s~ ~Away~:\n", entry.m_counts.lowestGeneration,
                       PluralEnding(unsigned(entry.m_counts.lowestGeneration)));
        break;
    case kDescendantsByOccurrences:
        heading.Format("\n%llu ~Occurrence%s~:\n", static_cast<unsigned long long>(entry.m_counts.totalCount),
                       PluralEnding(entry.m_counts.totalCount));
        break;
    default:
        break;
    }
    return heading;
}

CString ListingLine(CRegister& animals, const CDescendantTally& entry, int sortCode,
                    const CString& lineTemplate)
{
    // The value that the heading already shows is left out of the line. Sorted by occurrences, for
    // example, a line holds the name, the birth date if known and the generation.
    CString line = entry.m_strTitledName;
    if (sortCode != kDescendantsByBirth && !entry.m_dateOfBirth.IsEmpty())
        line += SubstitutedTerms(", ~DOB~ ") + entry.m_dateOfBirth.Format(OutputDateFormat);
    if (sortCode != kDescendantsByOccurrences)
        line.AppendFormat(", %llu ~occurrence%s~", static_cast<unsigned long long>(entry.m_counts.totalCount),
                          PluralEnding(entry.m_counts.totalCount));
    if (sortCode != kDescendantsByFirstGeneration)
        line.AppendFormat(", %d ~shortgeneration%s~ ~away~", entry.m_counts.lowestGeneration,
                          PluralEnding(unsigned(entry.m_counts.lowestGeneration)));
    const CString filled = ExpandAncestorTemplate(animals, entry.m_counts.record, lineTemplate);
    if (!filled.IsEmpty()) line += ", " + filled;
    return line + "\n";
}

} // namespace

LPCTSTR PluralEnding(unsigned long long number)
{
    return number == 1 ? "" : "s";
}

CString BuildDescendantListing(CRegister& animals, const std::vector<CDescendantTally>& descendants,
                               int sortCode, const CString& lineTemplate)
{
    CString listing;
    for (size_t i = 0; i < descendants.size(); ++i) {
        const CDescendantTally& entry = descendants[i];
        // The test for the first entry comes first, so no element before the start is read.
        if (i == 0 || !SameHeading(descendants[i - 1], entry, sortCode)) listing += Heading(entry, sortCode);
        listing += ListingLine(animals, entry, sortCode, lineTemplate);
    }
    TrimText(listing);
    return SubstitutedTerms(listing);
}
