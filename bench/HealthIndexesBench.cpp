// The vet visits and vaccination records of the generated database (100,000 animals, or
// PELLIDOR_BENCH_ANIMALS, with as many visits and as many vaccination records, 2,000 breeders and owners
// and 100 vets): creating the 7 + 7 default indexes against std::sort of the same keys (the animal's name
// and the vet's name parts folded once, the dates as numbers) once for each index that lists records
// (goal: within 2x); and one full screen (1920 by 1080) of the vaccination list "By date" with its eight
// type columns, at the top, the middle and the end (goal: under 16 ms a screen). Each cold, straight
// after the file is opened (no record unpacked: every key and cell is decoded from its stored record),
// and warm (the records of the five registers involved unpacked beforehand, or the screen drawn before).

#include "BenchMain.h"
#include "bench/GeneratedDatabase.h"
#include "bench/NameKeys.h"
#include "platform/gui/WndClassRegistry.h"
#include "records/health/HealthIndexes.h"
#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterLinks.h"
#include "store/schema/LinkedRecords.h"
#include "ui/lists/gui/RecordListWnd.h"
#include "values/PartialDate.h"

#include <QApplication>
#include <QImage>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr int kVetIndexCount = 7;
constexpr int kVaccinationIndexCount = 7;
// "subset" lists no record until a search fills it, so it sorts nothing.
constexpr int kSortedIndexesPerType = 6;
constexpr int kHealthScreenWidth = 1920;
constexpr int kHealthScreenHeight = 1080;
constexpr UINT kVaccinationListId = 503;

enum EHealthWarmth
{
    kCold,
    kWarm
};

// The generated database opened from its file, its links readable by the indexes' keys and columns.
struct CHealthDatabase
{
    CHealthDatabase() : links(database.GetDocument().GetRegisterTable())
    {
        database.Open(GetBareDatabaseWorkload().Path());
        SetLinkedRecords(&links);
    }
    ~CHealthDatabase() { SetLinkedRecords(nullptr); }

    // Unpacks every record the health indexes read: the visits, the vaccinations, their animals and vets.
    void Warm()
    {
        for (EHerdType type : {kHerdContacts, kHerdAnimals, kHerdVaccinations, kHerdVets}) {
            CRegister& reg = database.GetRegister(type);
            for (int r = 0; reg.HasRecord(r); ++r)
                reg.GetRecord(r);
        }
    }

    CHerdDatabase database;
    CRegisterLinks links;
};

void BM_CreateHealthIndexes(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto health = std::make_unique<CHealthDatabase>();
        if (state.range(0) == kWarm) health->Warm();
        CRegister& vets = health->database.GetRegister(kHerdVets);
        CRegister& vaccinations = health->database.GetRegister(kHerdVaccinations);
        const int before = vets.GetIndexCount() + vaccinations.GetIndexCount();
        state.ResumeTiming();
        CreateVetIndexes(vets);
        CreateVaccinationIndexes(vaccinations);
        state.PauseTiming();
        if (vets.GetIndexCount() + vaccinations.GetIndexCount() - before !=
            kVetIndexCount + kVaccinationIndexCount)
            state.SkipWithError("indexes missing");
        health.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreateHealthIndexes)->Arg(kCold)->Arg(kWarm)->Unit(benchmark::kMillisecond)->Iterations(3);

// One record's keys: the date as a number, the animal's folded name, the vet's folded surname and
// forenames.
using CHealthKey = std::tuple<int, std::string, std::string, std::string>;

std::vector<CHealthKey> HealthKeys(CHerdDatabase& database, EHerdType type, int animalField, int vetField,
                                   int dateField)
{
    CRegister& reg = database.GetRegister(type);
    std::vector<CHealthKey> keys;
    for (int r = 0; reg.HasRecord(r); ++r) {
        CRecord* record = reg.GetRecord(r);
        CPartialDate date;
        record->GetFieldTripleOrDefault(date, dateField, CPartialDate(), 0);
        auto linked = [&](EHerdType other, int linkField, int fieldId) {
            CRecord* target = database.GetRegister(other).GetRecord(record->GetFieldInt(linkField, 0, 0));
            return FoldedKey(std::string(LPCTSTR(target->GetFieldTextOrDefault(fieldId, "", 0))));
        };
        keys.emplace_back(date.m_nYear * 10000 + date.m_nMonth * 100 + date.m_nDay,
                          linked(kHerdAnimals, animalField, kHerdAnimalName),
                          linked(kHerdContacts, vetField, kHerdContactSurname),
                          linked(kHerdContacts, vetField, kHerdContactForename));
    }
    return keys;
}

// Each listing index's order: by animal, then newest first (three of them); newest first, then by
// animal; by vet, animal and newest first; and the two stamp lists, here by date as well.
void SortLikeTheIndexes(const std::vector<CHealthKey>& keys)
{
    auto byAnimal = [&](int a, int b) {
        const CHealthKey& x = keys[size_t(a)];
        const CHealthKey& y = keys[size_t(b)];
        if (std::get<1>(x) != std::get<1>(y)) return FoldedBefore(std::get<1>(x), std::get<1>(y));
        return std::get<0>(x) > std::get<0>(y);
    };
    auto byDate = [&](int a, int b) {
        const CHealthKey& x = keys[size_t(a)];
        const CHealthKey& y = keys[size_t(b)];
        if (std::get<0>(x) != std::get<0>(y)) return std::get<0>(x) > std::get<0>(y);
        return FoldedBefore(std::get<1>(x), std::get<1>(y));
    };
    auto byVet = [&](int a, int b) {
        const CHealthKey& x = keys[size_t(a)];
        const CHealthKey& y = keys[size_t(b)];
        if (std::get<2>(x) != std::get<2>(y)) return FoldedBefore(std::get<2>(x), std::get<2>(y));
        if (std::get<3>(x) != std::get<3>(y)) return FoldedBefore(std::get<3>(x), std::get<3>(y));
        return byAnimal(a, b);
    };
    for (int i = 0; i < kSortedIndexesPerType; ++i) {
        std::vector<int> order(keys.size());
        for (size_t n = 0; n < order.size(); ++n)
            order[n] = int(n);
        if (i < 2)
            std::sort(order.begin(), order.end(), byAnimal);
        else if (i == 2)
            std::sort(order.begin(), order.end(), byVet);
        else
            std::sort(order.begin(), order.end(), byDate);
        benchmark::DoNotOptimize(order.data());
    }
}

void BM_StdSortOfTheSameKeys(benchmark::State& state)
{
    std::vector<CHealthKey> visits, jabs;
    {
        CHealthDatabase health;
        visits = HealthKeys(health.database, kHerdVets, kHerdVisitAnimal, kHerdVisitVet, kHerdVisitDate);
        jabs = HealthKeys(health.database, kHerdVaccinations, kHerdJabAnimal, kHerdJabVet, kHerdJabDate);
    }
    for (auto _ : state) {
        SortLikeTheIndexes(visits);
        SortLikeTheIndexes(jabs);
    }
    state.counters["records"] = double(visits.size() + jabs.size());
}
BENCHMARK(BM_StdSortOfTheSameKeys)->Unit(benchmark::kMillisecond);

// The vaccination list "By date" of the generated database, in a window of one screen.
struct CVaccinationList
{
    CHealthDatabase health;
    CRecordIndex* index = nullptr;
    CWnd host;
    CRecordListWnd list;
    QImage image{kHealthScreenWidth, kHealthScreenHeight, QImage::Format_RGB32};

    CVaccinationList()
    {
        CRegister& vaccinations = health.database.GetRegister(kHerdVaccinations);
        CreateVaccinationIndexes(vaccinations);
        index = static_cast<CRecordIndex*>(vaccinations.FindIndex("bydate"));
        host.CreateEx(0, AfxRegisterWndClass(0), "Bench", WS_POPUP, 0, 0, kHealthScreenWidth,
                      kHealthScreenHeight, nullptr, nullptr);
        list.Register(kVaccinationListId);
        list.Create("LISTWND", "", WS_VISIBLE, CRect(0, 0, kHealthScreenWidth, kHealthScreenHeight), &host,
                    kVaccinationListId);
        list.SetIndex(index, CRecordListWnd::kNoRecord, nullptr);
        list.Relayout();
    }
    void GoTo(int where)
    {
        const int rows = index->GetCount();
        const int starts[] = {0, rows / 2, std::max(0, rows - 1)};
        list.SetCurSel(starts[where]);
        list.EnsureVisible(FALSE);
    }
    void Paint() { list.GetQWidget()->render(&image); }
    // Drops every unpacked record, as after opening the file: trimmed to an empty cache.
    void Cool()
    {
        for (EHerdType type : {kHerdContacts, kHerdAnimals, kHerdVaccinations, kHerdVets}) {
            CRegister& reg = health.database.GetRegister(type);
            const int limit = reg.GetCacheLimit();
            reg.SetCacheLimit(0);
            reg.ReleaseLoadedClusters(TRUE);
            reg.SetCacheLimit(limit);
        }
    }
};

CVaccinationList& VaccinationList()
{
    static CVaccinationList* bench = new CVaccinationList;
    return *bench;
}

// Args: where (0 top, 1 middle, 2 end), then cold or warm.
void BM_VaccinationListScreen(benchmark::State& state)
{
    CVaccinationList& bench = VaccinationList();
    if (!bench.index) {
        state.SkipWithError("no list by date");
        return;
    }
    bench.GoTo(int(state.range(0)));
    const bool cold = state.range(1) == kCold;
    if (!cold) bench.Paint();
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            bench.Cool();
            state.ResumeTiming();
        }
        bench.Paint();
    }
    state.counters["vaccinations"] = bench.index->GetCount();
}
BENCHMARK(BM_VaccinationListScreen)->ArgsProduct({{0, 1, 2}, {kCold, kWarm}})->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return RunBenchmarksWithMemory(argc, argv);
}
