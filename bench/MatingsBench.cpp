// The matings of the generated database (100,000 animals, about 10,000 matings): creating the 9 mating
// and 8 trial-mating standard indexes (the trial matings the same pairs as the matings), against
// std::sort of the same keys, the father's and mother's names folded once and the start date, once for
// each of the 17 indexes (goal: within 2x); and one full screen (1920 by 1080) of the mating list "By
// father" with its due-date column, computed for every row shown, in the middle of the list (goal:
// under 16 ms a screen).

#include "bench/GeneratedDatabase.h"
#include "bench/NameKeys.h"
#include "platform/gui/WndClassRegistry.h"
#include "records/matings/MatingFields.h"
#include "records/matings/MatingIndexes.h"
#include "records/matings/MatingSchema.h"
#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/schema/RecordSchema.h"
#include "ui/lists/gui/RecordListWnd.h"

#include <QApplication>
#include <QImage>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>
#include <tuple>
#include <vector>

namespace {

constexpr int kMatingIndexCount = 9;
constexpr int kTrialMatingIndexCount = 8;
constexpr int kMatingScreenWidth = 1920;
constexpr int kMatingScreenHeight = 1080;
constexpr UINT kMatingListId = 502;

// The generated database opened, its matings unpacked, and a trial-mating register holding the same
// pairs, every record placed and no index made.
struct CMatingWorkload
{
    CMatingWorkload()
    {
        database.Open(GetDatabaseWorkload().Path());
        trials.Attach(database.GetDocument().GetRegisterTable(), TrialMatingSchema());
        CRegister& matings = database.GetRegister(kHerdMatings);
        for (int r = 0; matings.HasRecord(r); ++r) {
            CRecord* mating = matings.GetRecord(r);
            CRecord* trial = trials.CreateRecordObject();
            trial->SetFieldLink(trial_mating_fields::kFather,
                                mating->GetFieldInt(mating_fields::kFather, CRecordSchema::kNoRecord, 0));
            trial->SetFieldLink(trial_mating_fields::kMother,
                                mating->GetFieldInt(mating_fields::kMother, CRecordSchema::kNoRecord, 0));
            trials.m_allocated.Add(r);
            trials.PlaceRecord(CRegister::kAddRecord, r, trial);
        }
    }
    CHerdDatabase database;
    CRegister trials;
};

void BM_CreateMatingIndexes(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto workload = std::make_unique<CMatingWorkload>();
        CRegister& matings = workload->database.GetRegister(kHerdMatings);
        const int before = matings.GetIndexCount() + workload->trials.GetIndexCount();
        state.ResumeTiming();
        CreateMatingIndexes(matings);
        CreateTrialMatingIndexes(workload->trials);
        state.PauseTiming();
        if (matings.GetIndexCount() + workload->trials.GetIndexCount() - before !=
            kMatingIndexCount + kTrialMatingIndexCount)
            state.SkipWithError("indexes missing");
        workload.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreateMatingIndexes)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_StdSortOfTheSameKeys(benchmark::State& state)
{
    using CMatingKey = std::tuple<std::string, std::string, int>;
    std::vector<CMatingKey> keys;
    {
        CHerdDatabase database;
        database.Open(GetDatabaseWorkload().Path());
        CRegister& animals = database.GetRegister(kHerdAnimals);
        CRegister& matings = database.GetRegister(kHerdMatings);
        auto name = [&](CRecord& mating, int fieldId) {
            const int r = mating.GetFieldInt(fieldId, CRecordSchema::kNoRecord, 0);
            if (r == CRecordSchema::kNoRecord) return std::string();
            return FoldedKey(
                std::string(LPCTSTR(animals.GetRecord(r)->GetFieldTextOrDefault(kHerdAnimalName, "", 0))));
        };
        for (int r = 0; matings.HasRecord(r); ++r) {
            CRecord* mating = matings.GetRecord(r);
            CPartialDate start;
            mating->GetFieldTripleOrDefault(start, mating_fields::kStartDate, CPartialDate(), 0);
            keys.emplace_back(name(*mating, mating_fields::kFather), name(*mating, mating_fields::kMother),
                              start.m_nYear * 10000 + start.m_nMonth * 100 + start.m_nDay);
        }
    }
    for (auto _ : state) {
        for (int i = 0; i < kMatingIndexCount + kTrialMatingIndexCount; ++i) {
            std::vector<int> order(keys.size());
            for (size_t n = 0; n < order.size(); ++n)
                order[n] = int(n);
            std::sort(order.begin(), order.end(), [&](int a, int b) {
                const CMatingKey& x = keys[size_t(a)];
                const CMatingKey& y = keys[size_t(b)];
                if (std::get<0>(x) != std::get<0>(y)) return FoldedBefore(std::get<0>(x), std::get<0>(y));
                if (std::get<1>(x) != std::get<1>(y)) return FoldedBefore(std::get<1>(x), std::get<1>(y));
                return std::get<2>(x) > std::get<2>(y);
            });
            benchmark::DoNotOptimize(order.data());
        }
    }
    state.counters["matings"] = double(keys.size());
}
BENCHMARK(BM_StdSortOfTheSameKeys)->Unit(benchmark::kMillisecond);

// The mating list "By father" of the workload's matings, in a window of one screen.
struct CMatingList
{
    CMatingWorkload workload;
    CRecordIndex* index = nullptr;
    CWnd host;
    CRecordListWnd list;
    QImage image{kMatingScreenWidth, kMatingScreenHeight, QImage::Format_RGB32};

    CMatingList()
    {
        CRegister& matings = workload.database.GetRegister(kHerdMatings);
        CreateMatingIndexes(matings);
        index = static_cast<CRecordIndex*>(matings.FindIndex(""));
        host.CreateEx(0, AfxRegisterWndClass(0), "Bench", WS_POPUP, 0, 0, kMatingScreenWidth,
                      kMatingScreenHeight, nullptr, nullptr);
        list.Register(kMatingListId);
        list.Create("LISTWND", "", WS_VISIBLE, CRect(0, 0, kMatingScreenWidth, kMatingScreenHeight), &host,
                    kMatingListId);
        list.SetIndex(index, CRecordListWnd::kNoRecord, nullptr);
        list.Relayout();
        list.SetCurSel(index->GetCount() / 2);
        list.EnsureVisible(FALSE);
    }
};

void BM_MatingListScreen(benchmark::State& state)
{
    static CMatingList* bench = new CMatingList;
    for (auto _ : state)
        bench->list.GetQWidget()->render(&bench->image);
    state.counters["matings"] = bench->index->GetCount();
}
BENCHMARK(BM_MatingListScreen)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
