// The diary with 100,000 appointments, most of them still to come and a few due: one run of the
// idle-time scan against a run over a register of 100 appointments (goal: within 2x, the cost must not
// grow with the appointments that lie in the future), and creating the 14 standard indexes against
// std::sort of the same date and time keys once for each index (goal: within 2x).

#include "BenchMain.h"
#include "records/animals/AnimalSchema.h"
#include "records/contacts/ContactSchema.h"
#include "records/diary/AppointmentIndexes.h"
#include "records/diary/AppointmentScan.h"
#include "records/diary/DiaryFields.h"
#include "records/diary/DiarySchema.h"
#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TableTransaction.h"
#include "values/Calendar.h"
#include "values/TimeOfDayValue.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <utility>
#include <vector>

using namespace diary_fields;

namespace {

constexpr int kDueOfEachKind = 40;
constexpr int kStandardIndexCount = 14;
const CPartialDate kToday(2026, 1, 1);
constexpr int kNoon = 12 * 60;

BOOL DeclineReminder(CRegister&, int, CDateTime&)
{
    return FALSE;
}

// A diary of `count` appointments: kDueOfEachKind reminders, appointments and deletions due this
// morning, the rest spread over the next four years. Made at midnight, so that nothing has taken place
// yet; the clock is then set to noon.
class CDiaryWorkload
{
public:
    explicit CDiaryWorkload(int count, bool withIndexes)
    {
        // The registers its links reach stand before it, as in every database.
        m_contacts.Attach(m_table, ContactSchema());
        m_animals.Attach(m_table, AnimalSchema());
        m_register.Attach(m_table, AppointmentSchema());
        SetTodayForTests(kToday.m_nYear, kToday.m_nMonth, kToday.m_nDay);
        SetTimeOfDayForTests(0);
        std::mt19937 random(7);
        BeginTableTransaction(m_table, 0);
        for (int n = 0; n < count; ++n) {
            CRecord* record = m_register.CreateRecord(nullptr, nullptr, 0, nullptr);
            CPartialDate date = kToday;
            int time = 0;
            if (n < kDueOfEachKind) {
                // Due reminders of appointments still to come.
                date.AddDays(30);
                record->SetFieldDate(kReminderDate, kToday);
                record->SetFieldTime(kReminderTime, 60 + n);
            } else if (n < 2 * kDueOfEachKind) {
                time = 60 + n; // this morning: due, not yet taken place
            } else if (n < 3 * kDueOfEachKind) {
                date = CPartialDate(2025, 12, 1);
                record->SetFieldDate(kAutoDeleteDate, kToday);
                record->SetFieldTime(kAutoDeleteTime, 60 + n);
            } else {
                date.AddDays(1 + int(random() % 1460));
                time = int(random() % 1440);
            }
            record->SetFieldDate(kDate, date);
            record->SetFieldTime(kTime, time);
            record->SetFieldText(kDescription, "Vaccination");
            m_register.CommitNewRecord(record);
        }
        EndTableTransaction(m_table, TRUE, 0, FALSE);
        // Built over the records at once, as a database being opened builds them.
        if (withIndexes) CreateAppointmentIndexes(m_register);
        SetTimeOfDayForTests(kNoon);
    }
    ~CDiaryWorkload()
    {
        SetTodayForTests(0, 0, 0);
        SetTimeOfDayForTests(NO_TIME);
    }
    CRegister& Register() { return m_register; }

private:
    CRegisterTable m_table;
    CRegister m_contacts, m_animals, m_register;
};

// Each run handles one item of each kind, so the runs stay within the items due.
void RunScans(benchmark::State& state, int count)
{
    SetAppointmentReminderPrompt(DeclineReminder);
    CDiaryWorkload diary(count, true);
    const int appointments = diary.Register().GetRecordCount();
    CRegisterIndex* reminders = diary.Register().FindIndex("s-ap-all-byremindertime");
    const int before = reminders->GetCount();
    for (auto _ : state)
        RunAppointmentScan(diary.Register());
    state.counters["appointments"] = double(appointments);
    // One reminder a run: a run that did nothing would not be measuring the scan.
    if (reminders->GetCount() != before - int(state.iterations()))
        state.SkipWithError("the scan handled nothing");
    SetAppointmentReminderPrompt(nullptr);
}

void BM_ScanOf100000Appointments(benchmark::State& state)
{
    RunScans(state, 100000);
}
BENCHMARK(BM_ScanOf100000Appointments)->Unit(benchmark::kMicrosecond)->Iterations(kDueOfEachKind - 1);

void BM_ScanOf100Appointments(benchmark::State& state)
{
    RunScans(state, 100);
}
BENCHMARK(BM_ScanOf100Appointments)->Unit(benchmark::kMicrosecond)->Iterations(kDueOfEachKind - 1);

void BM_CreateAppointmentIndexes(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        // A register of its own each time: the default index, whose name is empty, cannot be removed.
        auto diary = std::make_unique<CDiaryWorkload>(100000, false);
        CRegister& appointments = diary->Register();
        for (int r = 0; appointments.HasRecord(r); ++r)
            appointments.GetRecord(r);
        state.ResumeTiming();
        CreateAppointmentIndexes(appointments);
        state.PauseTiming();
        if (appointments.GetIndexCount() != kStandardIndexCount) state.SkipWithError("indexes missing");
        diary.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreateAppointmentIndexes)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_StdSortOfTheSameKeys(benchmark::State& state)
{
    std::vector<std::pair<int, int>> keys;
    {
        CDiaryWorkload diary(100000, false);
        CRegister& appointments = diary.Register();
        for (int r = 0; appointments.HasRecord(r); ++r) {
            CRecord* record = appointments.GetRecord(r);
            CPartialDate date;
            record->GetFieldTripleOrDefault(date, kDate, CPartialDate(), 0);
            keys.emplace_back(DayNumber(date.m_nYear, date.m_nMonth, date.m_nDay),
                              record->GetFieldInt(kTime, -1, 0));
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
