// Creating the animal register's 24 standard indexes over the animals of the generated database
// (100,000 animals, or PELLIDOR_BENCH_ANIMALS), against std::sort of the animals' folded names once for
// each of the 24 indexes (goal: within 2x). The indexes sort on further keys (parents', breeders' and
// owners' names read through the links, dates) and filter by sex, so the baseline is the lower bound of
// the same number of sorts. Cold: straight after opening the file; warm: every animal unpacked first,
// as the baseline's keys are read first.

#include "BenchMain.h"
#include "bench/GeneratedDatabase.h"
#include "bench/NameKeys.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalRegistration.h"
#include "store/records/Record.h"
#include "store/registers/RegisterLinks.h"
#include "store/schema/LinkedRecords.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kAnimalIndexCount = 24;

enum EStart
{
    kCold,
    kWarm,
};

void BM_CreateAnimalIndexes(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto database = std::make_unique<CHerdDatabase>();
        database->Open(GetBareDatabaseWorkload().Path());
        // The links readable, as the program has them: the parent, breeder and owner keys read the
        // linked records' names.
        CRegisterLinks links(database->GetDocument().GetRegisterTable());
        SetLinkedRecords(&links);
        CRegister& animals = database->GetRegister(kHerdAnimals);
        if (state.range(0) == kWarm) {
            for (int r = 0; animals.HasRecord(r); ++r)
                animals.GetRecord(r);
        }
        const int before = animals.GetIndexCount();
        state.ResumeTiming();
        CreateAnimalDefaultIndexes(animals);
        state.PauseTiming();
        if (animals.GetIndexCount() - before != kAnimalIndexCount) state.SkipWithError("indexes missing");
        SetLinkedRecords(nullptr);
        database.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreateAnimalIndexes)->Arg(kCold)->Arg(kWarm)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_StdSortOfTheSameKeys(benchmark::State& state)
{
    std::vector<std::string> keys;
    {
        CHerdDatabase database;
        database.Open(GetBareDatabaseWorkload().Path());
        CRegister& animals = database.GetRegister(kHerdAnimals);
        for (int r = 0; animals.HasRecord(r); ++r)
            keys.push_back(FoldedKey(std::string(
                LPCTSTR(animals.GetRecord(r)->GetFieldTextOrDefault(animal_fields::kName, "", 0)))));
    }
    for (auto _ : state) {
        for (int i = 0; i < kAnimalIndexCount; ++i) {
            std::vector<int> order(keys.size());
            for (size_t n = 0; n < order.size(); ++n)
                order[n] = int(n);
            std::sort(order.begin(), order.end(),
                      [&](int a, int b) { return FoldedBefore(keys[size_t(a)], keys[size_t(b)]); });
            benchmark::DoNotOptimize(order.data());
        }
    }
    state.counters["animals"] = double(keys.size());
}
BENCHMARK(BM_StdSortOfTheSameKeys)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithMemory(argc, argv);
}
