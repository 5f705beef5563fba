/*
 * Runs the counting half of the frequency analysis. Prepare picks the genes and sizes the tables,
 * Count adds one animal at a time, and Report turns the totals into text, so the three must run in
 * that order. DoGeneFrequencyAnalysis drives them over an iteration of records. The counts lie in
 * flat arrays with one cell for each sex group, and an animal is added both to its own sex and to
 * the combined group.
 */
#include "records/genetics/engine/GeneFrequencyAnalysis.h"

#include "records/genetics/engine/AnimalRecordGenotype.h"
#include "records/genetics/engine/GeneEntry.h"
#include "records/genetics/engine/GeneticsConfigParser.h"
#include "records/genetics/engine/Genotype.h"
#include "pictures/BusyProgress.h"
#include "store/indexes/RecordScope.h"
#include "store/registers/Register.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

constexpr UINT kFrequencyBusyAnimation = 1505;
constexpr UINT kFrequencyProgressFlags =
    ProgressCancelButton | ProgressBar | ProgressIcon | ProgressSmoothBar | ProgressMessageLine;

} // namespace

int GetCategoryGenotypeField(int category)
{
    switch (category) {
    case kGeneCategoryBreed:
        return kBreedGenotypeField;
    case kGeneCategoryCoatColour:
        return kCoatColourGenotypeField;
    case kGeneCategoryCoatPattern:
        return kCoatPatternGenotypeField;
    case kGeneCategoryEyeColour:
        return kEyeColourGenotypeField;
    case kGeneCategoryOther:
        return kGenotypeField;
    case kGeneCategoryDisease:
        return kDiseaseGenotypeField;
    default:
        return 0;
    }
}

CGeneFrequencyAnalysis::CGeneFrequencyAnalysis(const CGeneticsConfigParser& section,
                                               const CGeneFrequencyRequest& request)
    : m_section(section), m_request(request)
{
}

CString CGeneFrequencyAnalysis::Prepare()
{
    std::vector<UINT> genes;
    if (m_request.m_genes.empty()) {
        const int field = GetCategoryGenotypeField(m_request.m_nCategory);
        for (UINT gene = 1; int(gene) <= m_section.GetGeneCount(); ++gene) {
            const CGeneDefinition& definition = *m_section.GetGene(gene);
            if (!definition.IsPolygene() && (field == 0 || definition.GetGenotypeField() == field))
                genes.push_back(gene);
        }
    } else {
        // A chosen list is filtered too: numbers without a gene, polygenes and repeats are
        // dropped, so a gene gets one slot and one section of the report.
        for (const UINT gene : m_request.m_genes) {
            const CGeneDefinition* definition = m_section.GetGene(gene);
            if (definition && !definition->IsPolygene() &&
                std::find(genes.begin(), genes.end(), gene) == genes.end())
                genes.push_back(gene);
        }
    }
    if (genes.empty()) return kNoGenesInCategoryMessage;
    // By name, byte by byte, so capital letters come before small ones.
    std::sort(genes.begin(), genes.end(), [&](UINT a, UINT b) {
        return std::strcmp(m_section.GetGeneName(a), m_section.GetGeneName(b)) < 0;
    });

    m_genes.clear();
    // Gene numbers start at 1, so the table has one entry more than there are genes and is indexed
    // by the number itself.
    m_geneSlots.assign(size_t(m_section.GetGeneCount()) + 1, -1);
    m_tables = CGenotypeFrequencyTables();
    for (const UINT gene : genes) {
        m_geneSlots[gene] = int(m_genes.size());
        m_genes.push_back({gene, {}, {}});
        const CGeneDefinition& definition = *m_section.GetGene(gene);
        m_tables.m_pairs.AddGenePairs(definition.GetAlleles());
        // An animal may carry a single copy of a sex-linked gene, so its alleles are also paired
        // with the absent code. Without these pairs Count would find no cell for such a genotype.
        if (definition.GetSexLinkage() != kAutosomal)
            for (const UINT allele : definition.GetAlleles())
                m_tables.m_pairs.Add(allele, kAbsentAllele);
    }
    if (m_tables.m_pairs.GetCount() == 0) return kNoAllelesMessage;
    // The cells can be sized only now that the pairs of the chosen genes have their numbers.
    m_tables.m_counts.assign(size_t(m_tables.m_pairs.GetCount()) * kFrequencyGroups, 0);
    m_tables.m_frequencies.assign(size_t(m_section.GetSymbolCount()) + 1, 0.0);
    m_alleleCounts.assign((size_t(m_section.GetSymbolCount()) + 1) * kFrequencyGroups, 0);
    std::fill(std::begin(m_genotyped), std::end(m_genotyped), 0);
    return CString();
}

void CGeneFrequencyAnalysis::CountAllele(UINT code, CGeneCounts& counts, int sex)
{
    if (code == kUnknownAllele) {
        // An unknown copy is tallied by gene, since it has no symbol number to index the allele
        // table with.
        ++counts.m_unknown[sex];
        ++counts.m_unknown[kFrequencyBothSexes];
    } else if (IsRealAllele(code) && int(code) <= m_section.GetSymbolCount()) {
        ++AlleleCount(code, sex);
        ++AlleleCount(code, kFrequencyBothSexes);
    }
}

void CGeneFrequencyAnalysis::Count(int sex, const CGenotype& genotype)
{
    // The sex is used as an array index below, so other codes must stop here. It also makes the
    // combined total equal females plus males.
    if (sex != kSexFemale && sex != kSexMale) return;
    ++m_genotyped[sex];
    ++m_genotyped[kFrequencyBothSexes];
    for (int i = 0; i < genotype.GetCount(); ++i) {
        const CGeneEntry& entry = genotype[i];
        // The size test must stand before the lookup, because the gene number is the index into
        // the slot table.
        if (entry.IsPolygene() || entry.m_nGene >= m_geneSlots.size() || m_geneSlots[entry.m_nGene] < 0)
            continue;
        CGeneCounts& counts = m_genes[size_t(m_geneSlots[entry.m_nGene])];
        ++counts.m_seen[sex];
        ++counts.m_seen[kFrequencyBothSexes];
        // Alleles are counted as copies, not animals: one with the same allele twice raises that
        // allele by 2, while m_seen rises by 1.
        CountAllele(entry.m_nMaternal, counts, sex);
        CountAllele(entry.m_nPaternal, counts, sex);
        // Pairs are numbered with the smaller code first; the special codes, above every allele, stay
        // second, so a one-copy genotype keeps its meaning.
        const UINT first = std::min(entry.m_nMaternal, entry.m_nPaternal);
        const UINT second = std::max(entry.m_nMaternal, entry.m_nPaternal);
        const int number = m_tables.m_pairs.Find(first, second);
        // A pair without a number is left out of the genotype counts only; its alleles and the
        // animal itself are already counted.
        if (number < 0) continue;
        // Pair 4 has its cells from 4 * 3 = 12: females in 12, males in 13 and both sexes in 14.
        const size_t cell = size_t(number) * kFrequencyGroups;
        ++m_tables.m_counts[cell + size_t(sex)];
        ++m_tables.m_counts[cell + kFrequencyBothSexes];
    }
}

CString DoGeneFrequencyAnalysis(const CGeneticsConfigParser& section, CRegister& animals,
                                CRecordIterator& iteration, const CGeneFrequencyRequest& request)
{
    CGeneFrequencyAnalysis analysis(section, request);
    const CString message = analysis.Prepare();
    if (!message.IsEmpty()) return message;
    const int sampleSize = iteration.Count();
    if (sampleSize == 0) return kNoDataMessage;

    std::unique_ptr<CProgressDisplay> progress = CreateBusyProgressDisplay();
    // The window is optional: when it cannot be shown, the analysis goes on without progress or a
    // way to cancel.
    if (progress &&
        !progress->Show(nullptr, kFrequencyBusyAnimation, "", "Analysing Data...", kFrequencyProgressFlags))
        progress.reset();
    if (progress) progress->SetRange(0, sampleSize);
    LONGLONG position = 0;
    for (int r = iteration.First(FALSE); r != CRecordIterator::kNoRecord; r = iteration.Next()) {
        if (progress) {
            progress->SetRange(++position, sampleSize);
            progress->PumpMessages();
            if (progress->IsCancelled()) return kAnalysisCancelledMessage;
        }
        CGenotype genotype;
        int sex = kSexUnknown;
        // An animal that does not read is passed over but stays in sampleSize, which is why the
        // report can give the number with genotypes as a part of the sample.
        if (ReadAnimalGenotype(section, animals, r, request.m_nSexFilter, request.m_bIncludeAssumed, genotype,
                               sex))
            analysis.Count(sex, genotype);
        animals.ReleaseLoadedClusters(FALSE);
    }
    return analysis.Report(sampleSize);
}
