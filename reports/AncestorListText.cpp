/*
 * Turns the ancestors gathered by a collector into report paragraphs. Both public builders go
 * through one helper, which settles the genetics question first, then loads the parents, collects
 * the entries and formats them, with the loop note at the very end. An ancestor's paragraph is a
 * headline followed by its places on the father's side and then on the mother's.
 */
#include "reports/AncestorListText.h"

#include "pedigree/analysis/AncestorCollector.h"
#include "pedigree/analysis/AncestorEntries.h"
#include "reports/AncestorRecordTexts.h"
#include "records/genetics/engine/LoadedGenetics.h"
#include "persist/RelationNames.h"
#include "text/TermTable.h"

namespace {

// Beyond this many occurrences at one depth on one side, the depth gets one line with its count: an
// inbred ancestor can be reached through millions of paths at 32 generations.
constexpr ULONGLONG kMaxRepeatedOccurrenceLines = 8;

// Appends the occurrence lines of one side: one per path, the father's side as "Sire Side ...".
void AppendOccurrenceLines(CString& text, const CAncestorEntry& entry, int side, const CString& parent,
                           const CString& sideWord)
{
    // The farthest depth is included, and depths with a zero count add no line.
    for (int depth = 0; depth <= entry.GetFarthest(side); ++depth) {
        const ULONGLONG count = entry.GetCount(side, depth);
        if (count == 0) continue;
        const CString line = "\n  " + parent + " " + sideWord + " " + GetAncestorName(depth, FALSE);
        // A count of 8 still gives eight identical lines, while 9 gives a single line ending in ",
        // 9 " and the plural term, so the text per depth stays short however large the count is.
        if (count > kMaxRepeatedOccurrenceLines) {
            CString counted;
            counted.Format(", %llu ", static_cast<unsigned long long>(count));
            text += line + counted + SubstitutedTerms("~occurrences~");
            continue;
        }
        for (ULONGLONG n = 0; n < count; ++n)
            text += line;
    }
}

CString BuildAncestorListText(CAncestorCollector& collector, int generations, int sortCode,
                              const CString& templateText, BOOL commonOnly)
{
    // Tested before any loading, so the unavailability text is the whole report and no pedigree is
    // walked for it.
    if (sortCode == kSortAncestorsBySexLink && !IsGeneticsAvailable()) return CheckGeneticsAvailable();
    collector.LoadSubjectParents(generations);
    CAncestorCollection collection;
    if (commonOnly)
        CollectCommonAncestors(collector, generations, sortCode, collection);
    else
        CollectAllAncestors(collector, generations, CAncestorCollector::kUnknownSex,
                            CAncestorCollector::kNoSexSystem, sortCode, collection);
    // FormatAncestorList takes the register by reference, so a null one is answered here with the
    // same text as an empty list.
    CRegister* animals = collector.GetRegister();
    if (!animals) return SubstitutedTerms("~None~");
    return FormatAncestorList(*animals, collection.m_entries, templateText) +
           FormatAncestorCutNote(collection.m_bCut);
}

} // namespace

CString BuildAllAncestorsText(CAncestorCollector& collector, int generations, int sortCode,
                              const CString& templateText)
{
    return BuildAncestorListText(collector, generations, sortCode, templateText, FALSE);
}

CString BuildCommonAncestorsText(CAncestorCollector& collector, int generations, int sortCode,
                                 const CString& templateText)
{
    return BuildAncestorListText(collector, generations, sortCode, templateText, TRUE);
}

CString FormatAncestorList(CRegister& animals, const std::vector<CAncestorEntry>& entries,
                           const CString& templateText)
{
    if (entries.empty()) return SubstitutedTerms("~None~");
    // These terms are the same for every entry, so they are looked up once, outside the loop.
    const CString father = SubstitutedTerms("~Father~");
    const CString mother = SubstitutedTerms("~Mother~");
    const CString sideWord = SubstitutedTerms("~Side~");
    const CString closestAs = SubstitutedTerms("~closestas~");
    CString text;
    for (const CAncestorEntry& entry : entries) {
        const CAncestorRecordTexts texts = ReadAncestorRecordTexts(animals, entry.GetRecord(), FALSE);
        // The blank line goes in front of each paragraph but the first, so the list neither starts
        // nor ends with one.
        if (!text.IsEmpty()) text += "\n\n";
        CString counted;
        counted.Format(", %llu ", static_cast<unsigned long long>(entry.GetOccurrences()));
        // The highlight codes stand inside the {k+} and {k-} pair, before the name. A total of 1
        // takes the singular term, 2 and above the plural.
        text += "{k+}" + texts.m_strHighlight + texts.m_strTitledName + "{k-}" + counted +
                SubstitutedTerms(entry.GetOccurrences() < 2 ? "~occurrence~" : "~occurrences~") + ", " +
                closestAs + " " + GetAncestorName(entry.GetClosest(), FALSE);
        const CString expanded = ExpandAncestorTemplate(animals, entry.GetRecord(), templateText);
        if (!expanded.IsEmpty()) text += ", " + expanded;
        // Side 1 is the father's and side 0 the mother's; the index must agree with the parent
        // word passed beside it.
        AppendOccurrenceLines(text, entry, 1, father, sideWord);
        AppendOccurrenceLines(text, entry, 0, mother, sideWord);
    }
    return text;
}

CString FormatAncestorCutNote(BOOL cut)
{
    if (!cut) return CString();
    CString note;
    // The number is filled in before the terms are substituted, and it comes from the collector's
    // own limit, so the note follows a change of that constant. The leading line breaks set it
    // apart from the list.
    note.Format("\n\n~Pedigree~ holds a loop: the listing stops after %llu paths.",
                static_cast<unsigned long long>(kMaxAncestorPaths));
    return SubstitutedTerms(note);
}
