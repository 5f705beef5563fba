// Genotypes as mating prediction builds them: 12 entries appended in reverse gene order, sorted and
// matched against a 3-gene pattern, per combination; baseline the same work on a std::vector of the
// entries (a heap block per genotype). Also one genotype text of 6 items read per iteration.

#include "genetics/engine/GenotypeText.h"
#include "genetics/engine/GeneticsConfigParser.h"

#include <benchmark/benchmark.h>

#include <algorithm>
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
        section.GetGene(gene)->ParseSpecification(section, CString(name) + ", " + CString(name) + "x");
    }
    const UINT size = section.AddGene("size", true);
    section.GetGene(size)->ParseSpecification(section, "places=1 ranges=0,S,10,M,20,L,30");
    const CString text = "AAx B,Bx CxC DD ExEx size=12.5";
    CGenotype genotype;
    for (auto _ : state)
        benchmark::DoNotOptimize(CheckAllelePairs(section, text, genotype, kSexUnknown, 0));
}
BENCHMARK(BM_GenotypeTextRead);

} // namespace

BENCHMARK_MAIN();
