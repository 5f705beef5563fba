/*
 * Builds a text report on the ancestors of an animal or a pair: the subject's own lines, a summary
 * of counts, then a padded table with a row for each ancestor entry. BuildAncestorAnalysisText
 * drives it: ancestors are collected, their homozygosity is computed, and the finished entries
 * feed both the summary and the table. One column list, led by the column of the sort order,
 * shapes the header and the rows alike. Depths count from 0 in the entries, where 0 is the
 * parents, and from 1 in the table.
 */
#include "reports/AncestorAnalysisText.h"

#include "pedigree/analysis/AncestorCollector.h"
#include "pedigree/analysis/AncestorEntries.h"
#include "pedigree/analysis/AncestorHomozygosity.h"
#include "pedigree/analysis/InbreedingFields.h"
#include "pedigree/analysis/ParentLinkTable.h"
#include "pedigree/analysis/PercentText.h"
#include "reports/AncestorListText.h"
#include "reports/AncestorRecordTexts.h"
#include "reports/PaddedTable.h"
#include "records/genetics/engine/LoadedGenetics.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalRecord.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "text/TermTable.h"

#include <algorithm>
#include <vector>

namespace {

// The order here has no bearing on the table; AnalysisColumns decides which columns appear and in
// what order.
enum class EAnalysisColumn
{
    kName,
    kSex,
    kCount,
    kHomozygosity,
    kBlood,
    kSexLink,
    kInbreeding,
    kFirst,
    kWhere,
    kGenotype,
    kBreed,
    kTemplate,
};

// Gives the column that leads the table for a sort order. The sex link falls back to the name when
// its column is not shown, since AnalysisColumns puts the primary column in without a check;
// unlisted codes lead with the name too.
EAnalysisColumn PrimaryColumn(int sortCode, BOOL showSexLink)
{
    switch (sortCode) {
    case kSortAncestorsByClosest:
        return EAnalysisColumn::kFirst;
    case kSortAncestorsByHomozygosity:
        return EAnalysisColumn::kHomozygosity;
    case kSortAncestorsByBlood:
        return EAnalysisColumn::kBlood;
    case kSortAncestorsByOccurrences:
        return EAnalysisColumn::kCount;
    case kSortAncestorsBySexLink:
        return showSexLink ? EAnalysisColumn::kSexLink : EAnalysisColumn::kName;
    default:
        return EAnalysisColumn::kName;
    }
}

// The primary column comes first and is skipped at its usual place, so it never appears twice.
// Sorted by blood, with the three optional columns off, the order is blood, name, sex, count,
// homozygosity, inbreeding, first, where, breed.
std::vector<EAnalysisColumn> AnalysisColumns(EAnalysisColumn primary, BOOL showSexLink, BOOL genetics,
                                             BOOL withTemplate)
{
    std::vector<EAnalysisColumn> columns{primary};
    const auto add = [&](EAnalysisColumn column, bool shown) {
        if (shown && column != primary) columns.push_back(column);
    };
    add(EAnalysisColumn::kName, true);
    add(EAnalysisColumn::kSex, true);
    add(EAnalysisColumn::kCount, true);
    add(EAnalysisColumn::kHomozygosity, true);
    add(EAnalysisColumn::kBlood, true);
    add(EAnalysisColumn::kInbreeding, true);
    add(EAnalysisColumn::kFirst, true);
    add(EAnalysisColumn::kWhere, true);
    add(EAnalysisColumn::kSexLink, showSexLink);
    add(EAnalysisColumn::kGenotype, genetics);
    add(EAnalysisColumn::kBreed, true);
    add(EAnalysisColumn::kTemplate, withTemplate);
    return columns;
}

CString ColumnHeader(EAnalysisColumn column)
{
    switch (column) {
    case EAnalysisColumn::kName:
        return SubstitutedTerms("~Name~");
    case EAnalysisColumn::kSex:
        return SubstitutedTerms("~Sex~");
    case EAnalysisColumn::kCount:
        return SubstitutedTerms("~Count~");
    case EAnalysisColumn::kHomozygosity:
        return SubstitutedTerms("~HomPercent~") + "%";
    case EAnalysisColumn::kBlood:
        return SubstitutedTerms("~BloodPercent~") + "%";
    case EAnalysisColumn::kSexLink:
        return SubstitutedTerms("~SexLinkPercent~") + "%";
    case EAnalysisColumn::kInbreeding:
        return SubstitutedTerms("~InbreedPercent~") + "%";
    case EAnalysisColumn::kFirst:
        return SubstitutedTerms("~First~");
    case EAnalysisColumn::kWhere:
        return SubstitutedTerms("~Where~");
    case EAnalysisColumn::kGenotype:
        return SubstitutedTerms("~Genotype~");
    case EAnalysisColumn::kBreed:
        return SubstitutedTerms("~Breed~");
    case EAnalysisColumn::kTemplate:
        break;
    }
    // The template column has no heading of its own; its empty cell still keeps the header as wide
    // as the rows.
    return CString();
}

// "D2, S3:2": per depth, the mother's side before the father's, the side's initial, the generation
// and the count when above one.
CString FormatWhereCell(const CAncestorEntry& entry, char motherInitial, char fatherInitial)
{
    CString cell;
    // When no depth holds the ancestor the farthest is negative, so the loop does not run and the
    // cell stays empty.
    for (int depth = 0; depth <= entry.GetFarthest(); ++depth) {
        for (const int side : {0, 1}) {
            const ULONGLONG count = entry.GetCount(side, depth);
            if (count == 0) continue;
            CString item;
            // Depth 0 is printed as generation 1. With initials D and S, one occurrence on side 0
            // at depth 1 gives "D2", and two on side 1 at depth 2 give "S3:2".
            item.Format("%c%d", side == 0 ? motherInitial : fatherInitial, depth + 1);
            if (count > 1) {
                CString counted;
                counted.Format(":%llu", static_cast<unsigned long long>(count));
                item += counted;
            }
            if (!cell.IsEmpty()) cell += ", ";
            cell += item;
        }
    }
    return cell;
}

// The first character of the term as substituted, or a blank when the substitution is empty, so
// that `word[0]` is not read from an empty string.
char Initial(LPCTSTR term)
{
    const CString word = SubstitutedTerms(term);
    return word.IsEmpty() ? ' ' : word[0];
}

// What the row of one ancestor needs beyond its entry.
struct CAnalysisRowSource
{
    // `animals` and `table` may each be null; AncestorRow then leaves the cells that depend on
    // them empty, except for the sex, which becomes "?".
    CRegister* animals = nullptr;
    CParentLinkTable* table = nullptr;
    char motherInitial = 'M';
    char fatherInitial = 'F';
    BOOL genetics = FALSE;
    CString templateText;
};

// Makes one cell for each entry of `columns`, in that order, so the row lines up with a header
// built from the same list. The count, percentage and generation cells come from the entry alone
// and need no register.
std::vector<CString> AncestorRow(const CAncestorEntry& entry, const std::vector<EAnalysisColumn>& columns,
                                 const CAnalysisRowSource& source)
{
    const int animal = entry.GetRecord();
    CAncestorRecordTexts texts;
    // Read once for the whole row, since the name, sex, genotype and breed cells share these
    // texts.
    if (source.animals) texts = ReadAncestorRecordTexts(*source.animals, animal, source.genetics);
    std::vector<CString> row;
    for (const EAnalysisColumn column : columns) {
        CString cell;
        switch (column) {
        case EAnalysisColumn::kName:
            cell = texts.m_strTitledName;
            break;
        case EAnalysisColumn::kSex:
            cell = source.animals ? texts.m_strSexLetter : CString("?");
            break;
        case EAnalysisColumn::kCount:
            cell.Format("%llu", static_cast<unsigned long long>(entry.GetOccurrences()));
            break;
        case EAnalysisColumn::kHomozygosity:
            cell = FormatPercent(entry.GetHomozygosity());
            break;
        case EAnalysisColumn::kBlood:
            cell = FormatPercent(entry.GetBlood());
            break;
        case EAnalysisColumn::kSexLink:
            cell = FormatPercent(entry.GetSexLink());
            break;
        case EAnalysisColumn::kInbreeding:
            if (source.table) cell = GetAnimalInbreedingField(*source.table, animal, "");
            break;
        case EAnalysisColumn::kFirst:
            // The closest depth counts from 0, so a parent shows as 1.
            cell.Format("%d", entry.GetClosest() + 1);
            break;
        case EAnalysisColumn::kWhere:
            cell = FormatWhereCell(entry, source.motherInitial, source.fatherInitial);
            break;
        case EAnalysisColumn::kGenotype:
            cell = texts.m_strGenotype;
            break;
        case EAnalysisColumn::kBreed:
            cell = texts.m_strBreed;
            break;
        case EAnalysisColumn::kTemplate:
            if (source.animals) cell = ExpandAncestorTemplate(*source.animals, animal, source.templateText);
            break;
        }
        row.push_back(cell);
    }
    return row;
}

// The subject's date of birth and of death and, with genetics, its genotype, then a blank line;
// nothing for a pair.
CString SubjectLines(CRegister* animals, int subject, BOOL genetics)
{
    if (!animals || subject == CAncestorCollector::kNone || !animals->HasRecord(subject)) return CString();
    CRecordPtr holder(animals, subject);
    if (!holder.Get()) return CString();
    CString lines;
    // A value that is empty leaves out its whole line, term included.
    const auto add = [&lines](LPCTSTR term, const CString& value) {
        if (!value.IsEmpty()) lines += SubstitutedTerms(term) + ": " + value + "\n";
    };
    add("~DateOfBirth~", AnimalText(*holder.Get(), animal_fields::kDateOfBirth));
    add("~DateOfDeath~", AnimalText(*holder.Get(), animal_fields::kDateOfDeath));
    if (genetics) add("~Genotype~", ReadAncestorRecordTexts(*animals, subject, TRUE).m_strGenotype);
    // The blank line is added even when no value was, so an existing subject always sets the
    // summary apart.
    return lines + "\n";
}

// Found, unique and common ancestors against the theoretical maximum, 2^(g+1) - 2, and the full and
// the reached generations.
CString SummaryLines(const std::vector<CAncestorEntry>& entries, size_t common, int generations)
{
    // A negative number of generations is taken as 0, which leaves the totals at zero.
    std::vector<ULONGLONG> perDepth(size_t(std::max(generations, 0)), 0);
    // Sums both sides for each depth. The second bound keeps an entry that reaches beyond
    // `generations` from writing past the end of the vector.
    for (const CAncestorEntry& entry : entries)
        for (int depth = 0; depth <= entry.GetFarthest() && depth < generations; ++depth)
            perDepth[size_t(depth)] += entry.GetCount(0, depth) + entry.GetCount(1, depth);
    ULONGLONG found = 0;
    ULONGLONG maximum = 0;
    int full = 0;
    int reached = 0;
    bool stillFull = true;
    bool stillReached = true;
    for (int depth = 0; depth < generations; ++depth) {
        // There are 2 ancestors at depth 0, then 4, then 8; three generations add up to 14, which
        // is 2^4 - 2. The sum fits in 64 bits for up to 63 generations.
        const ULONGLONG possible = ULONGLONG(2) << depth;
        const ULONGLONG count = perDepth[size_t(depth)];
        found += count;
        maximum += possible;
        // Both flags stay false once they fall, so only unbroken runs from the parents count.
        // Counts of 2, 4, 6 and 0 over four generations give 2 full and 3 reached, with 12 found
        // of a maximum of 30.
        stillFull = stillFull && count == possible;
        stillReached = stillReached && count > 0;
        full += stillFull ? 1 : 0;
        reached += stillReached ? 1 : 0;
    }
    CString lines;
    // `found` counts every occurrence, while the number of entries counts each ancestor once. The
    // numbers are put in first and the terms are substituted in the finished text.
    lines.Format("%llu ~ancestorsfound~, %zu ~unique~, %zu ~common~, ~theoreticalmaximum~ %llu\n"
                 "%d ~generationswerefull~, ~mostdistantancestorfoundat~ %d ~generations~\n\n",
                 static_cast<unsigned long long>(found), entries.size(), common,
                 static_cast<unsigned long long>(maximum), full, reached);
    return SubstitutedTerms(lines);
}

} // namespace

CString BuildAncestorAnalysisText(CAncestorCollector& collector, int generations, int subjectSex,
                                  int sexSystem, int sortCode, const CString& templateText)
{
    // An order by sex link needs the genetics, so without them the text from
    // CheckGeneticsAvailable is returned in place of a report.
    if (sortCode == kSortAncestorsBySexLink && !IsGeneticsAvailable()) return CheckGeneticsAvailable();
    const BOOL genetics = IsGeneticsAvailable();
    collector.LoadSubjectParents(generations);

    CAncestorCollection all;
    CollectAllAncestors(collector, generations, subjectSex, sexSystem, sortCode, all);
    // The common ancestors are those of all found on both sides: counted, not collected again.
    const size_t common =
        size_t(std::count_if(all.m_entries.begin(), all.m_entries.end(), [](const CAncestorEntry& entry) {
            // A negative farthest depth means the ancestor was not found on that side, so both
            // must be 0 or more.
            return entry.GetFarthest(0) >= 0 && entry.GetFarthest(1) >= 0;
        }));
    ComputeAncestorHomozygosity(collector, generations, all.m_entries);
    // Homozygosity is filled in only after the collection, so an order that depends on it has to
    // be made here, once the values exist.
    if (sortCode == kSortAncestorsByHomozygosity) SortAncestorEntries(all.m_entries, sortCode);

    CRegister* animals = collector.GetRegister();
    CString text = SubjectLines(animals, collector.GetSubject(), genetics);
    text += SummaryLines(all.m_entries, common, generations);

    // The sex link column needs the genetics, a known sex of the subject and a sex system; if one
    // is missing, PrimaryColumn must not lead with it either.
    const BOOL showSexLink = genetics && subjectSex != CAncestorCollector::kUnknownSex &&
                             sexSystem != CAncestorCollector::kNoSexSystem;
    const auto columns =
        AnalysisColumns(PrimaryColumn(sortCode, showSexLink), showSexLink, genetics, !templateText.IsEmpty());
    CAnalysisRowSource source;
    source.animals = animals;
    // The cast gives null when the register's hook is of another type, and the inbreeding cells
    // then stay empty.
    source.table = animals ? dynamic_cast<CParentLinkTable*>(animals->GetHook()) : nullptr;
    source.motherInitial = Initial("~Mother~");
    source.fatherInitial = Initial("~Father~");
    source.genetics = genetics;
    source.templateText = templateText;

    std::vector<std::vector<CString>> rows;
    // The header is the first row of the same table, so it is padded together with the cells below
    // it.
    rows.emplace_back();
    for (const EAnalysisColumn column : columns)
        rows.back().push_back(ColumnHeader(column));
    for (const CAncestorEntry& entry : all.m_entries)
        rows.push_back(AncestorRow(entry, columns, source));
    // The note is given the collection's cut flag and follows the table, so it ends the report.
    return text + FormatPaddedTable(rows) + FormatAncestorCutNote(all.m_bCut);
}
