// The "Inbreeding table" view of the program-saved herd (100,000 animals, or PELLIDOR_BENCH_ANIMALS): the
// cells of its nine inbreeding columns for one screen of 40 rows, as the list asks each animal's
// computed value when it paints them, the results of earlier screens kept as the view keeps them.
// - BM_InbreedingTableScreens: every 25th screen of the view's index in order; the counters give the
//   median and the worst screen in milliseconds of processor time (goal: worst under 16 ms); the other
//   columns are the list's own, timed by bench_list_paint;
// - BM_InbreedingTableBaseline: for the same screens, each row's distinct ancestors within ten
//   generations found by a plain breadth-first walk over the parent links (all screens together).

#include "BenchMain.h"
#include "bench/LinkedHerd.h"
#include "pedigree/analysis/InbreedingFields.h"
#include "pedigree/analysis/ParentLinkTable.h"
#include "store/indexes/RecordIndex.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

namespace {

constexpr int kScreenRows = 40;
constexpr int kScreenStride = 25;
// The arguments of the view's columns, in their order.
constexpr LPCTSTR kColumnArguments[] = {"0", "10", "11", "1", "2", "4", "5", "6", "8"};

// The thread's processor time: on a loaded machine a screen's wall time says more of the load than of it.
double ThreadCpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

std::vector<std::vector<int>> SampledScreens(CRegister& animals)
{
    auto* index = static_cast<CRecordIndex*>(animals.FindIndex("bynameplusinbreeding"));
    std::vector<std::vector<int>> screens;
    if (!index) return screens;
    for (int first = 0; first < index->GetCount(); first += kScreenRows * kScreenStride) {
        std::vector<int> rows;
        for (int p = first; p < std::min(first + kScreenRows, index->GetCount()); ++p)
            rows.push_back(index->GetAt(p));
        screens.push_back(rows);
    }
    return screens;
}

void BM_InbreedingTableScreens(benchmark::State& state)
{
    std::vector<double> milliseconds;
    for (auto _ : state) {
        state.PauseTiming();
        auto herd = std::make_unique<CLinkedHerd>();
        CRegister& animals = herd->database.GetRegister(kHerdAnimals);
        auto& table = static_cast<CParentLinkTable&>(*animals.GetHook());
        const std::vector<std::vector<int>> screens = SampledScreens(animals);
        state.ResumeTiming();
        for (const std::vector<int>& rows : screens) {
            const double start = ThreadCpuMilliseconds();
            for (const int r : rows)
                for (const LPCTSTR arguments : kColumnArguments)
                    benchmark::DoNotOptimize(GetAnimalInbreedingField(table, r, arguments));
            milliseconds.push_back(ThreadCpuMilliseconds() - start);
        }
        state.PauseTiming();
        herd.reset();
        state.ResumeTiming();
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    state.counters["screens"] = double(milliseconds.size());
    state.counters["median_ms"] = milliseconds.empty() ? 0 : milliseconds[milliseconds.size() / 2];
    state.counters["worst_ms"] = milliseconds.empty() ? 0 : milliseconds.back();
}
BENCHMARK(BM_InbreedingTableScreens)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

void BM_InbreedingTableBaseline(benchmark::State& state)
{
    CLinkedHerd herd;
    CRegister& animals = herd.database.GetRegister(kHerdAnimals);
    auto& table = static_cast<CParentLinkTable&>(*animals.GetHook());
    const std::vector<std::vector<int>> screens = SampledScreens(animals);
    std::vector<int> seenBy(size_t(animals.m_allocated.GetHighestMember()) + 1, -1);
    std::vector<int> level, next;
    int walk = 0;
    for (auto _ : state) {
        for (const std::vector<int>& rows : screens) {
            for (const int r : rows) {
                // The distinct ancestors within ten generations, breadth first over the parent links.
                ++walk;
                int ancestors = 0;
                level.assign(1, r);
                for (int g = 0; g < 10 && !level.empty(); ++g) {
                    next.clear();
                    for (const int a : level)
                        for (const int parent : {table.GetFather(a), table.GetMother(a)})
                            if (parent != CParentLinkTable::kNone && seenBy[size_t(parent)] != walk) {
                                seenBy[size_t(parent)] = walk;
                                next.push_back(parent);
                                ++ancestors;
                            }
                    level.swap(next);
                }
                benchmark::DoNotOptimize(ancestors);
            }
        }
    }
    state.counters["screens"] = double(screens.size());
}
BENCHMARK(BM_InbreedingTableBaseline)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithMemory(argc, argv);
}
