// A generated database of 100,000 animals (with their breeders, owners and matings; another number
// through PELLIDOR_BENCH_ANIMALS, as scripts/bench-database.sh does) opened and saved
// through the database document's own road, against reading and writing the same number of bytes with
// plain buffered stdio (goal: within 2x each; the save also flushes to the disk, so a flushed plain
// write is given beside the plain one). The open reports the memory the opened database takes
// against its file size (goal: under 3x). Rebuilding every index of the animal register (by name; by
// date of birth and name) against std::sort of the same keys with the same comparisons (goal: within
// 2x).

#include "persist/TextCompare.h"
#include "store/indexes/IndexRebuild.h"
#include "store/indexes/RecordIndex.h"
#include "persist/WaitCursorHolder.h"
#include "store/records/Record.h"
#include "bench/GeneratedDatabase.h"
#include "bench/PlainFileIo.h"
#include "tools/dbgen/HerdDatabase.h"
#include "ui/values/PartialDate.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <malloc.h>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

constexpr int kNameCompare = COMPARE_NOCASE | COMPARE_EMPTYLAST;

void BM_DatabaseOpen(benchmark::State& state)
{
    CDatabaseWorkload& w = GetDatabaseWorkload();
    CHerdDatabase database;
    // The memory the opened database holds, measured once outside the timed opens.
    const size_t before = mallinfo2().uordblks;
    database.Open(w.Path());
    const size_t used = mallinfo2().uordblks - before;
    for (auto _ : state) {
        state.PauseTiming();
        database.GetDocument().DeleteContents();
        state.ResumeTiming();
        database.Open(w.Path());
    }
    state.counters["bytes"] = double(w.bytes);
    state.counters["memory_per_file_byte"] = double(used) / double(w.bytes);
}
BENCHMARK(BM_DatabaseOpen)->Unit(benchmark::kMillisecond);

void BM_PlainRead(benchmark::State& state)
{
    CDatabaseWorkload& w = GetDatabaseWorkload();
    for (auto _ : state)
        benchmark::DoNotOptimize(PlainRead(w.path));
}
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);

void BM_DatabaseSave(benchmark::State& state)
{
    CDatabaseWorkload& w = GetDatabaseWorkload();
    CHerdDatabase database;
    database.Open(w.Path());
    const CString copy = CString::FromUtf8((w.folder / "copy.cav").string());
    for (auto _ : state)
        database.Save(copy);
    state.counters["bytes"] = double(w.bytes);
}
BENCHMARK(BM_DatabaseSave)->Unit(benchmark::kMillisecond);

void BM_PlainWrite(benchmark::State& state)
{
    CDatabaseWorkload& w = GetDatabaseWorkload();
    const std::string plain = (w.folder / "plain.bin").string();
    for (auto _ : state)
        PlainWrite(plain, w.bytes, false);
}
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMillisecond);

void BM_PlainWriteFlushed(benchmark::State& state)
{
    CDatabaseWorkload& w = GetDatabaseWorkload();
    const std::string plain = (w.folder / "plain.bin").string();
    for (auto _ : state)
        PlainWrite(plain, w.bytes, true);
}
BENCHMARK(BM_PlainWriteFlushed)->Unit(benchmark::kMillisecond);

void BM_RebuildAnimalIndexes(benchmark::State& state)
{
    CDatabaseWorkload& w = GetDatabaseWorkload();
    CHerdDatabase database;
    database.Open(w.Path());
    CRegister& animals = database.GetRegister(kHerdAnimals);
    std::vector<CRecordIndex*> indexes;
    for (int i = 0; i < animals.GetIndexCount(); ++i)
        indexes.push_back(static_cast<CRecordIndex*>(animals.GetIndex(i)));
    for (auto _ : state) {
        CWaitCursorHolder wait;
        RebuildIndexes(indexes, nullptr, 0, wait);
    }
    state.counters["indexes"] = double(indexes.size());
    state.counters["records"] = BenchAnimals();
}
BENCHMARK(BM_RebuildAnimalIndexes)->Unit(benchmark::kMillisecond);

// The animals' sort keys, read once from the opened database.
struct CAnimalKeys
{
    CAnimalKeys()
    {
        CHerdDatabase database;
        database.Open(GetDatabaseWorkload().Path());
        CRegister& animals = database.GetRegister(kHerdAnimals);
        for (int r = 0; animals.HasRecord(r); ++r) {
            CRecord& record = *animals.GetRecord(r);
            CPartialDate born;
            record.GetFieldTripleOrDefault(born, kHerdAnimalBorn, CPartialDate(), 0);
            names.emplace_back(LPCTSTR(record.GetFieldText(kHerdAnimalName, 0)));
            dates.push_back(born);
        }
    }
    std::vector<std::string> names;
    std::vector<CPartialDate> dates;
};

int CompareNames(const std::string& a, const std::string& b)
{
    return CompareTextEx(a.c_str(), b.c_str(), kNameCompare, int(a.size()), int(b.size()));
}

void BM_StdSortSameKeys(benchmark::State& state)
{
    static const CAnimalKeys keys;
    const int count = int(keys.names.size());
    for (auto _ : state) {
        std::vector<std::pair<const std::string*, int>> byName;
        byName.reserve(size_t(count));
        for (int r = 0; r < count; ++r)
            byName.emplace_back(&keys.names[size_t(r)], r);
        std::sort(byName.begin(), byName.end(),
                  [](const auto& a, const auto& b) { return CompareNames(*a.first, *b.first) < 0; });

        std::vector<int> byBirth(static_cast<size_t>(count));
        for (int r = 0; r < count; ++r)
            byBirth[size_t(r)] = r;
        std::sort(byBirth.begin(), byBirth.end(), [&](int a, int b) {
            const int dates = keys.dates[size_t(a)].Compare(keys.dates[size_t(b)]);
            return dates != 0 ? dates < 0 : CompareNames(keys.names[size_t(a)], keys.names[size_t(b)]) < 0;
        });
        benchmark::DoNotOptimize(byName.data());
        benchmark::DoNotOptimize(byBirth.data());
    }
    state.counters["records"] = count;
}
BENCHMARK(BM_StdSortSameKeys)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
