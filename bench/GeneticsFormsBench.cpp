// Start-up's share of the genetics forms (gene probabilities and polygenic familial analyses): the
// built-in forms of their form types registered for the three record types that offer them, then each
// looked up by name (BM_RegisterGeneticsForms),
// against as many inserts into a plain sorted vector of the same names and as many binary searches
// (BM_SortedVectorBaseline). Goal: within 2x.

#include "BenchMain.h"
#include "forms/builtin/WizardFormTypes.h"
#include "records/genetics/engine/GeneticsFormsInstall.h"
#include "records/animals/AnimalSchema.h"
#include "records/matings/MatingSchema.h"
#include "store/schema/RecordSchema.h"
#include "text/TermTable.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

constexpr int kRecordTypes[] = {kAnimalTypeIndex, kMatingTypeIndex, kTrialMatingTypeIndex};

// The names as the schema keeps them, of both kinds in order, for each record type.
std::vector<std::vector<std::pair<int, CString>>> RegisteredNames()
{
    InstallTermSubstitution();
    InstallGeneticsForms();
    std::vector<std::vector<std::pair<int, CString>>> names;
    for (const int type : kRecordTypes) {
        CRecordSchema schema;
        AddGeneticsForms(schema, type);
        names.emplace_back();
        for (const int kind : {kFormKindDocument, kFormKindText})
            for (int i = 0; i < schema.GetBuiltInFormCount(kind); ++i)
                names.back().emplace_back(kind, schema.GetBuiltInForm(kind, i).m_strName);
    }
    return names;
}

size_t CountNames(const std::vector<std::vector<std::pair<int, CString>>>& names)
{
    size_t count = 0;
    for (const auto& type : names)
        count += type.size();
    return count;
}

void BM_RegisterGeneticsForms(benchmark::State& state)
{
    const auto names = RegisteredNames();
    for (auto _ : state) {
        int found = 0;
        for (size_t type = 0; type < std::size(kRecordTypes); ++type) {
            CRecordSchema schema;
            AddGeneticsForms(schema, kRecordTypes[type]);
            for (const auto& [kind, name] : names[type])
                found += schema.FindBuiltInForm(kind, name) != nullptr;
        }
        benchmark::DoNotOptimize(found);
    }
    state.counters["forms"] = double(CountNames(names));
}
BENCHMARK(BM_RegisterGeneticsForms)->Unit(benchmark::kMicrosecond);

void BM_SortedVectorBaseline(benchmark::State& state)
{
    const auto names = RegisteredNames();
    for (auto _ : state) {
        int found = 0;
        for (const auto& type : names) {
            std::vector<CString> sorted;
            for (const auto& entry : type)
                sorted.insert(std::upper_bound(sorted.begin(), sorted.end(), entry.second), entry.second);
            for (const auto& entry : type)
                found += std::binary_search(sorted.begin(), sorted.end(), entry.second);
        }
        benchmark::DoNotOptimize(found);
    }
    state.counters["forms"] = double(CountNames(names));
}
BENCHMARK(BM_SortedVectorBaseline)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithMemory(argc, argv);
}
