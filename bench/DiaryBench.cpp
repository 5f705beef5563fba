// The diary over the generator's herd as the program saved it (100,000 animals and an appointment for
// every twenty, or PELLIDOR_BENCH_ANIMALS):
// - BM_ScanOfTheHerd: one run of the idle-time scan, the clock set so that kDueOfEachKind appointments
//   have come and as many reminders and deletions, given before the herd was saved, are due, the rest
//   of the appointments to come, against
//   BM_ScanOfASmallHerd, the same over the herd of 2,000 animals (100 appointments) (goal: within 2x, the
//   cost must not grow with the appointments that lie in the future);
// - BM_CreateAppointmentIndexes: creating the 14 standard indexes of the herd saved without them, against
//   BM_StdSortOfTheSameKeys, std::sort of the same date and time keys once for each index (goal: within
//   2x).

#include "BenchMain.h"
#include "bench/GeneratedDatabase.h"
#include "records/diary/AppointmentIndexes.h"
#include "records/diary/AppointmentMoments.h"
#include "records/diary/AppointmentScan.h"
#include "records/diary/AppointmentUpdates.h"
#include "records/diary/DiaryFields.h"
#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "tools/dbgen/HerdDatabase.h"
#include "tools/dbgen/HerdGenerator.h"
#include "values/Calendar.h"
#include "values/TimeOfDayValue.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using namespace diary_fields;

namespace {

constexpr int kDueOfEachKind = 30;
constexpr int kStandardIndexCount = 14;
constexpr int kSmallHerdAnimals = 2000;
// Reminders and deletions fall due in the small hours, before any appointment of the herd.
constexpr int kEarlyMinutes = 60;

BOOL DeclineReminder(CRegister&, int, CDateTime&)
{
    return FALSE;
}

// The order of appointments by their moments.
std::tuple<int, int, int, int> MomentKey(const CDateTime& moment)
{
    return {moment.m_date.m_nYear, moment.m_date.m_nMonth, moment.m_date.m_nDay, moment.m_time.m_nMinutes};
}

// The herd of `animals`, its appointments made due as the scan finds them (PrepareDiary), saved through
// the program's save road and opened again, the clock left where PrepareDiary set it.
class CDiaryHerd
{
public:
    explicit CDiaryHerd(int animals)
    {
        m_folder = std::filesystem::temp_directory_path() /
                   ("pellidor-diary-bench-" + std::to_string(::getpid()) + "-" + std::to_string(animals));
        std::filesystem::create_directories(m_folder);
        const CString path = CString::FromUtf8((m_folder / "herd.cav").string());
        {
            CHerdDatabase generated;
            GenerateHerd(generated, {animals, CDatabaseWorkload::kSeed});
            generated.CreateStandardIndexes();
            PrepareDiary(generated.GetRegister(kHerdAppointments));
            generated.Save(path);
        }
        m_database.Open(path);
    }
    ~CDiaryHerd()
    {
        SetTodayForTests(0, 0, 0);
        SetTimeOfDayForTests(NO_TIME);
        std::filesystem::remove_all(m_folder);
    }
    CDiaryHerd(const CDiaryHerd&) = delete;
    CDiaryHerd& operator=(const CDiaryHerd&) = delete;

    CRegister& Appointments() { return m_database.GetRegister(kHerdAppointments); }

private:
    using CMomentOrder = std::vector<std::pair<std::tuple<int, int, int, int>, int>>;

    // The appointments in the order of their moments.
    static CMomentOrder InMomentOrder(CRegister& reg)
    {
        CMomentOrder order;
        for (int r = 0; reg.HasRecord(r); ++r) {
            CRecordPtr record(&reg, r);
            order.emplace_back(MomentKey(ReadMoment(*record.Get(), kDate, kTime)), r);
        }
        std::sort(order.begin(), order.end());
        return order;
    }

    // Each change in a document update of its own, as the diary's commands make them.
    template <class Change> static void Update(CRegister& reg, int r, Change change)
    {
        CAppointmentUpdate update(reg, r);
        change(*update.Get());
        update.Commit();
    }

    // The generator writes no TakenPlace, which every appointment the program stores has: each is
    // stored again with the clock before all of them, so that all are still to come, the latest
    // kDueOfEachKind given a reminder. Then the clock goes to just before the appointment after the
    // first 2 x kDueOfEachKind: the earliest are given a deletion, which stores them as taken place, and
    // the next have come without being marked.
    static void PrepareDiary(CRegister& reg)
    {
        const CMomentOrder order = InMomentOrder(reg);
        const auto& [year, month, day, minutes] = order[2 * kDueOfEachKind].first;
        const CPartialDate today(year, month, day);
        SetTodayForTests(1900, 1, 1);
        SetTimeOfDayForTests(0);
        for (size_t n = 0; n < order.size(); ++n) {
            const int reminder = int(n + kDueOfEachKind) - int(order.size());
            Update(reg, order[n].second, [&](CRecord& copy) {
                copy.SetFieldFlag(kTakenPlace, FALSE);
                if (reminder < 0) return;
                copy.SetFieldDate(kReminderDate, today);
                copy.SetFieldTime(kReminderTime, kEarlyMinutes + reminder);
            });
        }
        SetTodayForTests(year, month, day);
        SetTimeOfDayForTests(std::max(minutes - 1, kEarlyMinutes + kDueOfEachKind));
        for (int n = 0; n < kDueOfEachKind; ++n) {
            Update(reg, order[size_t(n)].second, [&](CRecord& copy) {
                copy.SetFieldDate(kAutoDeleteDate, today);
                copy.SetFieldTime(kAutoDeleteTime, kEarlyMinutes + n);
            });
        }
    }

    std::filesystem::path m_folder;
    CHerdDatabase m_database;
};

// Each run handles one item of each kind, so the runs (the first untimed) stay within the items due.
void RunScans(benchmark::State& state, int animals)
{
    SetAppointmentReminderPrompt(DeclineReminder);
    CDiaryHerd herd(animals);
    CRegister& diary = herd.Appointments();
    CRegisterIndex* reminders = diary.FindIndex("s-ap-all-byremindertime");
    CRegisterIndex* deletions = diary.FindIndex("s-ap-all-byautodeletetime");
    CRegisterIndex* toCome = diary.FindIndex("s-ap-all-byappttime");
    // The database's first change bracket after opening builds what its hooks keep (the show names),
    // whatever the change: one run before the timed ones takes it, so that they time the scan.
    RunAppointmentScan(diary);
    const int before = reminders->GetCount();
    const int comingBefore = toCome->GetCount();
    const int appointments = diary.GetRecordCount();
    for (auto _ : state)
        RunAppointmentScan(diary);
    state.counters["appointments"] = double(appointments);
    // One reminder, one appointment taken place and one deletion a run: a run that did less would not be
    // measuring the scan.
    const int runs = int(state.iterations());
    if (reminders->GetCount() != before - runs || toCome->GetCount() != comingBefore - runs ||
        diary.GetRecordCount() != appointments - runs || deletions->GetCount() != kDueOfEachKind - 1 - runs)
        state.SkipWithError("the scan did not handle one item of each kind a run");
    SetAppointmentReminderPrompt(nullptr);
}

void BM_ScanOfTheHerd(benchmark::State& state)
{
    RunScans(state, BenchAnimals());
}
BENCHMARK(BM_ScanOfTheHerd)->Unit(benchmark::kMicrosecond)->Iterations(kDueOfEachKind - 2);

void BM_ScanOfASmallHerd(benchmark::State& state)
{
    RunScans(state, kSmallHerdAnimals);
}
BENCHMARK(BM_ScanOfASmallHerd)->Unit(benchmark::kMicrosecond)->Iterations(kDueOfEachKind - 2);

void BM_CreateAppointmentIndexes(benchmark::State& state)
{
    int appointments = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A database of its own each time: the default index, whose name is empty, cannot be removed.
        auto herd = std::make_unique<CHerdDatabase>();
        herd->Open(GetBareDatabaseWorkload().Path());
        CRegister& diary = herd->GetRegister(kHerdAppointments);
        appointments = diary.GetRecordCount();
        state.ResumeTiming();
        CreateAppointmentIndexes(diary);
        state.PauseTiming();
        if (diary.GetIndexCount() != kStandardIndexCount) state.SkipWithError("indexes missing");
        herd.reset();
        state.ResumeTiming();
    }
    state.counters["appointments"] = double(appointments);
}
BENCHMARK(BM_CreateAppointmentIndexes)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_StdSortOfTheSameKeys(benchmark::State& state)
{
    std::vector<std::tuple<int, int, int, int>> keys;
    {
        CHerdDatabase herd;
        herd.Open(GetBareDatabaseWorkload().Path());
        CRegister& diary = herd.GetRegister(kHerdAppointments);
        for (int r = 0; diary.HasRecord(r); ++r) {
            CRecordPtr record(&diary, r);
            keys.push_back(MomentKey(ReadMoment(*record.Get(), kDate, kTime)));
        }
    }
    for (auto _ : state) {
        for (int i = 0; i < kStandardIndexCount; ++i) {
            std::vector<int> order(keys.size());
            for (size_t n = 0; n < order.size(); ++n)
                order[n] = int(n);
            std::sort(order.begin(), order.end(),
                      [&](int a, int b) { return keys[size_t(a)] < keys[size_t(b)]; });
            benchmark::DoNotOptimize(order.data());
        }
    }
    state.counters["appointments"] = double(keys.size());
}
BENCHMARK(BM_StdSortOfTheSameKeys)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithMemory(argc, argv);
}
