// Tag Ancestors over the generated herd as the program saved it (100,000 animals, or PELLIDOR_BENCH_ANIMALS):
// the ancestors of the 1,000 youngest animals over 24 generations, only those shared by 2 or more of them
// (BM_TagAncestorsShared, the run of the Tag Ancestors dialog without its windows), against
// BM_PlainSharedAncestors, a plain breadth-first walk of each animal's ancestors over two plain parent
// arrays, each ancestor marked seen by the walk's number in an array and counted in another (goal: within
// 2x). The counter "tagged" gives the animals found.

#include "BenchMain.h"
#include "bench/GeneratedDatabase.h"
#include "pedigree/analysis/AncestorCollection.h"
#include "pedigree/analysis/ParentLinkTable.h"
#include "records/animals/RelativesTagging.h"
#include "store/records/RecordSet.h"
#include "store/registers/Register.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kChosen = 1000;
constexpr int kGenerations = 24;

struct CRelativesWorkload
{
    CRelativesWorkload()
    {
        InstallAncestorCollection();
        database.Open(GetDatabaseWorkload().Path());
        const int count = animals().GetRecordCount();
        for (int r = count - kChosen; r < count; ++r)
            chosen.push_back(r);
    }
    CRegister& animals() { return database.GetRegister(kHerdAnimals); }

    CHerdDatabase database;
    std::vector<int> chosen;
};

CRelativesWorkload& Workload()
{
    static CRelativesWorkload workload;
    return workload;
}

void BM_TagAncestorsShared(benchmark::State& state)
{
    CRelativesWorkload& workload = Workload();
    CRelativesSearch search;
    search.generations = kGenerations;
    int found = 0;
    for (auto _ : state) {
        CRecordSet result;
        int failed = 0;
        RunRelativesSearch(workload.animals(), workload.animals(), workload.chosen, search,
                           kTagSharedByTwoOrMore, result, failed, nullptr);
        found = result.GetCount();
        benchmark::DoNotOptimize(found);
    }
    state.counters["tagged"] = found;
}
BENCHMARK(BM_TagAncestorsShared)->Unit(benchmark::kMillisecond);

void BM_PlainSharedAncestors(benchmark::State& state)
{
    CRelativesWorkload& workload = Workload();
    const auto* table = dynamic_cast<const CParentLinkTable*>(workload.animals().GetHook());
    const int count = workload.animals().GetRecordCount();
    const size_t slots = size_t(count);
    std::vector<int> fathers(slots), mothers(slots);
    for (int r = 0; r < count; ++r) {
        fathers[size_t(r)] = table->GetFather(r);
        mothers[size_t(r)] = table->GetMother(r);
    }
    int found = 0;
    for (auto _ : state) {
        std::vector<int> counts(slots, 0);
        std::vector<int> seenBy(slots, -1);
        std::vector<int> current, next;
        for (size_t walk = 0; walk < workload.chosen.size(); ++walk) {
            current.assign(1, workload.chosen[walk]);
            for (int generation = 0; generation < kGenerations && !current.empty(); ++generation) {
                next.clear();
                for (const int r : current)
                    for (const int parent : {fathers[size_t(r)], mothers[size_t(r)]})
                        if (parent >= 0 && parent < count && seenBy[size_t(parent)] != int(walk)) {
                            seenBy[size_t(parent)] = int(walk);
                            ++counts[size_t(parent)];
                            next.push_back(parent);
                        }
                current.swap(next);
            }
        }
        found = 0;
        for (const int seen : counts)
            found += seen >= 2;
        benchmark::DoNotOptimize(found);
    }
    state.counters["tagged"] = found;
}
BENCHMARK(BM_PlainSharedAncestors)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithMemory(argc, argv);
}
