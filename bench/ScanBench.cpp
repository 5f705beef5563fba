// Scans over every animal of a generated database (100,000 animals, or PELLIDOR_BENCH_ANIMALS), each
// timed with the plain pass it cannot do without beside it:
// - BM_FindAnywhere: a find on part of the name, which no index can narrow, through the index by name,
//   against BM_DecodeNamesInIndexOrder, decoding every name from its stored record in the same order
//   (goal: within 3 times);
// - BM_IdleCheck: the whole idle check of every animal index, step by step as idle time runs it, against
//   BM_DecodeSortFieldsInIndexOrder, decoding every index's sort fields in its order, a link key's from
//   the linked record (goal: within 2
//   times; and no step over 16 ms, reported as max_step_ms by the wall clock and as max_step_cpu_ms by
//   the thread's CPU time, which leaves out other processes taking the core);
// - BM_DeleteAnimals/N: deleting N random animals (1,000 and 10,000) as Delete Records does (links to
//   them emptied, the records that require them deleted with them), against BM_PassOverIndexes, copying
//   out the entries of every index of every register of the database once (goal: 10,000 of 1,000,000
//   within 3 times).
// The herd is opened as the program opens it, its links readable (LinkedHerd.h): the indexes by parent,
// breeder and owner order by the linked records' fields.

#include "BenchMain.h"
#include "bench/LinkedHerd.h"
#include "persist/WaitCursorHolder.h"
#include "store/indexes/RecordIndex.h"
#include "store/indexes/ScopeDeletion.h"
#include "store/records/Record.h"
#include "store/records/RecordSet.h"
#include "store/schema/ReferenceField.h"
#include "store/schema/TextField.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <random>
#include <vector>

namespace {

std::vector<CRecordIndex*> IndexesOf(CRegister& reg)
{
    std::vector<CRecordIndex*> indexes;
    for (int i = 0; i < reg.GetIndexCount(); ++i)
        indexes.push_back(static_cast<CRecordIndex*>(reg.GetIndex(i)));
    return indexes;
}

double ThreadCpuMilliseconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// The database opened once for the scans that change nothing.
struct COpenedHerd
{
    COpenedHerd()
    {
        for (CRecordIndex* index : IndexesOf(animals())) {
            const CFieldItem* key = index->m_sortKeys.GetItem(0);
            if (key && key->m_nFieldId == kHerdAnimalName && index->m_sortKeys.GetSize() == 1 &&
                index->m_conditions.m_conditions.GetSize() == 0)
                byName = index;
        }
    }
    CRegister& animals() { return opened.database.GetRegister(kHerdAnimals); }

    CLinkedHerd opened;
    CRecordIndex* byName = nullptr;
};

COpenedHerd& GetOpenedHerd()
{
    static COpenedHerd herd;
    return herd;
}

void BM_FindAnywhere(benchmark::State& state)
{
    COpenedHerd& herd = GetOpenedHerd();
    if (!herd.byName) {
        state.SkipWithError("no index by name");
        return;
    }
    CIndexConditionList criteria(FALSE);
    auto* condition = new CTextFieldCondition;
    condition->m_nFieldId = kHerdAnimalName;
    condition->m_nMode = CFieldCondition::kSpecific;
    // No generated name holds it: the find reads every record.
    condition->m_strPattern = "qxqz";
    condition->m_nOptions = kTextMatchAnywhere | kTextMatchIgnoreCase;
    criteria.m_conditions.Add(condition);
    for (auto _ : state)
        benchmark::DoNotOptimize(herd.byName->Search(criteria, 0, CRecordIndex::kNoRecord, 0, 0));
    state.counters["records"] = herd.byName->GetCount();
}
BENCHMARK(BM_FindAnywhere)->Unit(benchmark::kMillisecond);

void BM_DecodeNamesInIndexOrder(benchmark::State& state)
{
    COpenedHerd& herd = GetOpenedHerd();
    if (!herd.byName) {
        state.SkipWithError("no index by name");
        return;
    }
    for (auto _ : state) {
        for (int p = 0; p < herd.byName->GetCount(); ++p) {
            std::unique_ptr<CFieldType> name(
                herd.animals().GetStoredFieldValue(herd.byName->GetAt(p), kHerdAnimalName));
            benchmark::DoNotOptimize(name.get());
        }
    }
    state.counters["records"] = herd.byName->GetCount();
}
BENCHMARK(BM_DecodeNamesInIndexOrder)->Unit(benchmark::kMillisecond);

void BM_IdleCheck(benchmark::State& state)
{
    COpenedHerd& herd = GetOpenedHerd();
    // The longest step by the wall clock, which the step bounds itself by, and by the thread's own CPU
    // time, which leaves out the time other processes of a loaded machine took the core.
    double longest = 0, longestCpu = 0;
    int steps = 0;
    for (auto _ : state) {
        for (CRecordIndex* index : IndexesOf(herd.animals())) {
            index->RestartCheck();
            CRecordIndex::ECheckVerdict verdict;
            BOOL more = TRUE;
            while (more) {
                const auto start = std::chrono::steady_clock::now();
                const double startCpu = ThreadCpuMilliseconds();
                more = index->CheckStep(verdict);
                const std::chrono::duration<double, std::milli> step =
                    std::chrono::steady_clock::now() - start;
                longest = std::max(longest, step.count());
                longestCpu = std::max(longestCpu, ThreadCpuMilliseconds() - startCpu);
                ++steps;
            }
            if (verdict != CRecordIndex::kCheckGoesOn) state.SkipWithError("the check found a fault");
        }
    }
    state.counters["max_step_ms"] = longest;
    state.counters["max_step_cpu_ms"] = longestCpu;
    state.counters["steps"] = benchmark::Counter(steps, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_IdleCheck)->Unit(benchmark::kMillisecond);

void BM_DecodeSortFieldsInIndexOrder(benchmark::State& state)
{
    COpenedHerd& herd = GetOpenedHerd();
    CRegister& animals = herd.animals();
    for (auto _ : state) {
        for (CRecordIndex* index : IndexesOf(animals)) {
            for (int p = 0; p < index->GetCount(); ++p) {
                for (INT_PTR k = 0; k < index->m_sortKeys.GetSize(); ++k) {
                    const CFieldItem* key = index->m_sortKeys.GetItem(k);
                    std::unique_ptr<CFieldType> value(
                        animals.GetStoredFieldValue(index->GetAt(p), key->m_nFieldId));
                    benchmark::DoNotOptimize(value.get());
                    const auto* link = DynamicDowncast<CReferenceFieldItem>(key);
                    const auto* target = DynamicDowncast<CReferenceFieldType>(value.get());
                    if (!link || !link->m_pSubKey || !target || target->m_bEmpty) continue;
                    CRegister* linked =
                        herd.opened.links.GetLinkedRegister(*animals.GetSchema(), key->m_nFieldId);
                    if (!linked) continue;
                    std::unique_ptr<CFieldType> sub(
                        linked->GetStoredFieldValue(target->m_nRecord, link->m_pSubKey->m_nFieldId));
                    benchmark::DoNotOptimize(sub.get());
                }
            }
        }
    }
}
BENCHMARK(BM_DecodeSortFieldsInIndexOrder)->Unit(benchmark::kMillisecond);

void BM_DeleteAnimals(benchmark::State& state)
{
    std::mt19937 random(7);
    for (auto _ : state) {
        state.PauseTiming();
        auto database = std::make_unique<CLinkedHerd>();
        CRegister& animals = database->database.GetRegister(kHerdAnimals);
        std::vector<int> numbers;
        CRecordSet chosen;
        while (numbers.size() < size_t(state.range(0))) {
            const int r = int(random() % unsigned(BenchAnimals()));
            if (animals.HasRecord(r) && chosen.Add(r)) numbers.push_back(r);
        }
        state.ResumeTiming();
        // As Delete Records deletes the records of a scope after its one question.
        benchmark::DoNotOptimize(RemoveRecords(animals, numbers, nullptr));
        state.PauseTiming();
        database.reset();
        state.ResumeTiming();
    }
    state.counters["deleted"] = double(state.range(0));
}
BENCHMARK(BM_DeleteAnimals)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PassOverIndexes(benchmark::State& state)
{
    COpenedHerd& herd = GetOpenedHerd();
    std::vector<CRecordIndex*> indexes;
    for (int type = 0; type < kHerdRegisterCount; ++type)
        for (CRecordIndex* index : IndexesOf(herd.opened.database.GetRegister(type)))
            indexes.push_back(index);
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
