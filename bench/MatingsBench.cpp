// The matings of the generated database (100,000 animals, about 10,000 matings): creating the 9 mating
// and 8 trial-mating standard indexes (the trial matings the same pairs as the matings), against
// std::sort of the same keys, the father's and mother's names folded once and the start date, once for
// each of the 17 indexes (goal: within 2x); and one full screen (1920 by 1080) of the mating list "By
// father" with its due-date column, computed for every row shown, in the middle of the list (goal:
// under 16 ms a screen). And a form's 60 "LitterMate<n>" codes of one mating in one litter-mate pass,
// against one build of that litter (goal: within 2x), over 2,000 animals of the program's animal type
// made in memory, a litter of six among them.

#include "BenchMain.h"
#include "bench/GeneratedDatabase.h"
#include "bench/NameKeys.h"
#include "platform/gui/WndClassRegistry.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalRegistration.h"
#include "records/animals/AnimalSchema.h"
#include "records/contacts/ContactSchema.h"
#include "records/matings/LitterMatePass.h"
#include "records/matings/MatingFields.h"
#include "records/matings/MatingRecord.h"
#include "records/matings/MatingRegistration.h"
#include "records/matings/MatingIndexes.h"
#include "records/matings/MatingSchema.h"
#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterLinks.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TableTransaction.h"
#include "store/schema/LinkedRecords.h"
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
        database.Open(GetBareDatabaseWorkload().Path());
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
        database.Open(GetBareDatabaseWorkload().Path());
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

// 2,000 animals of the program's animal type, among them a litter of six of one father and mother,
// and the mating they came of.
struct CLitterWorkload
{
    static constexpr int kAnimals = 2000;
    static constexpr int kLitter = 6;
    static constexpr int kCodes = 60;

    CLitterWorkload() : links(table)
    {
        // A transaction of this many records has its indexes rebuilt at its end, as the program does.
        InstallRecordIndexes();
        contacts.Attach(table, ContactSchema());
        animals.Attach(table, AnimalSchema());
        matings.Attach(table, MatingSchema());
        SetLinkedRecords(&links);
        CreateAnimalDefaultIndexes(animals);
        CreateMatingDefaultIndexes(matings);
        const CPartialDate born(2024, 5, 8);
        BeginTableTransaction(table, 0);
        const int father = Add("Sire", 1, CRecordSchema::kNoRecord, CRecordSchema::kNoRecord, CPartialDate());
        const int mother = Add("Dam", 0, CRecordSchema::kNoRecord, CRecordSchema::kNoRecord, CPartialDate());
        for (int i = 0; i < kAnimals - 2; ++i) {
            CString name;
            name.Format("Pup %05d", i);
            const bool ofTheLitter = i % (kAnimals / kLitter) == 0;
            Add(name, i % 2, ofTheLitter ? father : CRecordSchema::kNoRecord,
                ofTheLitter ? mother : CRecordSchema::kNoRecord,
                ofTheLitter ? born : CPartialDate(2023, 1, 1));
        }
        CRecord* record = matings.CreateRecord(nullptr, nullptr, 0, nullptr);
        record->SetFieldLink(mating_fields::kFather, father);
        record->SetFieldLink(mating_fields::kMother, mother);
        record->SetFieldDate(mating_fields::kStartDate, CPartialDate(2024, 3, 1));
        record->SetFieldDate(mating_fields::kDateOfBirth, born);
        mating = record->m_nRecordNumber;
        matings.CommitNewRecord(record);
        EndTableTransaction(table, TRUE, 0, FALSE);
    }
    int Add(LPCTSTR name, int sex, int father, int mother, const CPartialDate& born)
    {
        CRecord* animal = animals.CreateRecord(nullptr, nullptr, 0, nullptr);
        animal->SetFieldText(animal_fields::kName, name);
        // The sex is a yes/no field: unknown leaves it empty rather than male.
        animal->SetFieldFlagOrClear(animal_fields::kSex, sex, animal_fields::kSexUnknown);
        animal->SetFieldLink(animal_fields::kFather, father);
        animal->SetFieldLink(animal_fields::kMother, mother);
        if (!born.IsEmpty()) animal->SetFieldDate(animal_fields::kDateOfBirth, born);
        const int r = animal->m_nRecordNumber;
        animals.CommitNewRecord(animal);
        return r;
    }

    CRegisterTable table;
    CRegister contacts, animals, matings;
    CRegisterLinks links;
    int mating = CRecordSchema::kNoRecord;
};

CLitterWorkload& LitterWorkload()
{
    static CLitterWorkload* workload = new CLitterWorkload;
    return *workload;
}

void BM_OneLitterBuild(benchmark::State& state)
{
    CLitterWorkload& workload = LitterWorkload();
    auto* prototype = static_cast<CMatingRecord*>(workload.matings.GetPrototype());
    for (auto _ : state) {
        std::unique_ptr<CRecordIndex> litter(prototype->BuildLitterMateIndex(FALSE, workload.mating));
        if (!litter || litter->GetCount() != CLitterWorkload::kLitter) state.SkipWithError("no litter");
    }
}
BENCHMARK(BM_OneLitterBuild)->Unit(benchmark::kMicrosecond);

void BM_SixtyLitterMateCodes(benchmark::State& state)
{
    CLitterWorkload& workload = LitterWorkload();
    CRecord* prototype = workload.matings.GetPrototype();
    std::vector<CString> codes;
    for (int i = 0; i < CLitterWorkload::kCodes; ++i) {
        CString code;
        code.Format("LitterMate%dName", 1 + i % CLitterWorkload::kLitter);
        codes.push_back(code);
    }
    for (auto _ : state) {
        CLitterMatePass pass;
        for (const CString& form : codes) {
            CString code = form;
            int linked = CRecordSchema::kNoRecord;
            CRegister* reg = nullptr;
            prototype->ResolveIndexedLink(workload.mating, code, linked, reg);
            if (linked == CRecordSchema::kNoRecord) state.SkipWithError("no litter mate");
        }
    }
}
BENCHMARK(BM_SixtyLitterMateCodes)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return RunBenchmarksWithMemory(argc, argv);
}
