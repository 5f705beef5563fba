// Change Case of every animal's name in the program-saved herd (100,000 animals, or
// PELLIDOR_BENCH_ANIMALS, with the standard indexes of every register), as the Record menu's command runs
// it after its dialog: the one walk that Find + Replace and Transfer Field share, in one document
// transaction, the indexes brought up to date at its end.
// - BM_ChangeCaseOfEveryName: upper case for every name, each run on a freshly opened herd (goal: under
//   3 s at 100,000, growth at most 12x from 10,000); the counter "peak_x_file" is the process's peak
//   resident set during the run, the open herd included, against the file's size (goal: under 3);
// - BM_PlainChangeCase: the baseline, every name read through a record cursor, converted and the
//   converted names sorted once, as the name index must be.

#include "BenchMain.h"
#include "bench/LinkedHerd.h"
#include "bench/ProcessMemory.h"
#include "store/indexes/BulkFieldChange.h"
#include "store/indexes/RecordIndex.h"
#include "store/indexes/RecordScope.h"
#include "store/registers/RecordCursor.h"
#include "text/CaseConversion.h"
#include "text/Fold.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <malloc.h>
#include <memory>
#include <vector>

namespace {

void BM_ChangeCaseOfEveryName(benchmark::State& state)
{
    GetDatabaseWorkload();
    int changed = 0;
    double peakRatio = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The generator's freed memory goes back first, so that the herd is opened as in a fresh
        // program rather than into the generator's leftovers.
        malloc_trim(0);
        auto herd = std::make_unique<CLinkedHerd>();
        CRegister& animals = herd->database.GetRegister(kHerdAnimals);
        auto* index = static_cast<CRecordIndex*>(animals.GetIndex(0));
        CRecordIterator scope(index, CRegister::kNoRecord, CRecordIterator::kAllInRegister);
        CChangeCaseChange change(kHerdAnimalName, CaseConversionUpper);
        ResetPeakResident();
        state.ResumeTiming();
        changed = RunBulkFieldChange(animals, scope, change).m_nChanged;
        state.PauseTiming();
        peakRatio = double(PeakResidentBytes()) / double(GetDatabaseWorkload().bytes);
        herd.reset();
        state.ResumeTiming();
    }
    state.counters["changed"] = changed;
    state.counters["peak_x_file"] = peakRatio;
}
BENCHMARK(BM_ChangeCaseOfEveryName)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

void BM_PlainChangeCase(benchmark::State& state)
{
    CLinkedHerd herd;
    CRegister& animals = herd.database.GetRegister(kHerdAnimals);
    std::vector<int> numbers;
    for (int r = animals.m_allocated.NextMember(0); r != CRegister::kNoRecord;
         r = animals.m_allocated.NextMember(r + 1))
        numbers.push_back(r);
    std::vector<CString> names;
    for (auto _ : state) {
        names.clear();
        CRecordCursor cursor(animals, {kHerdAnimalName});
        for (const int r : numbers) {
            cursor.MoveTo(r);
            names.push_back(ApplyCaseConversion(cursor.GetText(kHerdAnimalName), CaseConversionUpper));
        }
        std::sort(names.begin(), names.end(),
                  [](const CString& a, const CString& b) { return CompareFoldedNoCase(a, b) < 0; });
        benchmark::DoNotOptimize(names.data());
    }
    state.counters["names"] = double(names.size());
}
BENCHMARK(BM_PlainChangeCase)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithMemory(argc, argv);
}
