/*
 * Stores the offspring of a prediction and turns them into report lines. Outcomes and the three
 * summary lists are filled by separate calls, so adding an outcome creates no summary row. When
 * filling is done, sex-marked rows can be merged and everything sorted by probability; Report then
 * builds its lines from the outcomes or from one summary list, in stored order. Sex markers come
 * from the texts of the last configuration load request, both when they are appended and when they
 * are stripped.
 */
#include "records/genetics/engine/MatingOutcomeTable.h"

#include "records/genetics/engine/GeneticsConfigParser.h"
#include "records/genetics/engine/LoadedGenetics.h"
#include "records/genetics/engine/UserGenetics.h"
#include "text/TermTable.h"

#include <algorithm>

namespace {

// The text without a trailing male marker and then without a trailing female one; a marker is removed
// only from a text longer than it.
CString WithoutSexMarker(const CString& text)
{
    CString result = text;
    // The male marker is tried first, so with the letters M and F "Tan (F) (M)" loses both markers
    // while "Tan (M) (F)" loses only the last. A text that is nothing but a marker is kept, as
    // stripping would leave it empty.
    for (int sex : {kSexMale, kSexFemale}) {
        const CString& marker = GetGeneticsSexSuffix(sex);
        if (!marker.IsEmpty() && result.GetLength() > marker.GetLength() &&
            result.Right(marker.GetLength()) == marker)
            result = result.Left(result.GetLength() - marker.GetLength());
    }
    return result;
}

// The outcome's genotype with its polygene values, sorted.
CGenotype OutcomeWithPolygenes(const CMatingOutcome& outcome)
{
    // Works on a copy, so the stored outcome keeps its genes and polygene values apart.
    CGenotype merged(outcome.m_genotype);
    merged.Merge(outcome.m_polygeneValues);
    merged.Sort();
    return merged;
}

const CGeneEntry* FindOutcomeEntry(const CMatingOutcome& outcome, UINT gene)
{
    const CGeneEntry* entry = outcome.m_genotype.Find(gene);
    return entry ? entry : outcome.m_polygeneValues.Find(gene);
}

// A line in the making: probability and sex stay outside the text, so that lines can be compared
// and added up before they are formatted.
struct COutcomeReportLine
{
    double m_dProbability;
    int m_nSex;
    CString m_strText;
    CString m_strSection;
};

} // namespace

CString FormatPercentPadded(double fraction, int decimals)
{
    CString text;
    // Seven characters is the width of "100.00%". With two decimals 0.0625 gives "6.25%" and two
    // spaces, 0.125 gives "12.50%" and one, so the texts after them line up.
    text.Format("%.*f%%", decimals, fraction * 100);
    while (text.GetLength() < 7)
        text += ' ';
    return text;
}

CString AppendSexMarker(const CString& text, int sex)
{
    return sex == kSexFemale || sex == kSexMale ? text + GetGeneticsSexSuffix(sex) : text;
}

namespace {
// Markup code of each subject kind 1 to 7.
constexpr int kFormSubjectCodes[] = {1, 7, 2, 3, 4, 6, 5};
} // namespace

int GetFormSubjectCode(int kind)
{
    // Kind 2 is written as code 7 and kind 7 as code 5. An unknown kind shares code 1 with kind 1
    // and so reads back as kind 1.
    return kind >= 1 && kind <= 7 ? kFormSubjectCodes[kind - 1] : 1;
}

bool GetFormSubjectKind(int code, int& kind)
{
    // Searches the same table backwards, which is unambiguous because each code from 1 to 7 occurs
    // in it once. An unknown code leaves kind unchanged.
    for (int i = 0; i < 7; ++i)
        if (kFormSubjectCodes[i] == code) {
            kind = i + 1;
            return true;
        }
    return false;
}

void CMatingOutcome::Reset()
{
    // The constructor relies on this to give the probability, the sex and the section pointers
    // their first values, so a new plain member has to be set here too.
    m_dProbability = 0.0;
    m_nSex = kSexUnknown;
    m_genotype.Clear();
    m_polygeneValues.Clear();
    m_pSection = nullptr;
    m_pDescribingSection = nullptr;
    m_strDescribingSection.Empty();
    m_strPhenotype.Empty();
    m_strPhenotypeWithCarriedTraits.Empty();
    m_strCarriedTraits.Empty();
}

CString CMatingOutcome::GenotypeText(const std::vector<UINT>& commonGenes) const
{
    CGenotype merged = OutcomeWithPolygenes(*this);
    // Counted before the assumed alleles are removed, to tell two empty texts apart: entries that
    // were all left out read "[~Default~]", while an outcome that had none reads as an unknown
    // genotype.
    const int entries = merged.GetCount();
    if (m_pDescribingSection)
        m_pDescribingSection->RemoveAssumedAlleles(merged, m_nSex, nullptr, &commonGenes);
    if (m_pSection) {
        const CString text = merged.ToText(*m_pSection);
        if (!text.IsEmpty()) return text;
    }
    return SubstitutedTerms(entries > 0 ? "[~Default~]" : "~Unknown~ ~genotype~");
}

CString CMatingOutcome::GetCarriedTraits() const
{
    return m_strCarriedTraits.IsEmpty() ? SubstitutedTerms("~None~") : m_strCarriedTraits;
}

void CMatingOutcomeTable::Clear()
{
    m_outcomes.clear();
    for (std::vector<CMatingSummaryRow>& rows : m_rows)
        rows.clear();
    m_pSection = nullptr;
    m_bDifferentSections = false;
}

CMatingOutcome& CMatingOutcomeTable::AddOutcome()
{
    // Each outcome has its own allocation, so the returned reference survives further additions
    // and sorting, until Clear.
    m_outcomes.push_back(std::make_unique<CMatingOutcome>());
    return *m_outcomes.back();
}

CMatingOutcome* CMatingOutcomeTable::FindOutcome(const CGenotype& genotype, int sex)
{
    // Polygene values take no part in the comparison, and the same genotype in the other sex is a
    // separate outcome.
    for (const std::unique_ptr<CMatingOutcome>& outcome : m_outcomes)
        if (outcome->m_nSex == sex && outcome->m_genotype.IsEqual(genotype)) return outcome.get();
    return nullptr;
}

CMatingSummaryRow* CMatingOutcomeTable::FindSummaryRow(int list, const CString& text)
{
    // The list number must be 1 to 3, as it indexes the array directly. The pointer returned leads
    // into the vector, so adding, merging or sorting rows can make it invalid or leave it at
    // another row.
    for (CMatingSummaryRow& row : m_rows[list - 1])
        if (row.m_strText == text) return &row;
    return nullptr;
}

void CMatingOutcomeTable::AddToSummaryRow(int list, const CString& text, double probability)
{
    // Texts must match exactly, marker included: "Tan (F)" at 0.25 and again at 0.125 becomes one
    // row of 0.375, while "Tan (M)" starts its own.
    if (CMatingSummaryRow* row = FindSummaryRow(list, text))
        row->m_dProbability += probability;
    else
        AddSummaryRow(list, {probability, text});
}

// A row takes in every later row that agrees with it once the markers are gone, so the female, male
// and unmarked rows of one phenotype end as one row.
void CMatingOutcomeTable::MergeSexMarkedRows(int list)
{
    // Belongs after the last AddToSummaryRow, since a later "Tan (F)" would not match the merged
    // "Tan" and would start a new row. It also belongs before sorting, because merging changes the
    // sums.
    std::vector<CMatingSummaryRow>& rows = m_rows[list - 1];
    for (size_t i = 0; i < rows.size(); ++i) {
        const CString base = WithoutSexMarker(rows[i].m_strText);
        for (size_t j = i + 1; j < rows.size();) {
            if (WithoutSexMarker(rows[j].m_strText) == base) {
                rows[i].m_dProbability += rows[j].m_dProbability;
                // Only a row that absorbs another loses its marker. "Tan (F)" and "Tan (M)" at
                // 0.25 each become "Tan" at 0.5, but a phenotype seen in females alone keeps its "
                // (F)".
                rows[i].m_strText = base;
                // The next row slides into position j, so j advances only when nothing was erased.
                rows.erase(rows.begin() + std::ptrdiff_t(j));
            } else {
                ++j;
            }
        }
    }
}

void CMatingOutcomeTable::SortByProbability()
{
    // Stable sorting keeps outcomes of equal probability in the order they were added, which keeps
    // the report's order predictable.
    std::stable_sort(m_outcomes.begin(), m_outcomes.end(),
                     [](const auto& a, const auto& b) { return a->m_dProbability > b->m_dProbability; });
    for (std::vector<CMatingSummaryRow>& rows : m_rows)
        std::stable_sort(rows.begin(), rows.end(),
                         [](const auto& a, const auto& b) { return a.m_dProbability > b.m_dProbability; });
}

void CMatingOutcomeTable::SummaryLines(int list, CStringArray& lines) const
{
    lines.RemoveAll();
    // A phenotype the configuration does not describe is named as the outcome lines name it.
    for (const CMatingSummaryRow& row : m_rows[list - 1])
        lines.Add(FormatPercentPadded(row.m_dProbability, 2) + " " +
                  (row.m_strText.IsEmpty() ? SubstitutedTerms("~Unknown~ ~phenotype~") : row.m_strText));
}

std::vector<UINT> CMatingOutcomeTable::FindCommonGenes() const
{
    std::vector<UINT> common;
    if (m_outcomes.empty()) return common;
    // Scanning the first outcome is enough, as a gene it lacks cannot be common to all.
    const CGenotype first = OutcomeWithPolygenes(*m_outcomes.front());
    for (int i = 0; i < first.GetCount(); ++i) {
        const UINT gene = first[i].m_nGene;
        const CGeneEntry* reference = FindOutcomeEntry(*m_outcomes.front(), gene);
        // A gene missing from one outcome, or with a different entry there, is not common. With a
        // single outcome there is nothing to compare, so all its genes count as common.
        const bool everywhere =
            std::all_of(m_outcomes.begin() + 1, m_outcomes.end(), [&](const auto& outcome) {
                const CGeneEntry* entry = FindOutcomeEntry(*outcome, gene);
                return entry && entry->IsEqual(*reference);
            });
        if (everywhere) common.push_back(gene);
    }
    return common;
}

void CMatingOutcomeTable::OutcomeLines(CStringArray& lines, bool genotypesOnly) const
{
    lines.RemoveAll();
    // Found once over the whole table, because whether a gene may be left out of one line depends
    // on all the others.
    const std::vector<UINT> common = FindCommonGenes();
    const CUserGenetics* owner = m_pSection ? m_pSection->GetOwner() : nullptr;
    // The section name is added to a phenotype only where the configuration has several rules
    // sections to tell apart.
    const bool nameSections = owner && owner->CountRulesSections() > 1;

    std::vector<COutcomeReportLine> reportLines;
    for (const std::unique_ptr<CMatingOutcome>& outcome : m_outcomes) {
        COutcomeReportLine line{outcome->m_dProbability, outcome->m_nSex, outcome->GenotypeText(common), ""};
        if (!genotypesOnly) {
            CString phenotype;
            // The phenotype is described afresh from the merged genotype, not taken from the
            // outcome's stored texts. Without a section it stays empty and is reported as unknown.
            if (m_pSection)
                phenotype = m_pSection->DescribeGenotype(OutcomeWithPolygenes(*outcome),
                                                         DescribeWithCarriedTraits, &line.m_strSection);
            if (phenotype.IsEmpty())
                phenotype = SubstitutedTerms("~Unknown~ ~phenotype~");
            else if (nameSections)
                phenotype += " (" + line.m_strSection + ")";
            line.m_strText += " - " + phenotype;
        }
        const auto same =
            std::find_if(reportLines.begin(), reportLines.end(), [&](const COutcomeReportLine& earlier) {
                return earlier.m_strText == line.m_strText && earlier.m_strSection == line.m_strSection;
            });
        if (same == reportLines.end()) {
            reportLines.push_back(line);
            continue;
        }
        same->m_dProbability += line.m_dProbability;
        // A female and a male line with the same text, 0.25 each, become one line of "50.00%"
        // whose unknown sex gives it no marker.
        if (same->m_nSex != line.m_nSex) same->m_nSex = kSexUnknown;
    }
    for (const COutcomeReportLine& line : reportLines) {
        CString text = FormatPercentPadded(line.m_dProbability, 2) + " " + line.m_strText;
        if (m_bDifferentSections) text += " [" + line.m_strSection + "]";
        // The marker is added only after merging; inside the compared text it would keep female
        // and male lines apart.
        lines.Add(AppendSexMarker(text, line.m_nSex));
    }
}

CString CMatingOutcomeTable::Report(int mode, int separator, CStringArray* lines) const
{
    CStringArray reportLines;
    switch (mode) {
    case ReportOutcomesWithPhenotypes:
        OutcomeLines(reportLines, false);
        break;
    case ReportOutcomeGenotypes:
        OutcomeLines(reportLines, true);
        break;
    case ReportPhenotypesWithCarriedTraits:
        SummaryLines(kPhenotypeWithCarriedTraitsRows, reportLines);
        break;
    case ReportCarriedTraits:
        SummaryLines(kCarriedTraitsRows, reportLines);
        break;
    // Takes ReportPhenotypes and any mode not listed above, so an unexpected number still gives
    // the phenotype rows.
    default:
        SummaryLines(kPhenotypeRows, reportLines);
        break;
    }
    // A separator other than the two named gives a comma and a space.
    const char* joiner = separator == ReportSeparatorNewLine     ? "\n"
                         : separator == ReportSeparatorSemicolon ? "; "
                                                                 : ", ";
    CString text;
    // The joiner goes between lines only, so a single line has none and an empty table gives an
    // empty text.
    for (INT_PTR i = 0; i < reportLines.GetSize(); ++i) {
        if (i > 0) text += joiner;
        text += reportLines[i];
    }
    if (lines) lines->Copy(reportLines);
    return text;
}
