/*
 * Writes the frequency report from the totals that Prepare and Count left behind. Report writes
 * the sample lines, then goes gene by gene through ReportGene and ReportGroup, which add allele
 * and genotype lines to the same growing text. Words between tildes stay as they are until Report
 * replaces them in one pass at the end. The expected frequencies pass through
 * m_tables.m_frequencies, which ReportGroup must fill for a gene before its theoretical lines are
 * written.
 */
#include "records/genetics/engine/GeneFrequencyAnalysis.h"

#include "records/genetics/engine/GeneEntry.h"
#include "records/genetics/engine/GeneticsConfigParser.h"
#include "records/genetics/engine/MatingOutcomeTable.h"
#include "text/TermTable.h"

namespace {

// The sex groups as the report names them, by group.
constexpr const char* kFrequencyGroupLabels[kFrequencyGroups] = {"~females~", "~males~",
                                                                 "~animals~ of both sexes combined"};

CString FrequencyPercent(double fraction)
{
    return FormatPercentPadded(fraction, 4);
}

CString WithDescription(const CString& name, const CString& description)
{
    return description.IsEmpty() ? name : name + " - " + description;
}

} // namespace

CString CGeneFrequencyAnalysis::Report(int sampleSize)
{
    const int genotyped = m_genotyped[kFrequencyBothSexes];
    // Leaving here also keeps the divisions by genotyped below from dividing by zero.
    if (genotyped == 0) return kNoDataMessage;
    static constexpr const char* kSampleWords[kFrequencyGroups] = {"~females~", "~males~", "~animals~"};
    const int filter = m_request.m_nSexFilter;
    CString text;
    // A filter outside 0 to 2 is worded as animals of both sexes.
    text.Format("%d %s in sample", sampleSize, kSampleWords[filter >= 0 && filter < 3 ? filter : 2]);
    if (genotyped < sampleSize) {
        CString part;
        part.Format(", of which %d have ~genotypes~ (%s)", genotyped,
                    FrequencyPercent(double(genotyped) / sampleSize).GetString());
        text += part;
    }
    text += "\n";
    if (filter == kFrequencyBothSexes) {
        CString part;
        // These shares are of the genotyped animals, not of the sample. With 50 in the sample, 40
        // genotyped and 10 of those female, the females are 10/40, or 25 percent.
        part.Format("%d of which are ~females~ (%s)\n%d of which are ~males~ (%s)\n", m_genotyped[kSexFemale],
                    FrequencyPercent(double(m_genotyped[kSexFemale]) / genotyped).GetString(),
                    m_genotyped[kSexMale],
                    FrequencyPercent(double(m_genotyped[kSexMale]) / genotyped).GetString());
        text += part;
    }
    for (const CGeneCounts& counts : m_genes)
        ReportGene(counts, text);
    return SubstitutedTerms(text);
}

void CGeneFrequencyAnalysis::ReportGene(const CGeneCounts& counts, CString& text)
{
    const UINT gene = counts.m_nGene;
    text +=
        "\nGENE " + WithDescription(m_section.GetGeneName(gene), m_section.GetGeneDescription(gene)) + ":\n";
    if (counts.m_seen[kFrequencyBothSexes] == 0) {
        text += "- this gene is not seen in ~animals~ of either sex\n";
        return;
    }
    // The combined group comes first, and a gene seen in one sex only still gets a short line for
    // the other.
    for (const int group : {kFrequencyBothSexes, kFrequencyMales, kFrequencyFemales})
        ReportGroup(counts, group, text);
}

void CGeneFrequencyAnalysis::ReportGroup(const CGeneCounts& counts, int group, CString& text)
{
    const CString label = kFrequencyGroupLabels[group];
    text += "\nStatistics for " + label + ":\n";
    const int seen = counts.m_seen[group];
    if (seen == 0) {
        text += "- this gene is not seen in " + label + "\n";
        return;
    }
    CString line;
    // A gene seen in this group means that Count has raised m_genotyped for it as well, so the
    // divisor is not zero.
    line.Format("- gene %s is seen in %d %s (%s of those with ~genotypes~)\n",
                m_section.GetGeneName(counts.m_nGene).GetString(), seen, label.GetString(),
                FrequencyPercent(double(seen) / m_genotyped[group]).GetString());
    text += line;

    const std::vector<UINT>& alleles = m_section.GetGene(counts.m_nGene)->GetAlleles();
    // This adds up allele copies, not animals: ten animals with two known alleles each give 20. It
    // is the divisor of the frequencies below, so a group with only unknown or absent copies has
    // to end at the zero test.
    int known = 0;
    for (const UINT allele : alleles)
        known += AlleleCount(allele, group);
    if (known == 0) {
        text += "- not seen\n";
        return;
    }
    ReportAlleles(counts, group, known, false, text);
    // With 12 known and 3 unknown copies, an allele counted 6 times shows as 6/12 in the first
    // list and 6/15 in this one.
    if (counts.m_unknown[group] > 0) ReportAlleles(counts, group, known, true, text);

    text += "- observed ~genotype~ frequencies amongst " + label + ":\n";
    ReportGenotypes(counts, group, false, text);
    if (group != kFrequencyBothSexes) return;
    // The equilibrium follows the frequencies of the known alleles of both sexes.
    for (const UINT allele : alleles)
        m_tables.m_frequencies[allele] = double(AlleleCount(allele, group)) / known;
    text += "- theoretical ~genotype~ frequencies if a Hardy-Weinberg equilibrium were to exist:\n";
    ReportGenotypes(counts, group, true, text);
}

void CGeneFrequencyAnalysis::ReportAlleles(const CGeneCounts& counts, int group, int known, bool withUnknown,
                                           CString& text) const
{
    const int unknown = counts.m_unknown[group];
    const int total = withUnknown ? known + unknown : known;
    text += "- allele frequencies amongst " + CString(kFrequencyGroupLabels[group]);
    if (unknown > 0)
        text += withUnknown ? ", including '?/-' - the 'unknown' allele"
                            : ", ignoring '?/-' - the 'unknown' allele";
    text += ":\n";
    CString line;
    for (const UINT allele : m_section.GetGene(counts.m_nGene)->GetAlleles()) {
        const int count = AlleleCount(allele, group);
        line.Format("   %s: %d/%d = %s\n",
                    WithDescription(m_section.GetSymbolText(allele), m_section.GetSymbolDescription(allele))
                        .GetString(),
                    count, total, FrequencyPercent(double(count) / total).GetString());
        text += line;
    }
    // The unknown copies get a line only where they are part of the total.
    if (!withUnknown) return;
    line.Format("   ? - Don't know: %d/%d = %s\n", unknown, total,
                FrequencyPercent(double(unknown) / total).GetString());
    text += line;
}

void CGeneFrequencyAnalysis::ReportGenotypes(const CGeneCounts& counts, int group, bool theoretical,
                                             CString& text) const
{
    const UINT gene = counts.m_nGene;
    const CGeneDefinition& definition = *m_section.GetGene(gene);
    const int seen = counts.m_seen[group];
    AppendGenotypeLines(m_section, group, theoretical, gene, definition.GetAlleles(), m_tables, seen, text);
    // An autosomal gene has no one-copy genotypes to list. For a sex-linked gene the allele goes
    // first and the absent code second, the same order in which Prepare numbered these pairs.
    if (definition.GetSexLinkage() == kAutosomal) return;
    for (const UINT allele : definition.GetAlleles())
        AppendGenotypeLine(m_section, group, theoretical, gene, allele, kAbsentAllele, m_tables, seen, text);
}
