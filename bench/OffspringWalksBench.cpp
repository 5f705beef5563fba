// The descendant walks over the generated database (100,000 animals, or PELLIDOR_BENCH_ANIMALS): the
// descendants of the founder with the most of them over 30 generations, counted per generation
// (BM_CollectDescendants) and tagged (BM_TagDescendants), against BM_PlainBreadthFirst, a plain
// breadth-first visit of the same descendants reading each animal's children the same way, and against
// BM_ParentArrayBreadthFirst, the least such a walk needs: the children listed from the parent link
// table's two parent arrays, then a breadth-first visit over those lists, no record read (goal: both
// within 3x of it). The counter "descendants" gives the animals reached.

#include "BenchMain.h"
#include "bench/GeneratedDatabase.h"
#include "pedigree/analysis/ParentLinkTable.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/OffspringWalks.h"
#include "store/records/Record.h"
#include "store/records/RecordSet.h"
#include "store/registers/RecordPtr.h"

#include <benchmark/benchmark.h>

#include <deque>
#include <vector>

namespace {

constexpr int kGenerations = 30;
// Founders tried when looking for the one with the most descendants.
constexpr int kFoundersTried = 40;

struct COffspringWorkload
{
    COffspringWorkload()
    {
        herd.Open(GetDatabaseWorkload().Path());
        int best = -1;
        int tried = 0;
        for (int r = 0; animals.HasRecord(r) && tried < kFoundersTried; ++r) {
            CRecordPtr animal(&animals, r);
            if (!animal->IsFieldEmpty(animal_fields::kFather, 0) ||
                !animal->IsFieldEmpty(animal_fields::kMother, 0))
                continue;
            ++tried;
            CRecordSet tagged;
            TagDescendants(animals, r, kGenerations, tagged);
            if (tagged.GetCount() > best) {
                best = tagged.GetCount();
                founder = r;
            }
        }
    }

    CHerdDatabase herd;
    CRegister& animals = herd.GetRegister(kHerdAnimals);
    int founder = 0;
};

COffspringWorkload& Workload()
{
    static COffspringWorkload workload;
    return workload;
}

void BM_CollectDescendants(benchmark::State& state)
{
    COffspringWorkload& workload = Workload();
    size_t reached = 0;
    for (auto _ : state) {
        CDescendantList entries;
        CDescendantMap map;
        CollectDescendants(workload.animals, workload.founder, 1, kGenerations, entries, map);
        reached = entries.size();
        benchmark::DoNotOptimize(entries.data());
    }
    state.counters["descendants"] = double(reached);
}
BENCHMARK(BM_CollectDescendants)->Unit(benchmark::kMillisecond);

void BM_TagDescendants(benchmark::State& state)
{
    COffspringWorkload& workload = Workload();
    int reached = 0;
    for (auto _ : state) {
        CRecordSet tagged;
        TagDescendants(workload.animals, workload.founder, kGenerations, tagged);
        reached = tagged.GetCount();
    }
    state.counters["descendants"] = double(reached);
}
BENCHMARK(BM_TagDescendants)->Unit(benchmark::kMillisecond);

void BM_PlainBreadthFirst(benchmark::State& state)
{
    COffspringWorkload& workload = Workload();
    size_t reached = 0;
    for (auto _ : state) {
        std::vector<char> seen;
        std::deque<std::pair<int, int>> queue{{workload.founder, 0}};
        std::vector<int> children;
        reached = 0;
        while (!queue.empty()) {
            const auto [animal, generation] = queue.front();
            queue.pop_front();
            if (generation == kGenerations) continue;
            children.clear();
            CollectOffspring(children, workload.animals, animal);
            for (int child : children) {
                if (size_t(child) >= seen.size()) seen.resize(size_t(child) + 1, 0);
                if (seen[size_t(child)]) continue;
                seen[size_t(child)] = 1;
                ++reached;
                queue.emplace_back(child, generation + 1);
            }
        }
        benchmark::DoNotOptimize(reached);
    }
    state.counters["descendants"] = double(reached);
}
BENCHMARK(BM_PlainBreadthFirst)->Unit(benchmark::kMillisecond);

void BM_ParentArrayBreadthFirst(benchmark::State& state)
{
    COffspringWorkload& workload = Workload();
    const auto* links = dynamic_cast<const CParentLinkTable*>(workload.animals.GetHook());
    if (!links) {
        state.SkipWithError("no parent link table");
        return;
    }
    const int count = workload.animals.GetRecordCount();
    size_t reached = 0;
    for (auto _ : state) {
        // The children of every animal by both parent arrays, as offsets into one list.
        std::vector<int> first(size_t(count) + 1, 0), children;
        for (int r = 0; r < count; ++r)
            for (const int parent : {links->GetFather(r), links->GetMother(r)})
                if (parent >= 0 && parent < count) ++first[size_t(parent) + 1];
        for (size_t r = 1; r < first.size(); ++r)
            first[r] += first[r - 1];
        children.resize(size_t(first.back()));
        std::vector<int> next(first.begin(), first.end() - 1);
        for (int r = 0; r < count; ++r)
            for (const int parent : {links->GetFather(r), links->GetMother(r)})
                if (parent >= 0 && parent < count) children[size_t(next[size_t(parent)]++)] = r;
        std::vector<char> seen(size_t(count), 0);
        std::vector<int> current{workload.founder}, following;
        reached = 0;
        for (int generation = 0; generation < kGenerations && !current.empty(); ++generation) {
            following.clear();
            for (const int animal : current)
                for (int c = first[size_t(animal)]; c < first[size_t(animal) + 1]; ++c) {
                    const int child = children[size_t(c)];
                    if (seen[size_t(child)]) continue;
                    seen[size_t(child)] = 1;
                    ++reached;
                    following.push_back(child);
                }
            current.swap(following);
        }
        benchmark::DoNotOptimize(reached);
    }
    state.counters["descendants"] = double(reached);
}
BENCHMARK(BM_ParentArrayBreadthFirst)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithMemory(argc, argv);
}
