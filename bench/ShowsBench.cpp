// 100,000 generated show records (1,000 shows of 10 classes of 10 entries; in every other show one
// record in twenty with another location, and one in twenty with another judge): the Show Records
// Wizard's distinct shows (CollectShows) and the consistency check ("Inconsistencies in show
// records"), each against a plain walk of the same records reading the same fields through the same
// field reader (goal: within 2x of it).

#include "BenchMain.h"
#include "records/shows/ClassInfo.h"
#include "records/shows/ShowFields.h"
#include "records/shows/ShowHook.h"
#include "records/shows/ShowIndexes.h"
#include "records/shows/ShowInfo.h"
#include "records/shows/ShowRecordsEditing.h"
#include "records/shows/ShowSchema.h"
#include "store/records/Record.h"
#include "store/registers/RecordFieldReader.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kShowCount = 1000;
constexpr int kClassesPerShow = 10;
constexpr int kEntriesPerClass = 10;
constexpr int kShowRecordCount = kShowCount * kClassesPerShow * kEntriesPerClass;

// The show register with every record placed and its standard indexes built.
struct CShowWorkload
{
    CShowWorkload()
    {
        shows.Attach(table, ShowSchema());
        for (int r = 0; r < kShowRecordCount; ++r) {
            const int show = r / (kClassesPerShow * kEntriesPerClass);
            CShowInfo info;
            info.name.Format("Show %d", show % 97);
            info.date = CPartialDate(1990 + show / 97, 1 + show % 12, 1 + show % 28);
            info.location = show % 2 == 0 && r % 20 == 7 ? "Barn" : "Town Hall";
            CClassInfo classInfo;
            classInfo.name.Format("Class %d", (r / kEntriesPerClass) % kClassesPerShow);
            classInfo.judge = r % 20 == 13 ? 2 : 1;
            CRecord* record = shows.CreateRecordObject();
            info.StoreToRecord(*record);
            classInfo.StoreToRecord(*record);
            shows.m_allocated.Add(r);
            shows.PlaceRecord(CRegister::kAddRecord, r, record);
        }
        CreateShowIndexes(shows);
    }
    CRegisterTable table;
    CRegister shows;
};

CShowWorkload& Workload()
{
    static CShowWorkload workload;
    return workload;
}

struct CNoProgress : CCheckProgress
{
    void Advance(int) override {}
};

// The baseline: every record's show name and date read once, as the distinct shows read them.
void BM_PlainWalkShowFields(benchmark::State& state)
{
    CRegister& shows = Workload().shows;
    for (auto _ : state) {
        int named = 0;
        for (int r = shows.m_allocated.NextMember(0); r != CRecordSet::kNoRecord;
             r = shows.m_allocated.NextMember(r + 1)) {
            const CRecordFieldReader record(shows, r);
            named += record.PeekFieldValue(show_fields::kShowName, 0) != nullptr;
            named += record.PeekFieldValue(show_fields::kShowDate, 0) != nullptr;
        }
        benchmark::DoNotOptimize(named);
    }
}
BENCHMARK(BM_PlainWalkShowFields)->Unit(benchmark::kMillisecond);

void BM_CollectShows(benchmark::State& state)
{
    CRegister& shows = Workload().shows;
    for (auto _ : state) {
        const std::vector<CShowInfo> found = CollectShows(shows);
        if (found.size() != size_t(kShowCount)) state.SkipWithError("shows missing");
    }
}
BENCHMARK(BM_CollectShows)->Unit(benchmark::kMillisecond);

// The baseline of the check: every record's show and class fields read once.
void BM_PlainWalkShowAndClassFields(benchmark::State& state)
{
    CRegister& shows = Workload().shows;
    for (auto _ : state) {
        for (int r = shows.m_allocated.NextMember(0); r != CRecordSet::kNoRecord;
             r = shows.m_allocated.NextMember(r + 1)) {
            CShowInfo show;
            CClassInfo classInfo;
            benchmark::DoNotOptimize(show.LoadFromRecord(shows, r));
            benchmark::DoNotOptimize(classInfo.LoadFromRecord(shows, r));
        }
    }
}
BENCHMARK(BM_PlainWalkShowAndClassFields)->Unit(benchmark::kMillisecond);

void BM_ShowConsistencyCheck(benchmark::State& state)
{
    CRegister& shows = Workload().shows;
    auto& hook = *static_cast<CShowHook*>(shows.GetHook());
    for (auto _ : state) {
        CNoProgress progress;
        CStringArray log;
        hook.RunCheck(progress, CShowHook::kShowInconsistencyCheck, log);
        if (log.GetSize() == 0) state.SkipWithError("no line");
    }
}
BENCHMARK(BM_ShowConsistencyCheck)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithMemory(argc, argv);
}
