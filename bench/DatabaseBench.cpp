// The user's roads over a generated database (100,000 animals with their breeders, owners and matings;
// another number through PELLIDOR_BENCH_ANIMALS, as scripts/bench-database.sh does), each beside the
// strongest plain baseline. Goals: File > Open, cold and warm, within 2 times BM_PlainRead (the same
// bytes through the same 64 KB buffers); File > Save within 2 times BM_PlainWriteFlushed (the same
// bytes through 64 KB buffers and one fsync); every animal index rebuilt within 2 times
// BM_StdSortFoldedKeys; the open database under 3 times its file in memory, counted from the process
// (resident set of a fresh process, and every byte malloc hands out).

#include "BenchMain.h"
#include "bench/GeneratedDatabase.h"
#include "bench/NameKeys.h"
#include "bench/PlainFileIo.h"
#include "bench/ProcessMemory.h"
#include "persist/TextCompare.h"
#include "persist/WaitCursorHolder.h"
#include "platform/base/Registry.h"
#include "store/indexes/IndexRebuild.h"
#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "tools/dbgen/HerdDatabase.h"
#include "values/PartialDate.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

constexpr int kNameCompare = COMPARE_NOCASE | COMPARE_EMPTYLAST;
constexpr const char* kColdOpenArgument = "--cold-open";

// The settings the open and save roads keep per database go to the workload's folder.
CDatabaseWorkload& GetRoadWorkload()
{
    CDatabaseWorkload& w = GetDatabaseWorkload();
    static const bool settingsMoved = [&] {
        SetSettingsFolderForTests(CString::FromUtf8(w.folder.string()));
        return true;
    }();
    (void)settingsMoved;
    return w;
}

// What one open in a fresh process took and what the process holds afterwards.
struct CColdOpen
{
    double seconds = 0;
    size_t residentBefore = 0, residentAfter = 0, peakResident = 0;
};

// The child's side: drops the file's pages from the page cache, then opens the database once as File >
// Open does and prints what it measured.
int RunColdOpen(const char* path, const char* settingsFolder)
{
    SetSettingsFolderForTests(settingsFolder);
    CHerdDatabase database;
    if (!DropCachedPages(path)) return 1;
    const size_t before = ResidentBytes();
    const auto start = std::chrono::steady_clock::now();
    const BOOL opened = database.GetDocument().OnOpenDocument(path);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::printf("%d %.9f %zu %zu %zu\n", opened, took.count(), before, ResidentBytes(), PeakResidentBytes());
    return opened ? 0 : 1;
}

// The parent's side: runs this program again to open the database in a new process.
BOOL OpenInFreshProcess(const CDatabaseWorkload& w, CColdOpen& result)
{
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string command =
        "'" + self + "' " + kColdOpenArgument + " '" + w.path + "' '" + w.folder.string() + "'";
    FILE* child = ::popen(command.c_str(), "r");
    if (!child) return FALSE;
    int opened = 0;
    const int read = std::fscanf(child, "%d %lf %zu %zu %zu", &opened, &result.seconds,
                                 &result.residentBefore, &result.residentAfter, &result.peakResident);
    return ::pclose(child) == 0 && read == 5 && opened;
}

// Measures: File > Open (the document's OnOpenDocument with its settings and default indexes) as the
// first open of a fresh process, the file's pages dropped from the page cache before it; against
// BM_WholeFileReadCold.
void BM_OpenCold(benchmark::State& state)
{
    CDatabaseWorkload& w = GetRoadWorkload();
    CColdOpen result;
    for (auto _ : state) {
        if (!OpenInFreshProcess(w, result)) {
            state.SkipWithError("the fresh process did not open the database");
            return;
        }
        state.SetIterationTime(result.seconds);
    }
    state.counters["bytes"] = double(w.bytes);
    state.counters["resident_per_file_byte"] =
        double(result.residentAfter - result.residentBefore) / double(w.bytes);
    state.counters["peak_resident_per_file_byte"] =
        double(result.peakResident - result.residentBefore) / double(w.bytes);
}
BENCHMARK(BM_OpenCold)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Measures: File > Open of the same database again in the same process; against BM_PlainRead and
// BM_WholeFileRead.
void BM_OpenWarm(benchmark::State& state)
{
    CDatabaseWorkload& w = GetRoadWorkload();
    CHerdDatabase database;
    // Every byte malloc hands out for the opened database, measured once outside the timed opens.
    const size_t before = MallocInUse();
    database.GetDocument().OnOpenDocument(w.Path());
    const size_t used = MallocInUse() - before;
    for (auto _ : state)
        database.GetDocument().OnOpenDocument(w.Path());
    state.counters["bytes"] = double(w.bytes);
    state.counters["malloc_per_file_byte"] = double(used) / double(w.bytes);
}
BENCHMARK(BM_OpenWarm)->Unit(benchmark::kMillisecond);

// Measures: reading the same bytes through 64 KB buffers, the open's baseline.
void BM_PlainRead(benchmark::State& state)
{
    CDatabaseWorkload& w = GetRoadWorkload();
    for (auto _ : state)
        benchmark::DoNotOptimize(PlainRead(w.path));
}
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);

// Measures: reading the same bytes with one call into one buffer, the open's second baseline.
void BM_WholeFileRead(benchmark::State& state)
{
    CDatabaseWorkload& w = GetRoadWorkload();
    std::vector<char> buffer(PlainFileSize(w.path));
    for (auto _ : state)
        benchmark::DoNotOptimize(WholeFileRead(w.path, buffer));
}
BENCHMARK(BM_WholeFileRead)->Unit(benchmark::kMillisecond);

// Measures: the same read with the file's pages dropped from the page cache first, the cold open's
// baseline.
void BM_WholeFileReadCold(benchmark::State& state)
{
    CDatabaseWorkload& w = GetRoadWorkload();
    std::vector<char> buffer(PlainFileSize(w.path));
    for (auto _ : state) {
        state.PauseTiming();
        if (!DropCachedPages(w.path)) state.SkipWithError("the file's pages were not dropped");
        state.ResumeTiming();
        benchmark::DoNotOptimize(WholeFileRead(w.path, buffer));
    }
}
BENCHMARK(BM_WholeFileReadCold)->Unit(benchmark::kMillisecond)->Iterations(5);

// Measures: File > Save (the document's OnSaveDocument: a temporary file written and flushed, the
// previous versions kept, one rename) of the opened database; against BM_PlainWriteFlushed and
// BM_WholeFileWriteFlushed.
void BM_SaveCommand(benchmark::State& state)
{
    CDatabaseWorkload& w = GetRoadWorkload();
    CHerdDatabase database;
    database.GetDocument().OnOpenDocument(w.Path());
    const CString copy = CString::FromUtf8((w.folder / "copy.cav").string());
    for (auto _ : state)
        if (!database.GetDocument().OnSaveDocument(copy)) state.SkipWithError("the save failed");
    state.counters["bytes"] = double(w.bytes);
}
BENCHMARK(BM_SaveCommand)->Unit(benchmark::kMillisecond);

// Measures: writing the same bytes through 64 KB buffers with one fsync, the save's baseline.
void BM_PlainWriteFlushed(benchmark::State& state)
{
    CDatabaseWorkload& w = GetRoadWorkload();
    const std::string plain = (w.folder / "plain.bin").string();
    for (auto _ : state)
        PlainWrite(plain, w.bytes, true);
}
BENCHMARK(BM_PlainWriteFlushed)->Unit(benchmark::kMillisecond);

// Measures: writing the same bytes with one call and one fsync, the save's second baseline.
void BM_WholeFileWriteFlushed(benchmark::State& state)
{
    CDatabaseWorkload& w = GetRoadWorkload();
    const std::string plain = (w.folder / "plain.bin").string();
    const std::vector<char> buffer(size_t(w.bytes), 'x');
    for (auto _ : state)
        WholeFileWrite(plain, buffer, true);
}
BENCHMARK(BM_WholeFileWriteFlushed)->Unit(benchmark::kMillisecond);

// Measures: rebuilding every index of the animals (by name; by date of birth and name); against
// BM_StdSortFoldedKeys and BM_StdSortSameKeys.
void BM_RebuildAnimalIndexes(benchmark::State& state)
{
    CDatabaseWorkload& w = GetRoadWorkload();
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
        database.Open(GetRoadWorkload().Path());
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

// Measures: std::sort of the same keys, each comparison folding both names as it goes.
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

// Measures: std::sort of the same keys folded once before the sorts, each comparison a plain byte
// comparison: the strongest baseline of the rebuild.
void BM_StdSortFoldedKeys(benchmark::State& state)
{
    static const CAnimalKeys keys;
    const int count = int(keys.names.size());
    for (auto _ : state) {
        std::vector<std::string> folded;
        folded.reserve(size_t(count));
        for (const std::string& name : keys.names)
            folded.push_back(FoldedKey(name));
        std::vector<int> byName(static_cast<size_t>(count));
        for (int r = 0; r < count; ++r)
            byName[size_t(r)] = r;
        std::sort(byName.begin(), byName.end(),
                  [&](int a, int b) { return FoldedBefore(folded[size_t(a)], folded[size_t(b)]); });
        std::vector<int> byBirth(static_cast<size_t>(count));
        for (int r = 0; r < count; ++r)
            byBirth[size_t(r)] = r;
        std::sort(byBirth.begin(), byBirth.end(), [&](int a, int b) {
            const int dates = keys.dates[size_t(a)].Compare(keys.dates[size_t(b)]);
            return dates != 0 ? dates < 0 : FoldedBefore(folded[size_t(a)], folded[size_t(b)]);
        });
        benchmark::DoNotOptimize(byName.data());
        benchmark::DoNotOptimize(byBirth.data());
    }
    state.counters["records"] = count;
}
BENCHMARK(BM_StdSortFoldedKeys)->Unit(benchmark::kMillisecond);

} // namespace

// With kColdOpenArgument, the program is the fresh process of BM_OpenCold.
int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], kColdOpenArgument) == 0) return RunColdOpen(argv[2], argv[3]);
    return RunBenchmarksWithMemory(argc, argv);
}
