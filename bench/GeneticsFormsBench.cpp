// Start-up's share of the gene probability forms: the built-in forms of both form types registered
// for the three record types that offer them, then each looked up by name (BM_RegisterGeneticsForms),
// against as many inserts into a plain sorted vector of the same names and as many binary searches
// (BM_SortedVectorBaseline). Goal: within 2x.

#include "BenchMain.h"
#include "genetics/engine/GeneProbabilityForms.h"
#include "store/schema/RecordSchema.h"
#include "text/TermTable.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

constexpr int kRecordTypes = 3; // animals, matings and trial matings

// The names as the schema keeps them, of both kinds in order.
std::vector<std::pair<int, CString>> RegisteredNames()
{
    InstallTermSubstitution();
    CRecordSchema schema;
    AddGeneProbabilityForms(schema);
    std::vector<std::pair<int, CString>> names;
    for (const int kind : {kFormKindDocument, kFormKindText})
        for (int i = 0; i < schema.GetBuiltInFormCount(kind); ++i)
            names.emplace_back(kind, schema.GetBuiltInForm(kind, i).m_strName);
    return names;
}

void BM_RegisterGeneticsForms(benchmark::State& state)
{
    const auto names = RegisteredNames();
    for (auto _ : state) {
        int found = 0;
        for (int type = 0; type < kRecordTypes; ++type) {
            CRecordSchema schema;
            AddGeneProbabilityForms(schema);
            for (const auto& [kind, name] : names)
                found += schema.FindBuiltInForm(kind, name) != nullptr;
        }
        benchmark::DoNotOptimize(found);
    }
    state.counters["forms"] = double(names.size() * kRecordTypes);
}
BENCHMARK(BM_RegisterGeneticsForms)->Unit(benchmark::kMicrosecond);

void BM_SortedVectorBaseline(benchmark::State& state)
{
    const auto names = RegisteredNames();
    for (auto _ : state) {
        int found = 0;
        for (int type = 0; type < kRecordTypes; ++type) {
            std::vector<CString> sorted;
            for (const auto& entry : names)
                sorted.insert(std::upper_bound(sorted.begin(), sorted.end(), entry.second), entry.second);
            for (const auto& entry : names)
                found += std::binary_search(sorted.begin(), sorted.end(), entry.second);
        }
        benchmark::DoNotOptimize(found);
    }
    state.counters["forms"] = double(names.size() * kRecordTypes);
}
BENCHMARK(BM_SortedVectorBaseline)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithMemory(argc, argv);
}
