// Genotypes as mating prediction builds them: 12 entries appended in reverse gene order, sorted and
// matched against a 3-gene pattern, per combination; baseline the same work on a std::vector of the
// entries (a heap block per genotype). Also one genotype text of 6 items read per iteration; the standard
// configuration read whole, against splitting its lines into words alone; and one genotype of the
// standard configuration described with its carried traits, against evaluating every rule's condition
// on it alone. And 1,000 genotypes of the standard configuration counted by the gene frequency analysis
// (alleles, unknowns and pairs by sex), against adding up their allele codes in a flat array alone.

#include "BenchMain.h"
#include "records/genetics/engine/GeneFrequencyAnalysis.h"
#include "records/genetics/engine/GenotypeText.h"
#include "records/genetics/engine/GeneticsConfigParser.h"
#include "records/genetics/engine/UserGenetics.h"
#include "text/Split.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr UINT kGenes = 12;

CGeneEntry PairEntry(UINT gene, UINT maternal, UINT paternal)
{
    CGeneEntry entry;
    entry.m_nGene = gene;
    entry.m_nMaternal = maternal;
    entry.m_nPaternal = paternal;
    entry.m_nFlags = CGeneEntry::FlagSet;
    return entry;
}

void BM_GenotypeBuildAndMatch(benchmark::State& state)
{
    CGenotype pattern;
    for (UINT gene : {2u, 5u, 9u})
        pattern.Append(PairEntry(gene, 1, kAnyAllele));
    UINT combination = 0;
    for (auto _ : state) {
        CGenotype genotype;
        for (UINT gene = kGenes; gene > 0; --gene)
            genotype.Append(PairEntry(gene, 1 + (combination >> gene & 1), 2));
        genotype.Sort();
        benchmark::DoNotOptimize(pattern.Matches(genotype, MatchAny));
        ++combination;
    }
}
BENCHMARK(BM_GenotypeBuildAndMatch);

void BM_VectorBuildAndMatchBaseline(benchmark::State& state)
{
    const std::vector<CGeneEntry> pattern = {PairEntry(2, 1, kAnyAllele), PairEntry(5, 1, kAnyAllele),
                                             PairEntry(9, 1, kAnyAllele)};
    UINT combination = 0;
    for (auto _ : state) {
        std::vector<CGeneEntry> genotype;
        for (UINT gene = kGenes; gene > 0; --gene)
            genotype.push_back(PairEntry(gene, 1 + (combination >> gene & 1), 2));
        std::stable_sort(genotype.begin(), genotype.end(),
                         [](const CGeneEntry& a, const CGeneEntry& b) { return a.m_nGene < b.m_nGene; });
        bool matches = true;
        for (const CGeneEntry& p : pattern) {
            const auto found = std::find_if(genotype.begin(), genotype.end(),
                                            [&](const CGeneEntry& e) { return e.m_nGene == p.m_nGene; });
            matches = matches && found != genotype.end() && found->m_nMaternal == p.m_nMaternal;
        }
        benchmark::DoNotOptimize(matches);
        ++combination;
    }
}
BENCHMARK(BM_VectorBuildAndMatchBaseline);

void BM_GenotypeTextRead(benchmark::State& state)
{
    CGeneticsConfigParser section;
    for (const char* name : {"A", "B", "C", "D", "E"}) {
        const UINT gene = section.AddGene(name, false);
        section.GetGene(gene)->ParseDeclaration(section, CString(name) + ", " + CString(name) + "x");
    }
    const UINT size = section.AddGene("size", true);
    section.GetGene(size)->ParseDeclaration(section, "places=1 ranges=0,S,10,M,20,L,30");
    const CString text = "AAx B,Bx CxC DD ExEx size=12.5";
    CGenotype genotype;
    for (auto _ : state)
        benchmark::DoNotOptimize(CheckAllelePairs(section, text, genotype, kSexUnknown, 0));
}
BENCHMARK(BM_GenotypeTextRead);

CStringArray StandardConfigurationLines()
{
    std::ifstream file(PELLIDOR_STANDARD_GENETICS_TEXT);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    CStringArray lines;
    SplitLines(lines, text.c_str());
    return lines;
}

std::vector<int> LineNumbers(const CStringArray& lines)
{
    std::vector<int> numbers;
    for (INT_PTR i = 0; i < lines.GetSize(); ++i)
        numbers.push_back(int(i) + 1);
    return numbers;
}

void BM_StandardConfigurationRead(benchmark::State& state)
{
    const CStringArray lines = StandardConfigurationLines();
    const std::vector<int> numbers = LineNumbers(lines);
    for (auto _ : state) {
        CUserGenetics configuration;
        benchmark::DoNotOptimize(configuration.Parse(lines, numbers));
    }
}
BENCHMARK(BM_StandardConfigurationRead);

void BM_StandardConfigurationSplitBaseline(benchmark::State& state)
{
    const CStringArray lines = StandardConfigurationLines();
    for (auto _ : state) {
        int words = 0;
        for (INT_PTR i = 0; i < lines.GetSize(); ++i) {
            CStringArray tokens;
            words += SplitString(lines[i], tokens, " ", 0);
        }
        benchmark::DoNotOptimize(words);
    }
}
BENCHMARK(BM_StandardConfigurationSplitBaseline);

// The standard configuration's colours section and a genotype of it with the assumed alleles added.
struct CDescribedGenotype
{
    CDescribedGenotype()
    {
        const CStringArray lines = StandardConfigurationLines();
        configuration.Parse(lines, LineNumbers(lines));
        section = configuration.FindSection("Colours");
        CheckAllelePairs(*section, "Ee Aa Bb CC Pp Ss", genotype, kSexFemale, 0);
        section->AddAssumedAlleles(genotype, kSexFemale);
    }
    CUserGenetics configuration;
    const CGeneticsConfigParser* section = nullptr;
    CGenotype genotype;
};

void BM_PhenotypeDescribe(benchmark::State& state)
{
    const CDescribedGenotype described;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            described.section->DescribeGenotype(described.genotype, DescribeWithCarriedTraits));
}
BENCHMARK(BM_PhenotypeDescribe);

void BM_PhenotypeConditionsBaseline(benchmark::State& state)
{
    const CDescribedGenotype described;
    const CGeneticsConfigParser& section = *described.section;
    for (auto _ : state) {
        int holding = 0;
        for (int i = 0; i < section.GetRuleCount(); ++i)
            holding +=
                EvaluateGenotypeCondition(section.GetRule(i).m_pCondition.get(), described.genotype, section);
        benchmark::DoNotOptimize(holding);
    }
}
BENCHMARK(BM_PhenotypeConditionsBaseline);

// 1,000 animals of the standard configuration's genes section: five genotypes of its colour genes, some
// pairs written against the gene's order and some alleles unknown, taken in turn.
struct CFrequencySample
{
    CFrequencySample()
    {
        const CStringArray lines = StandardConfigurationLines();
        configuration.Parse(lines, LineNumbers(lines));
        section = &configuration.GetSection(0);
        const char* texts[] = {"Ee Aa Bb CC Pp", "eE aA bb cdca PP Dldl", "E- Aa BB CC pp Ss",
                               "ee aa Bb cacd Pp Rnrn", "epe A- bB Ccr PP ss"};
        for (int i = 0; i < 1000; ++i) {
            CGenotype genotype;
            CheckAllelePairs(*section, texts[i % 5], genotype, i % 2, 0);
            genotypes.push_back(genotype);
        }
    }
    CUserGenetics configuration;
    const CGeneticsConfigParser* section = nullptr;
    std::vector<CGenotype> genotypes;
};

void BM_GeneFrequencyCount(benchmark::State& state)
{
    const CFrequencySample sample;
    for (auto _ : state) {
        CGeneFrequencyAnalysis analysis(*sample.section, CGeneFrequencyRequest());
        analysis.Prepare();
        for (size_t i = 0; i < sample.genotypes.size(); ++i)
            analysis.Count(int(i % 2), sample.genotypes[i]);
        benchmark::DoNotOptimize(analysis);
    }
}
BENCHMARK(BM_GeneFrequencyCount);

void BM_AlleleTallyBaseline(benchmark::State& state)
{
    const CFrequencySample sample;
    for (auto _ : state) {
        std::vector<int> counts(0x10000);
        for (const CGenotype& genotype : sample.genotypes)
            for (int i = 0; i < genotype.GetCount(); ++i) {
                ++counts[genotype[i].m_nMaternal];
                ++counts[genotype[i].m_nPaternal];
            }
        benchmark::DoNotOptimize(counts.data());
    }
}
BENCHMARK(BM_AlleleTallyBaseline);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithMemory(argc, argv);
}
