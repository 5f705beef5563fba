// The program's whole open road: Database > Open of the generated herd as the menu runs it once its file
// is chosen (`CPellidorApp::OpenDatabase`), in the running program with its main window up, until the
// first list is painted: the read, the index checks, the settings, the view restore and the list's first
// fill and paint. Against the plain read of the same file. Cold: a fresh process, the file's pages
// dropped first; warm: the same process opening the file again. PELLIDOR_BENCH_ANIMALS sets the herd's
// size (10,000 and 100,000 in docs/performance.md).

#include "bench/BenchMain.h"
#include "bench/GeneratedDatabase.h"
#include "bench/PlainFileIo.h"
#include "bench/ProcessMemory.h"
#include "bench/RunningProgram.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr const char* kColdRoadArgument = "--cold-open-road";

// The warm road's program, ended before the application object it runs in.
std::unique_ptr<CRunningProgram> g_warmProgram;

// The child's side of the cold road: the program started, the file's pages dropped, one open timed.
int RunColdRoad(const char* path, const char* folder)
{
    KeepSettingsIn(folder);
    CRunningProgram program;
    if (!program.Started() || !DropCachedPages(path)) return 1;
    ResetPeakResident();
    const size_t before = ResidentBytes();
    const auto start = std::chrono::steady_clock::now();
    const bool opened = program.OpenAndPaint(CString::FromUtf8(path));
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::printf("%d %.9f %zu %zu\n", int(opened), took.count(), before, PeakResidentBytes());
    std::fflush(stdout);
    return opened ? 0 : 1;
}

// Measures: the open road cold, the first open of a fresh program; against BM_PlainReadCold.
void BM_OpenRoadCold(benchmark::State& state)
{
    CDatabaseWorkload& w = GetDatabaseWorkload();
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string command =
        "'" + self + "' " + kColdRoadArgument + " '" + w.path + "' '" + w.folder.string() + "'";
    size_t before = 0, peak = 0;
    for (auto _ : state) {
        FILE* child = ::popen(command.c_str(), "r");
        int opened = 0;
        double seconds = 0;
        const int read = child ? std::fscanf(child, "%d %lf %zu %zu", &opened, &seconds, &before, &peak) : 0;
        if (!child || ::pclose(child) != 0 || read != 4 || !opened) {
            state.SkipWithError("the fresh program did not open the database");
            return;
        }
        state.SetIterationTime(seconds);
    }
    state.counters["bytes"] = double(w.bytes);
    state.counters["child_peak_resident_MB"] = double(peak) / 1e6;
    state.counters["child_peak_over_start_per_file_byte"] = double(peak - before) / double(w.bytes);
}
BENCHMARK(BM_OpenRoadCold)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(1);

// Measures: the open road warm, the same database opened again in the same program.
void BM_OpenRoadWarm(benchmark::State& state)
{
    CDatabaseWorkload& w = GetDatabaseWorkload();
    KeepSettingsIn(w.folder.string());
    if (!g_warmProgram) g_warmProgram = std::make_unique<CRunningProgram>();
    CRunningProgram& program = *g_warmProgram;
    // The first open fills what a second finds ready (the breeds and titles, the fonts).
    if (!program.Started() || !program.OpenAndPaint(w.Path())) {
        state.SkipWithError("the program did not open the database");
        return;
    }
    for (auto _ : state)
        if (!program.OpenAndPaint(w.Path())) state.SkipWithError("the program did not open the database");
    state.counters["bytes"] = double(w.bytes);
}
BENCHMARK(BM_OpenRoadWarm)->Unit(benchmark::kMillisecond)->Iterations(5);

// Measures: the same bytes read through 64 KB buffers, as the open road's archive reads them: the warm
// road's baseline.
void BM_PlainRead(benchmark::State& state)
{
    CDatabaseWorkload& w = GetDatabaseWorkload();
    for (auto _ : state)
        benchmark::DoNotOptimize(PlainRead(w.path));
}
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);

// Measures: the same with the file's pages dropped first: the cold road's baseline.
void BM_PlainReadCold(benchmark::State& state)
{
    CDatabaseWorkload& w = GetDatabaseWorkload();
    for (auto _ : state) {
        state.PauseTiming();
        if (!DropCachedPages(w.path)) state.SkipWithError("the file's pages were not dropped");
        state.ResumeTiming();
        benchmark::DoNotOptimize(PlainRead(w.path));
    }
}
BENCHMARK(BM_PlainReadCold)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc == 4 && std::string(argv[1]) == kColdRoadArgument) return RunColdRoad(argv[2], argv[3]);
    const int status = RunBenchmarksWithMemory(argc, argv);
    g_warmProgram.reset();
    return status;
}
