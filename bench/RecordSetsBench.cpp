// Record sets and sorted record streams over 100,000 record numbers, each against a plain baseline in
// the same run: adding, testing, removing and allocating numbers in a record set against
// std::vector<bool>; consolidating (sorting) a sorted record stream against std::sort of the same
// numbers in a std::vector, and finding numbers in it against std::lower_bound (goal: each within 3x
// its baseline).

#include "BenchMain.h"
#include "store/records/RecordSet.h"
#include "store/records/SortedRecordStream.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

constexpr int kNumbers = 100000;

const std::vector<DWORD>& RandomNumbers()
{
    static const std::vector<DWORD> numbers = [] {
        std::mt19937 random(5);
        std::vector<DWORD> made(kNumbers);
        for (DWORD& n : made)
            n = random() % (CRecordSet::kMaxRecordNumber + 1);
        return made;
    }();
    return numbers;
}

// Every number of the list added, then every number and its neighbour tested and removed again, in a
// set that has its words already: the bit operations alone.
void BM_RecordSetAddTestRemove(benchmark::State& state)
{
    CRecordSet set;
    set.Reserve(CRecordSet::kMaxWords - 1);
    for (auto _ : state) {
        for (DWORD n : RandomNumbers())
            set.Add(int(n));
        int found = 0;
        for (DWORD n : RandomNumbers())
            found += set.Contains(int(n ^ 1));
        for (DWORD n : RandomNumbers())
            set.Remove(int(n));
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_RecordSetAddTestRemove)->Unit(benchmark::kMicrosecond);

void BM_PlainBitsAddTestRemove(benchmark::State& state)
{
    std::vector<bool> bits(CRecordSet::kNoRecord);
    for (auto _ : state) {
        for (DWORD n : RandomNumbers())
            bits[n] = true;
        int found = 0;
        for (DWORD n : RandomNumbers())
            found += bits[n ^ 1];
        for (DWORD n : RandomNumbers())
            bits[n] = false;
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_PlainBitsAddTestRemove)->Unit(benchmark::kMicrosecond);

void BM_RecordSetAllocate(benchmark::State& state)
{
    for (auto _ : state) {
        CRecordSet set;
        for (int i = 0; i < kNumbers; ++i)
            benchmark::DoNotOptimize(set.AllocateNumber());
    }
}
BENCHMARK(BM_RecordSetAllocate)->Unit(benchmark::kMicrosecond);

void BM_PlainBitsAllocate(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<bool> bits(CRecordSet::kNoRecord);
        size_t hint = 0;
        for (int i = 0; i < kNumbers; ++i) {
            while (bits[hint])
                hint = (hint + 1) % bits.size();
            bits[hint] = true;
            benchmark::DoNotOptimize(hint);
        }
    }
}
BENCHMARK(BM_PlainBitsAllocate)->Unit(benchmark::kMicrosecond);

void BM_SortedStreamConsolidate(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        CSortedRecordStream stream;
        for (DWORD n : RandomNumbers())
            stream.Add(n);
        state.ResumeTiming();
        stream.Consolidate(FALSE);
        benchmark::DoNotOptimize(stream.GetAt(0));
    }
}
BENCHMARK(BM_SortedStreamConsolidate)->Unit(benchmark::kMillisecond);

void BM_PlainSort(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<DWORD> numbers = RandomNumbers();
        state.ResumeTiming();
        std::sort(numbers.begin(), numbers.end());
        benchmark::DoNotOptimize(numbers.data());
    }
}
BENCHMARK(BM_PlainSort)->Unit(benchmark::kMillisecond);

void BM_SortedStreamFind(benchmark::State& state)
{
    CSortedRecordStream stream;
    for (DWORD n : RandomNumbers())
        stream.Add(n);
    stream.Consolidate(FALSE);
    for (auto _ : state) {
        long total = 0;
        for (DWORD n : RandomNumbers())
            total += stream.Find(n);
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_SortedStreamFind)->Unit(benchmark::kMillisecond);

void BM_PlainLowerBound(benchmark::State& state)
{
    std::vector<DWORD> sorted = RandomNumbers();
    std::sort(sorted.begin(), sorted.end());
    for (auto _ : state) {
        long total = 0;
        for (DWORD n : RandomNumbers())
            total += std::lower_bound(sorted.begin(), sorted.end(), n) - sorted.begin();
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_PlainLowerBound)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithMemory(argc, argv);
}
