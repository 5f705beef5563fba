// The ancestor and breeding reports over the generator's herd as the program saved it (100,000 animals, or
// PELLIDOR_BENCH_ANIMALS), whose animals are the program's own animal records:
// - BM_AncestorsAnalysis/8 and /32: the Ancestors Analysis text of the deepest animal (parents loaded,
//   all and common ancestors, homozygosity, every row's Inbreed% cell, the result cache emptied before
//   each run, and names), against
//   BM_PassOverParentMaps, one pass over that animal's loaded parent maps (goals: under 50 ms at 8,
//   under 5 s at 32); the counter "paths" gives the paths a path-by-path walk would have followed;
// - BM_BreedingsReport: the Breedings report of the sire with the most children, against
//   BM_SortChildrenByParentsAndBirth, the same children found, their parents and dates read and sorted
//   with std::sort (goal: within 3x);
// - BM_DescendantsAnalysis and BM_ReversePedigreeDeduplicated: the Descendants Analysis (every row's
//   Inbreed% cell, the result cache emptied before each run) and the compact deduplicated reverse
//   pedigree of the founder with the most descendants at 30 generations, against
//   BM_PassOverDescendants, one pass reading the name and date of birth of each of those descendants
//   through a record cursor (goals: under 3 s and under 2 s, the Descendants Analysis's peak memory
//   under 3x the database file); the counter "rows" gives report rows per second, "peak_x_file" the
//   peak resident memory of the run (the opened herd included, the generator's freed memory given
//   back first) over the file's size.

#include "BenchMain.h"
#include "ProcessMemory.h"
#include "bench/GeneratedDatabase.h"
#include "pedigree/analysis/AncestorCollector.h"
#include "pedigree/analysis/AncestorEntries.h"
#include "pedigree/analysis/ParentLinkTable.h"
#include "reports/AncestorAnalysisText.h"
#include "reports/BreedingsReport.h"
#include "reports/DescendantsReportSettings.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/OffspringWalks.h"
#include "store/records/Record.h"
#include "store/registers/RecordCursor.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "tools/dbgen/HerdDatabase.h"
#include "tools/dbgen/HerdRegisters.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <vector>

namespace {

using namespace animal_fields;

constexpr int kNone = CParentLinkTable::kNone;

struct CReportsWorkload
{
    CReportsWorkload()
    {
        herd.Open(GetDatabaseWorkload().Path());
        count = animals.GetRecordCount();
        const CParentLinkTable& links = Links();
        std::vector<int> depth(size_t(count), 0);
        std::vector<int> children(size_t(count), 0);
        // Parents come before their children, so one pass in record order finds every depth.
        for (int r = 0; r < count; ++r) {
            for (const int parent : {links.GetFather(r), links.GetMother(r)}) {
                if (parent == kNone || parent >= r) continue;
                depth[size_t(r)] = std::max(depth[size_t(r)], depth[size_t(parent)] + 1);
                ++children[size_t(parent)];
            }
            if (depth[size_t(r)] > depth[size_t(deepest)]) deepest = r;
            if (children[size_t(r)] > children[size_t(busiestSire)]) busiestSire = r;
        }
        for (int r = 0; r < count; ++r)
            if (links.GetFather(r) != kNone &&
                children[size_t(links.GetFather(r))] > children[size_t(busiestSire)])
                busiestSire = links.GetFather(r);
    }

    // The founders each animal descends from, as bit sets, in record order (parents first); the
    // founder whose bit the most animals carry has the most descendants.
    void FindBusiestFounder()
    {
        const CParentLinkTable& links = Links();
        std::vector<int> founders;
        for (int r = 0; r < count; ++r)
            if (links.GetFather(r) == kNone && links.GetMother(r) == kNone) founders.push_back(r);
        const size_t words = (founders.size() + 63) / 64;
        std::vector<std::uint64_t> from(size_t(count) * words, 0);
        std::vector<int> descendants(founders.size(), 0);
        size_t nextFounder = 0;
        for (int r = 0; r < count; ++r) {
            std::uint64_t* bits = &from[size_t(r) * words];
            if (nextFounder < founders.size() && founders[nextFounder] == r) {
                bits[nextFounder / 64] |= std::uint64_t(1) << (nextFounder % 64);
                ++nextFounder;
                continue;
            }
            for (const int parent : {links.GetFather(r), links.GetMother(r)})
                if (parent != kNone && parent < r)
                    for (size_t w = 0; w < words; ++w)
                        bits[w] |= from[size_t(parent) * words + w];
            for (size_t f = 0; f < founders.size(); ++f)
                if ((bits[f / 64] >> (f % 64)) & 1u) ++descendants[f];
        }
        const auto most = std::max_element(descendants.begin(), descendants.end());
        if (most != descendants.end()) busiestFounder = founders[size_t(most - descendants.begin())];
    }

    // As a change of the links does.
    void EmptyInbreedingCache()
    {
        auto& links = static_cast<CParentLinkTable&>(*animals.GetHook());
        links.BeginUpdate(0);
        links.EndUpdate(0);
    }

    const CParentLinkTable& Links() { return static_cast<const CParentLinkTable&>(*animals.GetHook()); }

    CHerdDatabase herd;
    CRegister& animals = herd.GetRegister(kHerdAnimals);
    int count = 0;
    int deepest = 0;
    int busiestSire = 0;
    int busiestFounder = 0;
};

CReportsWorkload& Workload()
{
    static CReportsWorkload workload;
    static const bool founderFound = (workload.FindBusiestFounder(), true);
    benchmark::DoNotOptimize(founderFound);
    return workload;
}

void BM_AncestorsAnalysis(benchmark::State& state)
{
    CReportsWorkload& workload = Workload();
    const int generations = int(state.range(0));
    size_t length = 0;
    for (auto _ : state) {
        // Each run cold: the Inbreed% cells computed, not taken from the result cache.
        state.PauseTiming();
        workload.EmptyInbreedingCache();
        state.ResumeTiming();
        CAncestorCollector collector;
        collector.SetRegister(&workload.animals);
        collector.SetSubject(workload.deepest);
        const CString text =
            BuildAncestorAnalysisText(collector, generations, CAncestorCollector::kMale,
                                      CAncestorCollector::kSystemXY, kSortAncestorsByBlood, "");
        length = size_t(text.GetLength());
        benchmark::DoNotOptimize(length);
    }
    CAncestorCollector collector;
    collector.SetRegister(&workload.animals);
    collector.SetSubject(workload.deepest);
    collector.LoadSubjectParents(generations);
    CAncestorCollection all;
    CollectAllAncestors(collector, generations, CAncestorCollector::kMale, CAncestorCollector::kSystemXY,
                        kSortAncestorsByName, all);
    state.counters["paths"] = double(all.m_nPaths);
    state.counters["ancestors"] = double(all.m_entries.size());
    state.counters["characters"] = double(length);
}
BENCHMARK(BM_AncestorsAnalysis)->Arg(8)->Arg(32)->Unit(benchmark::kMillisecond);

void BM_PassOverParentMaps(benchmark::State& state)
{
    CReportsWorkload& workload = Workload();
    CAncestorCollector collector;
    collector.SetRegister(&workload.animals);
    collector.SetSubject(workload.deepest);
    collector.LoadSubjectParents(int(state.range(0)));
    for (auto _ : state) {
        // Every loaded animal once, breadth first from the subject's parents.
        std::vector<int> pending{collector.GetFather(workload.deepest),
                                 collector.GetMother(workload.deepest)};
        std::vector<bool> seen(size_t(workload.count), false);
        size_t visited = 0;
        while (!pending.empty()) {
            const int animal = pending.back();
            pending.pop_back();
            if (animal == kNone || seen[size_t(animal)]) continue;
            seen[size_t(animal)] = true;
            ++visited;
            pending.push_back(collector.GetFather(animal));
            pending.push_back(collector.GetMother(animal));
        }
        benchmark::DoNotOptimize(visited);
    }
}
BENCHMARK(BM_PassOverParentMaps)->Arg(8)->Arg(32)->Unit(benchmark::kMillisecond);

void BM_BreedingsReport(benchmark::State& state)
{
    CReportsWorkload& workload = Workload();
    CBreedingsReportSettings settings;
    for (auto _ : state) {
        settings.Reset();
        const CString text = settings.RunForAnimal(workload.animals, workload.busiestSire);
        benchmark::DoNotOptimize(text.GetLength());
    }
    state.counters["children"] = double(settings.m_children.size());
}
BENCHMARK(BM_BreedingsReport)->Unit(benchmark::kMillisecond);

void BM_SortChildrenByParentsAndBirth(benchmark::State& state)
{
    CReportsWorkload& workload = Workload();
    using CChild = std::tuple<int, int, int, int, int, int>;
    size_t count = 0;
    for (auto _ : state) {
        // The children found and their parents and dates read as the report finds and reads them.
        std::vector<int> children;
        CollectOffspring(children, workload.animals, workload.busiestSire);
        std::vector<CChild> sorted;
        for (const int child : children) {
            CRecordPtr record(&workload.animals, child);
            CPartialDate born;
            record->GetFieldTripleOrDefault(born, kDateOfBirth, CPartialDate(), CFieldType::kCurrentValues);
            sorted.emplace_back(record->GetFieldInt(kFather, kNone, CFieldType::kCurrentValues),
                                record->GetFieldInt(kMother, kNone, CFieldType::kCurrentValues), born.m_nYear,
                                born.m_nMonth, born.m_nDay, child);
        }
        std::sort(sorted.begin(), sorted.end());
        count = sorted.size();
        benchmark::DoNotOptimize(sorted.data());
    }
    state.counters["children"] = double(count);
}
BENCHMARK(BM_SortChildrenByParentsAndBirth)->Unit(benchmark::kMillisecond);

constexpr int kDescendantGenerations = 30;

// One report of the busiest founder at 30 generations; its rows are the descendants.
void RunDescendantsReport(benchmark::State& state, LPCTSTR key)
{
    CReportsWorkload& workload = Workload();
    CStringArray arguments;
    arguments.Add("Name");
    arguments.Add("30");
    size_t rows = 0;
    double peakRatio = 0;
    for (auto _ : state) {
        state.PauseTiming();
        workload.EmptyInbreedingCache();
        // The generator's and the set-up's freed memory goes back first, so that the peak is that of
        // the opened herd and the report, as in the program.
        malloc_trim(0);
        ResetPeakResident();
        state.ResumeTiming();
        CDescendantsReportSettings settings;
        settings.Parse(key, arguments);
        const CString text = settings.RunForAnimal(workload.animals, workload.busiestFounder);
        rows = settings.m_descendants.size();
        benchmark::DoNotOptimize(text.GetLength());
        state.PauseTiming();
        peakRatio = double(PeakResidentBytes()) / double(GetDatabaseWorkload().bytes);
        state.ResumeTiming();
    }
    state.counters["peak_x_file"] = peakRatio;
    state.counters["descendants"] = double(rows);
    state.counters["rows"] = benchmark::Counter(double(rows), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_DescendantsAnalysis(benchmark::State& state)
{
    RunDescendantsReport(state, "DescendantsAnalysis");
}
BENCHMARK(BM_DescendantsAnalysis)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

void BM_ReversePedigreeDeduplicated(benchmark::State& state)
{
    RunDescendantsReport(state, "ReversePedigreeCompactDeduplicated");
}
BENCHMARK(BM_ReversePedigreeDeduplicated)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

void BM_PassOverDescendants(benchmark::State& state)
{
    CReportsWorkload& workload = Workload();
    CDescendantList entries;
    CDescendantMap map;
    CollectDescendants(workload.animals, workload.busiestFounder, 1, kDescendantGenerations, entries, map);
    for (auto _ : state) {
        // Through the cursor the program's record walks read with: no record object is made.
        CRecordCursor cursor(workload.animals, {kName, kDateOfBirth});
        size_t characters = 0;
        for (const CDescendantEntry& entry : entries) {
            if (!cursor.MoveTo(entry.record)) continue;
            characters +=
                size_t(cursor.GetText(kName).GetLength()) + size_t(cursor.GetDate(kDateOfBirth).m_nYear);
        }
        benchmark::DoNotOptimize(characters);
    }
    state.counters["rows"] =
        benchmark::Counter(double(entries.size()), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_PassOverDescendants)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithMemory(argc, argv);
}
