// Deleting many animals of the program-saved herd (100,000 animals, or PELLIDOR_BENCH_ANIMALS, with the
// standard indexes of every register) as Delete Records deletes a chosen scope after its one question:
// links to them emptied, the records that require them deleted with them. The link keys read the linked
// records, as in the program, so that the indexes by parent, breeder and owner are kept by those names.
// - BM_DeleteAnimals/N: deleting N random animals (1,000 and 10,000), each run on a freshly opened copy;
// - BM_PassOverIndexes: the baseline, copying out the entries of every index of every register once
//   (goal: 10,000 of 1,000,000 within 3 times).

#include "BenchMain.h"
#include "bench/LinkedHerd.h"
#include "store/indexes/RecordIndex.h"
#include "store/indexes/ScopeDeletion.h"
#include "store/records/RecordSet.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

namespace {

void BM_DeleteAnimals(benchmark::State& state)
{
    std::mt19937 random(7);
    for (auto _ : state) {
        state.PauseTiming();
        auto herd = std::make_unique<CLinkedHerd>();
        CRegister& animals = herd->database.GetRegister(kHerdAnimals);
        std::vector<int> numbers;
        CRecordSet chosen;
        while (numbers.size() < size_t(state.range(0))) {
            const int r = int(random() % unsigned(BenchAnimals()));
            if (animals.HasRecord(r) && chosen.Add(r)) numbers.push_back(r);
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(RemoveRecords(animals, numbers, nullptr));
        state.PauseTiming();
        herd.reset();
        state.ResumeTiming();
    }
    state.counters["deleted"] = double(state.range(0));
}
BENCHMARK(BM_DeleteAnimals)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PassOverIndexes(benchmark::State& state)
{
    CLinkedHerd herd;
    std::vector<CRecordIndex*> indexes;
    for (int type = 0; type < kHerdRegisterCount; ++type) {
        CRegister& reg = herd.database.GetRegister(type);
        for (int i = 0; i < reg.GetIndexCount(); ++i)
            indexes.push_back(static_cast<CRecordIndex*>(reg.GetIndex(i)));
    }
    std::vector<int> entries;
    for (auto _ : state) {
        for (CRecordIndex* index : indexes) {
            entries.resize(size_t(index->GetCount()));
            for (int p = 0; p < index->GetCount(); ++p)
                entries[size_t(p)] = index->GetAt(p);
            benchmark::DoNotOptimize(entries.data());
        }
    }
    state.counters["indexes"] = double(indexes.size());
}
BENCHMARK(BM_PassOverIndexes)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithMemory(argc, argv);
}
