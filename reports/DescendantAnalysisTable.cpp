/*
 * Lays out descendants as a table of plain text cells. One column list is worked out from the sort
 * code and the template, and both the header row and every descendant's row follow it, so headings
 * and cells cannot drift apart. Values come partly from the tally passed in and partly from
 * details read from the register for each descendant.
 */
#include "reports/DescendantAnalysisTable.h"

#include "forms/render/InlineItems.h"
#include "reports/DescendantDetails.h"
#include "reports/PaddedTable.h"
#include "store/registers/Register.h"
#include "text/TermTable.h"

namespace {

enum class EDescendantColumn
{
    kName,
    kSex,
    kBirth,
    kClosest,
    kCount,
    kInbreeding,
    kGenotype,
    kBreed,
    kTemplate,
};

// The sort code only chooses the leading column; the descendants are not sorted here and must
// arrive in that order. Any code without its own case leads with the name.
EDescendantColumn SortColumn(int sortCode)
{
    switch (sortCode) {
    case kDescendantsByBirth:
        return EDescendantColumn::kBirth;
    case kDescendantsByFirstGeneration:
        return EDescendantColumn::kClosest;
    case kDescendantsByOccurrences:
        return EDescendantColumn::kCount;
    default:
        return EDescendantColumn::kName;
    }
}

std::vector<EDescendantColumn> DescendantColumns(int sortCode, bool withTemplate)
{
    const EDescendantColumn first = SortColumn(sortCode);
    // The leading column goes in first and is skipped in the loop, so none appears twice: sorting
    // by birth gives birth, name, sex, closest generation, count and so on.
    std::vector<EDescendantColumn> columns{first};
    for (const EDescendantColumn column :
         {EDescendantColumn::kName, EDescendantColumn::kSex, EDescendantColumn::kBirth,
          EDescendantColumn::kClosest, EDescendantColumn::kCount, EDescendantColumn::kInbreeding,
          EDescendantColumn::kGenotype, EDescendantColumn::kBreed})
        if (column != first) columns.push_back(column);
    // The template column is left out of the fixed list above because it depends on the argument;
    // with it there are nine columns, otherwise eight.
    if (withTemplate) columns.push_back(EDescendantColumn::kTemplate);
    return columns;
}

CString DescendantColumnHeader(EDescendantColumn column)
{
    switch (column) {
    case EDescendantColumn::kName:
        return SubstitutedTerms("~Name~");
    case EDescendantColumn::kSex:
        return SubstitutedTerms("~Sex~");
    case EDescendantColumn::kBirth:
        return SubstitutedTerms("~DOB~");
    case EDescendantColumn::kClosest:
        return SubstitutedTerms("~ClosestGeneration~");
    case EDescendantColumn::kCount:
        return SubstitutedTerms("~Count~");
    case EDescendantColumn::kInbreeding:
        return SubstitutedTerms("~InbreedPercent~") + "%";
    case EDescendantColumn::kGenotype:
        return SubstitutedTerms("~Genotype~");
    case EDescendantColumn::kBreed:
        return SubstitutedTerms("~FullBreed~");
    case EDescendantColumn::kTemplate:
        // The template column has no heading, but its empty text still takes up a header cell and
        // keeps the rows equally long.
        break;
    }
    return CString();
}

CString DescendantCell(EDescendantColumn column, const CDescendantTally& entry,
                       const CDescendantDetails& details)
{
    CString cell;
    switch (column) {
    case EDescendantColumn::kName:
        return entry.m_strTitledName;
    case EDescendantColumn::kSex:
        return details.m_strSexLetter;
    case EDescendantColumn::kBirth:
        return details.m_strDateOfBirth;
    case EDescendantColumn::kClosest:
        cell.Format("%d", entry.m_counts.lowestGeneration);
        return cell;
    case EDescendantColumn::kCount:
        // The cast makes the argument exactly the type %llu expects; a variable argument list
        // would not convert it.
        cell.Format("%llu", static_cast<unsigned long long>(entry.m_counts.totalCount));
        return cell;
    case EDescendantColumn::kInbreeding:
        return details.m_strInbreeding;
    case EDescendantColumn::kGenotype:
        return details.m_strGenotype;
    case EDescendantColumn::kBreed:
        return details.m_strFullBreed;
    case EDescendantColumn::kTemplate:
        return details.m_strTemplate;
    }
    return cell;
}

} // namespace

CString BuildDescendantAnalysisTable(CRegister& animals, const std::vector<CDescendantTally>& descendants,
                                     int sortCode, const CString& lineTemplate)
{
    const auto columns = DescendantColumns(sortCode, !lineTemplate.IsEmpty());
    CPaddedTable table;
    for (const EDescendantColumn column : columns)
        table.AddCell(MarkupToPlainText(DescendantColumnHeader(column)));
    table.EndRow();
    CDescendantDetailsReader reader(animals, lineTemplate);
    for (const CDescendantTally& entry : descendants) {
        // The details are kept in a local object, and the cells below are filled from it after the
        // loaded clusters have been released.
        const CDescendantDetails details = reader.Read(entry.m_counts.record);
        // Done once per descendant, inside the loop, so that clusters loaded for one are not left
        // to pile up over a long list.
        animals.ReleaseLoadedClusters(FALSE);
        // Every cell goes through the same plain text conversion as the headings, so markup in a
        // name or a filled template is not laid out as visible characters.
        for (const EDescendantColumn column : columns)
            table.AddCell(MarkupToPlainText(DescendantCell(column, entry, details)));
        table.EndRow();
    }
    // Formatting waits until all rows are in. With no descendants the table still has its header
    // row.
    return table.Format();
}
