// The ancestor walk over the generated herd as the program saved it (100,000 animals, or
// PELLIDOR_BENCH_ANIMALS), on the animal with the longest line of ancestors:
// - BM_AncestorWalk60: its whole walk at 60 generations, the result cache cold, against
//   BM_PassOverParentArrays, reading every animal's mother and father from the table once (goal: the
//   walk under 10 ms); the counters give the occurrences counted, which a path walk would visit one by
//   one;
// - BM_PathWalk20: the path-by-path walk the tests keep as the reference, on the same animal at 20
//   generations, for comparison;
// - BM_RelationshipField/60 and /10: Wright's relationship coefficient of that animal and another of
//   the deepest generation (three computations), the result cache cold and the F of every animal kept,
//   as the table keeps it until a link changes (goals: under 5 ms at 60 generations, under 1 ms at 10);
// - BM_InbreedingItem0EveryAnimal: item 0 of every animal one by one at 10 generations and
//   optimisation 4, the result cache emptied before each pass, the F of every animal kept; the counter
//   gives the time per animal.
// - BM_InbreedingOfEveryAnimal: the F of every animal in one pass, as the table keeps it (goal: under
//   1 s for 1,000,000 animals, PELLIDOR_BENCH_ANIMALS=1000000); BM_PrepareKeptInbreeding: the order
//   and depths alone, which the first relaxed coefficient after a change of a link waits for.
// The coefficients' benchmarks also time the plain baseline of the same run, one pass over the parent
// arrays computing every animal's generation depth, and report it ("baseline_ms") and their ratio.
// - BM_AncestorEntries/8 and /32: the ancestor reports' entries of the deepest animal (its parents
//   loaded, all and common ancestors collected, the common ancestors' homozygosity), against
//   BM_PassOverParentArrays (goals: under 50 ms at 8, under 5 s at 32); the counter "paths" gives the
//   occurrences a path-by-path walk would have visited one by one.
// The walk's figures include the coefficient, which the walk of the inbreeding kind computes.

#include "BenchMain.h"
#include "bench/GeneratedDatabase.h"
#include "pedigree/analysis/AncestorCollector.h"
#include "pedigree/analysis/AncestorEntries.h"
#include "pedigree/analysis/AncestorHomozygosity.h"
#include "pedigree/analysis/InbreedingFields.h"
#include "pedigree/analysis/ParentLinkTable.h"
#include "pedigree/analysis/PathWalk.h"

#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace {

constexpr int kNone = CParentLinkTable::kNone;

struct CPedigreeWorkload
{
    CPedigreeWorkload() : table(&database.GetRegister(kHerdAnimals))
    {
        database.Open(GetDatabaseWorkload().Path());
        table.Rebuild();
        deepest = FindDeepestAnimal();
    }

    // Empties the result cache as a change of the links does.
    void EmptyCache()
    {
        table.BeginUpdate(0);
        table.EndUpdate(0);
    }

    // The animal with the most generations above it: each animal's depth is one more than its deeper
    // parent's, found with an explicit stack (a parent still on the stack, which only a loop makes,
    // counts as none).
    int FindDeepestAnimal()
    {
        constexpr int kUnknown = -1;
        constexpr int kOnStack = -2;
        const CParentLinks& links = table.GetCommitted();
        const int count = int(links.GetCount());
        std::vector<int> depth(size_t(count), kUnknown);
        std::vector<int> stack;
        const auto parentsOf = [&](int a) {
            return std::array<int, 2>{links.GetMother(a), links.GetFather(a)};
        };
        const auto known = [&](int p) { return p == kNone || p >= count || depth[size_t(p)] != kUnknown; };
        int best = 0;
        for (int r = 0; r < count; ++r) {
            if (depth[size_t(r)] != kUnknown) continue;
            stack.push_back(r);
            depth[size_t(r)] = kOnStack;
            while (!stack.empty()) {
                const int a = stack.back();
                BOOL pushed = FALSE;
                for (const int p : parentsOf(a))
                    if (!known(p)) {
                        depth[size_t(p)] = kOnStack;
                        stack.push_back(p);
                        pushed = TRUE;
                    }
                if (pushed) continue;
                int deepestParent = 0;
                for (const int p : parentsOf(a))
                    if (p != kNone && p < count && depth[size_t(p)] >= 0)
                        deepestParent = std::max(deepestParent, depth[size_t(p)] + 1);
                depth[size_t(a)] = deepestParent;
                stack.pop_back();
            }
            if (depth[size_t(r)] > depth[size_t(best)]) best = r;
        }
        // The partner: the deepest other animal, the last such by record number.
        partner = best == 0 ? 1 : 0;
        for (int r = 0; r < count; ++r)
            if (r != best && depth[size_t(r)] >= depth[size_t(partner)]) partner = r;
        return best;
    }

    CHerdDatabase database;
    CParentLinkTable table;
    int deepest = 0;
    int partner = 0;
};

CPedigreeWorkload& Workload()
{
    static CPedigreeWorkload workload;
    return workload;
}

// Every animal's generation depth in one pass over the parent arrays, the herd being numbered parents
// first (a parent numbered after its child counts as none).
int ComputeGenerationDepths(const CParentLinks& links, std::vector<int>& depths)
{
    const int count = int(links.GetCount());
    depths.assign(size_t(count), 0);
    int deepest = 0;
    for (int r = 0; r < count; ++r) {
        for (const int p : {links.GetMother(r), links.GetFather(r)})
            if (p < r) depths[size_t(r)] = std::max(depths[size_t(r)], depths[size_t(p)] + 1);
        deepest = std::max(deepest, depths[size_t(r)]);
    }
    return deepest;
}

// The CPU time of this thread, as the benchmarks' CPU column counts it.
double ThreadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// The baseline's CPU seconds: the best of a few passes.
double BaselineSeconds()
{
    static const double seconds = [] {
        const CParentLinks& links = Workload().table.GetCommitted();
        std::vector<int> depths;
        double best = 1e9;
        for (int pass = 0; pass < 5; ++pass) {
            const double start = ThreadCpuSeconds();
            benchmark::DoNotOptimize(ComputeGenerationDepths(links, depths));
            best = std::min(best, ThreadCpuSeconds() - start);
        }
        return best;
    }();
    return seconds;
}

// The baseline and the ratio of the CPU seconds of one iteration to it.
void ReportBaseline(benchmark::State& state, double secondsPerIteration)
{
    state.counters["baseline_ms"] = BaselineSeconds() * 1000;
    state.counters["ratio"] = secondsPerIteration / BaselineSeconds();
}

void ReportCounts(benchmark::State& state, const CInbreedingResult& result)
{
    state.counters["animal"] = Workload().deepest;
    state.counters["total"] = double(result.m_nTotal);
    state.counters["unique"] = result.m_nUnique;
    state.counters["generations_found"] = result.m_nGenerationsFound;
}

void BM_AncestorWalk60(benchmark::State& state)
{
    CPedigreeWorkload& workload = Workload();
    const int r = workload.deepest;
    CParentLinkTable& table = workload.table;
    CInbreedingResult result;
    for (auto _ : state) {
        // Straight to the walk: the cache is never asked.
        table.WalkAncestors({r, table.GetMother(r), table.GetFather(r), 60, 4}, result, kWalkInbreeding,
                            nullptr);
        benchmark::DoNotOptimize(result.m_nTotal);
    }
    ReportCounts(state, result);
}
BENCHMARK(BM_AncestorWalk60)->Unit(benchmark::kMillisecond);

void BM_AncestorEntries(benchmark::State& state)
{
    CPedigreeWorkload& workload = Workload();
    const int generations = int(state.range(0));
    CAncestorCollection all;
    CAncestorCollection common;
    for (auto _ : state) {
        CAncestorCollector collector;
        collector.SetParentTable(&workload.table);
        collector.SetSubject(workload.deepest);
        collector.LoadSubjectParents(generations);
        CollectAllAncestors(collector, generations, CAncestorCollector::kMale, CAncestorCollector::kSystemXY,
                            kSortAncestorsByName, all);
        CollectCommonAncestors(collector, generations, kSortAncestorsByClosest, common);
        ComputeAncestorHomozygosity(collector, generations, common.m_entries);
        benchmark::DoNotOptimize(common.m_entries.data());
    }
    state.counters["paths"] = double(all.m_nPaths);
    state.counters["ancestors"] = double(all.m_entries.size());
    state.counters["common"] = double(common.m_entries.size());
}
BENCHMARK(BM_AncestorEntries)->Arg(8)->Arg(32)->Unit(benchmark::kMillisecond);

void BM_PassOverParentArrays(benchmark::State& state)
{
    const CParentLinks& links = Workload().table.GetCommitted();
    const int count = int(links.GetCount());
    for (auto _ : state) {
        LONGLONG sum = 0;
        for (int r = 0; r < count; ++r)
            sum += links.GetMother(r) + links.GetFather(r);
        benchmark::DoNotOptimize(sum);
    }
    state.counters["animals"] = count;
}
BENCHMARK(BM_PassOverParentArrays)->Unit(benchmark::kMillisecond);

void BM_PathWalk20(benchmark::State& state)
{
    CPedigreeWorkload& workload = Workload();
    const int r = workload.deepest;
    const CParentLinks& links = workload.table.GetCommitted();
    CWalkOutcome outcome;
    for (auto _ : state) {
        RunPathWalk(links, {r, links.GetMother(r), links.GetFather(r), 20, kWalkInbreeding}, outcome,
                    ULONGLONG(1) << 62);
        benchmark::DoNotOptimize(outcome.m_counts.m_nTotal);
    }
    ReportCounts(state, outcome.m_counts);
}
BENCHMARK(BM_PathWalk20)->Unit(benchmark::kMillisecond);

void BM_RelationshipField(benchmark::State& state)
{
    CPedigreeWorkload& workload = Workload();
    CString arguments;
    arguments.Format("0,%d,4", int(state.range(0)));
    CString value;
    // The F of every animal is kept across the iterations, as the table keeps it until a link changes.
    workload.table.GetPopulationInbreeding().ComputeAll();
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        workload.EmptyCache();
        state.ResumeTiming();
        const double start = ThreadCpuSeconds();
        value = GetMatingRelationshipField(workload.table, workload.deepest, workload.partner, arguments);
        benchmark::DoNotOptimize(value);
        seconds += ThreadCpuSeconds() - start;
    }
    ReportBaseline(state, seconds / double(state.iterations()));
    state.counters["animal"] = workload.deepest;
    state.counters["partner"] = workload.partner;
    state.SetLabel(value.GetString());
}
BENCHMARK(BM_RelationshipField)->Arg(60)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_InbreedingItem0EveryAnimal(benchmark::State& state)
{
    CPedigreeWorkload& workload = Workload();
    const int count = int(workload.table.GetCommitted().GetCount());
    workload.table.GetPopulationInbreeding().ComputeAll();
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        workload.EmptyCache();
        state.ResumeTiming();
        const double start = ThreadCpuSeconds();
        for (int r = 0; r < count; ++r) {
            const CString value = GetAnimalInbreedingField(workload.table, r, "0,10,4");
            benchmark::DoNotOptimize(value);
        }
        seconds += ThreadCpuSeconds() - start;
    }
    ReportBaseline(state, seconds / double(state.iterations()));
    state.counters["animals"] = count;
    state.counters["seconds_per_animal"] = benchmark::Counter(
        double(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_InbreedingItem0EveryAnimal)->Unit(benchmark::kMillisecond);

void BM_InbreedingOfEveryAnimal(benchmark::State& state)
{
    const CParentLinks& links = Workload().table.GetCommitted();
    CPopulationInbreeding population;
    double seconds = 0;
    for (auto _ : state) {
        const double start = ThreadCpuSeconds();
        population.Prepare(links);
        population.ComputeAll();
        benchmark::DoNotOptimize(population.GetCoefficient(0));
        seconds += ThreadCpuSeconds() - start;
    }
    ReportBaseline(state, seconds / double(state.iterations()));
    std::vector<int> depths;
    state.counters["animals"] = double(links.GetCount());
    state.counters["generations"] = ComputeGenerationDepths(links, depths);
    double sum = 0;
    for (UINT r = 0; r < links.GetCount(); ++r)
        sum += population.GetCoefficient(int(r));
    state.counters["mean_F"] = sum / double(links.GetCount());
}
BENCHMARK(BM_InbreedingOfEveryAnimal)->Unit(benchmark::kMillisecond);

// What the first relaxed coefficient after a change of a link costs before any F: the animals ordered
// parents first with their depths.
void BM_PrepareKeptInbreeding(benchmark::State& state)
{
    const CParentLinks& links = Workload().table.GetCommitted();
    CPopulationInbreeding population;
    double seconds = 0;
    for (auto _ : state) {
        const double start = ThreadCpuSeconds();
        population.Prepare(links);
        benchmark::DoNotOptimize(population.GetDepth(0));
        seconds += ThreadCpuSeconds() - start;
    }
    ReportBaseline(state, seconds / double(state.iterations()));
    state.counters["animals"] = double(links.GetCount());
}
BENCHMARK(BM_PrepareKeptInbreeding)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithMemory(argc, argv);
}
