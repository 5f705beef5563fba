// Change Case and Find + Replace of every animal's name, on the generated herd as the program saves it
// (100,000 animals, or PELLIDOR_BENCH_ANIMALS, with the standard indexes of every register) and on the
// same herd imported from GEDCOM and saved (BulkChangeHerds.h).
// - BM_ChangeCaseOfEveryName: upper case for every name, as the Record menu's command runs it after its
//   dialog: the one walk that Find + Replace and Transfer Field share, in one document transaction, the
//   indexes brought up to date at its end; each run on a freshly opened herd (goal: under 3 s at 100,000,
//   growth at most 12x from 10,000); the counter "peak_x_file" is the process's peak resident set during
//   the run, the open herd included, against the file's size (goal: under 3);
// - BM_FindReplaceOfEveryName: the same walk, every "e" of a name made a capital;
// - BM_PlainChangeCase: the baseline, every name read through a record cursor, converted and the
//   converted names sorted once, as the name index must be.
// The same commands through the running program's windows are in BulkChangeRoadBench.cpp.

#include "BenchMain.h"
#include "bench/BulkChangeHerds.h"
#include "bench/BulkChangeRoad.h"
#include "bench/LinkedHerd.h"
#include "bench/ProcessMemory.h"
#include "store/indexes/BulkFieldChange.h"
#include "store/indexes/RecordIndex.h"
#include "store/indexes/RecordScope.h"
#include "store/registers/RecordCursor.h"
#include "text/CaseConversion.h"
#include "text/Fold.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <algorithm>
#include <malloc.h>
#include <memory>
#include <vector>

namespace {

void RunStoreChange(benchmark::State& state, EBenchHerd herdKind, EBulkRoadCommand command)
{
    const CString path = CString::FromUtf8(BenchHerdPath(herdKind));
    int changed = 0;
    double peakRatio = 0;
    CTextFieldReplace replace;
    SetCapitalEReplace(replace);
    for (auto _ : state) {
        state.PauseTiming();
        // The generator's freed memory goes back first, so that the herd is opened as in a fresh
        // program rather than into the generator's leftovers.
        malloc_trim(0);
        auto herd = std::make_unique<CLinkedHerd>(path);
        CRegister& animals = herd->database.GetRegister(kHerdAnimals);
        auto* index = static_cast<CRecordIndex*>(animals.GetIndex(0));
        CRecordIterator scope(index, CRegister::kNoRecord, CRecordIterator::kAllInRegister);
        CChangeCaseChange changeCase(kHerdAnimalName, CaseConversionUpper);
        CFindReplaceChange findReplace(replace);
        CBulkFieldChange& change = command == EBulkRoadCommand::kChangeCase
                                       ? static_cast<CBulkFieldChange&>(changeCase)
                                       : static_cast<CBulkFieldChange&>(findReplace);
        ResetPeakResident();
        state.ResumeTiming();
        changed = RunBulkFieldChange(animals, scope, change).m_nChanged;
        state.PauseTiming();
        peakRatio = double(PeakResidentBytes()) / BenchHerdBytes(herdKind);
        herd.reset();
        state.ResumeTiming();
    }
    state.counters["changed"] = changed;
    state.counters["peak_x_file"] = peakRatio;
}

void BM_ChangeCaseOfEveryName(benchmark::State& state, EBenchHerd herd)
{
    RunStoreChange(state, herd, EBulkRoadCommand::kChangeCase);
}
BENCHMARK_CAPTURE(BM_ChangeCaseOfEveryName, generated, EBenchHerd::kGenerated)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(1);
BENCHMARK_CAPTURE(BM_ChangeCaseOfEveryName, imported, EBenchHerd::kImported)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(1);

void BM_FindReplaceOfEveryName(benchmark::State& state, EBenchHerd herd)
{
    RunStoreChange(state, herd, EBulkRoadCommand::kFindReplace);
}
BENCHMARK_CAPTURE(BM_FindReplaceOfEveryName, generated, EBenchHerd::kGenerated)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(1);
BENCHMARK_CAPTURE(BM_FindReplaceOfEveryName, imported, EBenchHerd::kImported)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(1);

void BM_PlainChangeCase(benchmark::State& state, EBenchHerd herdKind)
{
    CLinkedHerd herd(CString::FromUtf8(BenchHerdPath(herdKind)));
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
    state.counters["animal_indexes"] = animals.GetIndexCount();
    state.counters["file_MB"] = BenchHerdBytes(herdKind) / 1e6;
}
BENCHMARK_CAPTURE(BM_PlainChangeCase, generated, EBenchHerd::kGenerated)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlainChangeCase, imported, EBenchHerd::kImported)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The window road's benchmarks run the program's windows offscreen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (IsBulkRoadChild(argc, argv)) return RunBulkRoadChild(argc, argv);
    const int status = RunBenchmarksWithMemory(argc, argv);
    EndBulkRoadProgram();
    return status;
}
