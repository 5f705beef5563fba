// A mating of parents heterozygous at 8 unlinked autosomal genes (6,561 distinct genotypes from 262,144
// combinations of gametes and sex chromosomes), predicted whole with its descriptions; baseline the
// same number of 8-gene genotypes inserted into a hash table. Also the refusal of parents heterozygous
// at 12 genes, which stops at the bound on distinct offspring.

#include "BenchMain.h"
#include "records/genetics/engine/GenotypeText.h"
#include "records/genetics/engine/MatingOutcomeTable.h"
#include "records/genetics/engine/MatingPrediction.h"
#include "records/genetics/engine/UserGenetics.h"

#include <benchmark/benchmark.h>

#include <string>
#include <unordered_set>
#include <vector>

namespace {

struct CHeterozygousMating
{
    explicit CHeterozygousMating(int genes)
    {
        CString text = "[genes G]\n", genotype;
        for (int i = 0; i < genes; ++i) {
            text.AppendFormat("gene G%d A%d, a%d\n", i, i, i);
            genotype.AppendFormat("A%da%d ", i, i);
        }
        CStringArray lines;
        std::vector<int> numbers;
        int number = 0;
        for (const char* line = text; *line;) {
            const char* end = line;
            while (*end && *end != '\n')
                ++end;
            lines.Add(CString(line, int(end - line)));
            numbers.push_back(++number);
            line = *end ? end + 1 : end;
        }
        if (!config.Parse(lines, numbers).IsEmpty()) return;
        CheckAllelePairs(config.GetSection(0), genotype, mother, kSexFemale, 0);
        CheckAllelePairs(config.GetSection(0), genotype, father, kSexMale, 0);
    }

    CUserGenetics config;
    CGenotype mother, father;
};

void BM_PredictEightHeterozygousGenes(benchmark::State& state)
{
    CHeterozygousMating mating(8);
    CMatingOutcomeTable table;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            PredictOffspring(mating.config.GetSection(0), table, mating.mother, mating.father));
        if (table.GetOutcomeCount() != 6561) state.SkipWithError("wrong number of outcomes");
    }
}
BENCHMARK(BM_PredictEightHeterozygousGenes)->Unit(benchmark::kMillisecond);

// Each combination's genotype as 16 allele codes, inserted into a hash set of strings.
void BM_BaselineHashEightGeneGenotypes(benchmark::State& state)
{
    for (auto _ : state) {
        std::unordered_set<std::string> genotypes;
        for (unsigned combination = 0; combination < 262144; ++combination) {
            std::string key(16, '\0');
            for (int gene = 0; gene < 8; ++gene) {
                const unsigned pair = combination >> (2 * gene) & 3;
                key[size_t(2 * gene)] = char((pair & 1) & (pair >> 1));
                key[size_t(2 * gene + 1)] = char((pair & 1) | (pair >> 1));
            }
            genotypes.insert(key);
        }
        if (genotypes.size() != 6561) state.SkipWithError("wrong number of genotypes");
        benchmark::DoNotOptimize(genotypes.size());
    }
}
BENCHMARK(BM_BaselineHashEightGeneGenotypes)->Unit(benchmark::kMillisecond);

void BM_RefuseTwelveHeterozygousGenes(benchmark::State& state)
{
    CHeterozygousMating mating(12);
    CMatingOutcomeTable table;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            PredictOffspring(mating.config.GetSection(0), table, mating.mother, mating.father));
}
BENCHMARK(BM_RefuseTwelveHeterozygousGenes)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithMemory(argc, argv);
}
