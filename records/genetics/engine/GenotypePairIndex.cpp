/*
 * Numbers the allele pairs of genes and turns their counted or expected frequencies into report
 * text. The index has to be filled through Add or AddGenePairs first, because a pair's number
 * picks its cells in m_counts and a pair without a number gets no line. AppendGenotypeLines walks
 * the alleles in the same order as AddGenePairs and leaves each pair to AppendGenotypeLine.
 */
#include "records/genetics/engine/GenotypePairIndex.h"

#include "records/genetics/engine/GeneEntry.h"
#include "records/genetics/engine/GeneticsConfigParser.h"
#include "records/genetics/engine/MatingOutcomeTable.h"

namespace {

// Packs the pair into one number: (3, 5) gives 3 * 65536 + 5 = 196613. Codes must fit in 16 bits,
// or different pairs would share a key; (5, 3) gives another key, so the order of the arguments
// matters.
UINT AllelePairKey(UINT first, UINT second)
{
    return first << 16 | second;
}

// A code beyond the table counts as frequency 0 instead of reading past its end.
double AlleleFrequency(const CGenotypeFrequencyTables& tables, UINT code)
{
    return code < tables.m_frequencies.size() ? tables.m_frequencies[code] : 0.0;
}

// The Hardy-Weinberg frequency of the genotype from the allele frequencies.
double ExpectedFrequency(const CGenotypeFrequencyTables& tables, UINT first, UINT second)
{
    // With frequencies 0.6 and 0.4 the genotypes get 0.36, 0.48 and 0.16, which add up to 1; the
    // factor 2 covers both parental orders of an unordered pair.
    const double p = AlleleFrequency(tables, first);
    if (second == kAbsentAllele) return p;
    if (second == first) return p * p;
    return 2 * p * AlleleFrequency(tables, second);
}

} // namespace

void CGenotypePairIndex::Add(UINT first, UINT second)
{
    // A pair added twice leaves its former number unused, so GetCount can exceed the number of
    // distinct pairs.
    m_numbers[AllelePairKey(first, second)] = m_nNext++;
}

void CGenotypePairIndex::AddGenePairs(const std::vector<UINT>& alleles, size_t start)
{
    // Two alleles take five numbers: (a0, a0), (a0, a1), (a0, unknown), (a1, a1), (a1, unknown).
    // The list must ascend by code to keep the smaller code first.
    for (size_t d = start; d < alleles.size(); ++d) {
        for (size_t i = d; i < alleles.size(); ++i)
            Add(alleles[d], alleles[i]);
        Add(alleles[d], kUnknownAllele);
    }
}

int CGenotypePairIndex::Find(UINT first, UINT second) const
{
    const auto found = m_numbers.find(AllelePairKey(first, second));
    return found == m_numbers.end() ? -1 : found->second;
}

void AppendGenotypeLine(const CGeneticsConfigParser& section, int group, bool theoretical, UINT gene,
                        UINT first, UINT second, const CGenotypeFrequencyTables& tables, int groupTotal,
                        CString& text)
{
    // The text is extended only by the last statement, so an early return leaves it untouched.
    const int number = tables.m_pairs.Find(first, second);
    if (number < 0) return;
    CGeneEntry entry;
    entry.m_nGene = gene;
    entry.m_nMaternal = first;
    entry.m_nPaternal = second;
    entry.m_nFlags = CGeneEntry::FlagSet;
    CString line = "   " + entry.ToText(section);

    CString description;
    int sex = kSexUnknown;
    section.FindGenotypeDescription(entry, description, sex);
    if (!description.IsEmpty()) line += " - " + description;
    if (sex != kSexUnknown) {
        // Comparing group with sex works because the female and male groups have the same values
        // as the sex codes, 0 and 1.
        if (group == kFrequencyBothSexes)
            line += sex == kSexMale ? " (~males~)" : " (~females~)";
        else if (group != sex)
            return;
    }

    if (theoretical) {
        line += ": " + FormatPercentPadded(ExpectedFrequency(tables, first, second), 4);
    } else {
        // Pair 4 for males reads cell 4 * 3 + 1 = 13. A zero count leaves before the division by
        // groupTotal.
        const int count = tables.m_counts[size_t(number) * kFrequencyGroups + size_t(group)];
        if (count == 0) return;
        CString counted;
        counted.Format(": %d/%d = %s", count, groupTotal,
                       FormatPercentPadded(double(count) / groupTotal, 4).GetString());
        line += counted;
    }
    text += line + "\n";
}

void AppendGenotypeLines(const CGeneticsConfigParser& section, int group, bool theoretical, UINT gene,
                         const std::vector<UINT>& alleles, const CGenotypeFrequencyTables& tables,
                         int groupTotal, CString& text, size_t start)
{
    for (size_t d = start; d < alleles.size(); ++d) {
        for (size_t i = d; i < alleles.size(); ++i)
            AppendGenotypeLine(section, group, theoretical, gene, alleles[d], alleles[i], tables, groupTotal,
                               text);
        if (!theoretical)
            AppendGenotypeLine(section, group, false, gene, alleles[d], kUnknownAllele, tables, groupTotal,
                               text);
    }
}
