#include "BenchMain.h"

#include "ProcessMemory.h"
#include "platform/base/HeapSettings.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace {
// Console output with the memory counters; the peak starts over after each benchmark's report, so the
// next one's peak is its own (the memory that stays, such as a generated database, counts in each).
class CMemoryConsoleReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        const double resident = double(ResidentBytes());
        const double peak = double(PeakResidentBytes());
        std::vector<Run> withMemory = runs;
        for (Run& run : withMemory) {
            run.counters["resident"] =
                benchmark::Counter(resident, benchmark::Counter::kDefaults, benchmark::Counter::kIs1024);
            run.counters["peak_resident"] =
                benchmark::Counter(peak, benchmark::Counter::kDefaults, benchmark::Counter::kIs1024);
        }
        ConsoleReporter::ReportRuns(withMemory);
        ResetPeakResident();
    }
};
} // namespace

int RunBenchmarksWithMemory(int argc, char** argv)
{
#if !PELLIDOR_BENCH_OPTIMISED
    std::fprintf(stderr,
                 "%s was built by the test configuration, whose code is optimised less than the "
                 "program's, so its figures would mislead: run it through scripts/bench.sh.\n",
                 argv[0]);
    return 1;
#endif
    // The heap as the program's process sets it (main/main.cpp): what is timed is what a breeder waits for.
    ConfigureProcessHeap();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    CMemoryConsoleReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
