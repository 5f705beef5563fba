// Creating the 13 default indexes of 100,000 show records (of 2,000 animals and 40 judges, 1,000 shows
// of 10 classes), against std::sort of the same keys (the animal's name, the judge's name parts, the
// show and class names and the placing folded once, the dates as numbers) once for each index that
// lists records (goal: within 2x); and drawing one full screen (1920 by 1080) of the record list of
// "By show name & class", its animal and judge columns read through the links, at the top, the middle
// and the end (goal: under 16 ms a screen).

#include "BenchMain.h"
#include "bench/NameKeys.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalSchema.h"
#include "records/contacts/ContactFields.h"
#include "records/contacts/ContactSchema.h"
#include "records/shows/ShowFields.h"
#include "records/shows/ShowIndexes.h"
#include "records/shows/ShowSchema.h"
#include "platform/gui/WndClassRegistry.h"
#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterLinks.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TableTransaction.h"
#include "store/schema/LinkedRecords.h"
#include "ui/lists/gui/RecordListWnd.h"
#include "values/PartialDate.h"

#include <QApplication>
#include <QImage>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace show_fields;

constexpr int kShowRecordCount = 100000;
constexpr int kBenchAnimalCount = 2000;
constexpr int kBenchJudgeCount = 40;
constexpr int kBenchShowCount = 1000;
constexpr int kClassesPerShow = 10;
constexpr int kRecordsPerTransaction = 2000;

// One record's keys, the texts folded.
struct CShowKey
{
    int date;
    std::string animal, surname, forenames, show, className, placing;
};

struct CShowIndexWorkload
{
    CShowIndexWorkload() : links(table)
    {
        contacts.Attach(table, ContactSchema());
        animals.Attach(table, AnimalSchema());
        shows.Attach(table, ShowSchema());
        SetLinkedRecords(&links);
        std::mt19937 random(73);
        const std::vector<std::string>& names = BenchNames();
        Fill(contacts, kBenchJudgeCount, [&](CRecord& judge, int i) {
            judge.SetFieldText(contact_fields::kSurname,
                               names[size_t(i) * 7 + 1].empty() ? "Judge" : names[size_t(i) * 7 + 1].c_str());
        });
        Fill(animals, kBenchAnimalCount, [&](CRecord& animal, int i) {
            CString name;
            name.Format("%s %d", names[size_t(i)].c_str(), i);
            animal.SetFieldText(animal_fields::kName, name);
        });
        const char* const placings[] = {"1st", "2nd", "3rd", "4th", "VHC", "HC", "C", ""};
        Fill(shows, kShowRecordCount, [&](CRecord& record, int i) {
            const int show = int(random() % kBenchShowCount);
            CString text;
            text.Format("%s Show", names[size_t(show) * 3 + 2].c_str());
            record.SetFieldText(kShowName, text);
            record.SetFieldDate(kShowDate, CPartialDate(1990 + show % 35, 1 + show % 12, 1 + show % 28));
            text.Format("Class %d", int(random() % kClassesPerShow));
            record.SetFieldText(kClassName, text);
            record.SetFieldText(kPlacing, placings[random() % std::size(placings)]);
            record.SetFieldLink(kAnimal, int(random() % kBenchAnimalCount));
            record.SetFieldLink(kJudge, int(random() % kBenchJudgeCount));
            (void)i;
        });
    }
    ~CShowIndexWorkload() { SetLinkedRecords(nullptr); }

    template <class TFill> void Fill(CRegister& reg, int count, TFill fill)
    {
        for (int i = 0; i < count; ++i) {
            if (i % kRecordsPerTransaction == 0) BeginTableTransaction(table, 0);
            CRecord* record = reg.CreateRecord(nullptr, nullptr, 0, nullptr);
            fill(*record, i);
            reg.CommitNewRecord(record);
            if (i % kRecordsPerTransaction == kRecordsPerTransaction - 1 || i == count - 1)
                EndTableTransaction(table, TRUE, 0, FALSE);
        }
    }
    std::vector<CShowKey> Keys()
    {
        std::vector<CShowKey> keys;
        for (int r = 0; shows.HasRecord(r); ++r) {
            CRecord* record = shows.GetRecord(r);
            CPartialDate date;
            record->GetFieldTripleOrDefault(date, kShowDate, CPartialDate(), 0);
            auto text = [&](CRecord* from, int fieldId) {
                return FoldedKey(std::string(LPCTSTR(from->GetFieldTextOrDefault(fieldId, "", 0))));
            };
            CRecord* animal = animals.GetRecord(record->GetFieldInt(kAnimal, 0, 0));
            CRecord* judge = contacts.GetRecord(record->GetFieldInt(kJudge, 0, 0));
            keys.push_back({date.m_nYear * 10000 + date.m_nMonth * 100 + date.m_nDay,
                            text(animal, animal_fields::kName), text(judge, contact_fields::kSurname),
                            text(judge, contact_fields::kForenames), text(record, kShowName),
                            text(record, kClassName), text(record, kPlacing)});
        }
        return keys;
    }

    CRegisterTable table;
    CRegister contacts, animals, shows;
    CRegisterLinks links;
};

CShowIndexWorkload& Workload()
{
    static CShowIndexWorkload* workload = new CShowIndexWorkload;
    return *workload;
}

void BM_CreateShowIndexes(benchmark::State& state)
{
    CShowIndexWorkload& w = Workload();
    // Once: a register's main index cannot be removed to be made again.
    for (auto _ : state)
        CreateShowIndexes(w.shows);
    if (w.shows.GetIndexCount() != 13) state.SkipWithError("indexes missing");
}
BENCHMARK(BM_CreateShowIndexes)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

// The parts of the indexes' sort keys.
enum EKeyPart
{
    kByAnimal,
    kByJudge,
    kNewestFirst,
    kByShow,
    kByClass,
    kByPlacing,
};

int CompareTexts(const std::string& a, const std::string& b)
{
    return FoldedBefore(a, b) ? -1 : FoldedBefore(b, a) ? 1 : 0;
}

int ComparePart(EKeyPart part, const CShowKey& a, const CShowKey& b)
{
    switch (part) {
    case kByAnimal:
        return CompareTexts(a.animal, b.animal);
    case kByJudge: {
        const int bySurname = CompareTexts(a.surname, b.surname);
        return bySurname ? bySurname : CompareTexts(a.forenames, b.forenames);
    }
    case kNewestFirst:
        return b.date - a.date;
    case kByShow:
        return CompareTexts(a.show, b.show);
    case kByClass:
        return CompareTexts(a.className, b.className);
    case kByPlacing:
        return CompareTexts(a.placing, b.placing);
    }
    return 0;
}

// Each listing index's sort keys, as the index table gives them ("subset" lists nothing until a search
// fills it; the stamp lists sort like the animal list, every stamp being equal here).
const std::vector<std::vector<EKeyPart>> kIndexOrders = {
    {kByAnimal, kNewestFirst, kByShow, kByClass},
    {kByAnimal, kByJudge, kNewestFirst, kByShow, kByClass},
    {kByJudge, kByAnimal, kNewestFirst, kByShow, kByClass},
    {kNewestFirst, kByAnimal, kByShow, kByClass},
    {kByShow, kByClass, kNewestFirst, kByAnimal},
    {kByClass, kByShow, kNewestFirst, kByAnimal},
    {kByPlacing, kByAnimal, kNewestFirst, kByShow, kByClass},
    {kByAnimal, kNewestFirst},
    {kByJudge, kByAnimal},
    {kByShow, kNewestFirst, kByClass},
    {kByAnimal, kNewestFirst, kByShow, kByClass},
    {kByAnimal, kNewestFirst, kByShow, kByClass},
};

void BM_StdSortOfTheSameShowKeys(benchmark::State& state)
{
    const std::vector<CShowKey> keys = Workload().Keys();
    for (auto _ : state) {
        for (const std::vector<EKeyPart>& parts : kIndexOrders) {
            std::vector<int> order(keys.size());
            for (size_t n = 0; n < order.size(); ++n)
                order[n] = int(n);
            std::sort(order.begin(), order.end(), [&](int a, int b) {
                for (EKeyPart part : parts)
                    if (const int c = ComparePart(part, keys[size_t(a)], keys[size_t(b)])) return c < 0;
                return false;
            });
            benchmark::DoNotOptimize(order.data());
        }
    }
    state.counters["records"] = double(keys.size());
}
BENCHMARK(BM_StdSortOfTheSameShowKeys)->Unit(benchmark::kMillisecond);

constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;
constexpr UINT kBenchShowListId = 502;

// The record list of "By show name & class" on a screen-sized window.
struct CShowScreen
{
    CWnd host;
    CRecordListWnd list;
    QImage image{kScreenWidth, kScreenHeight, QImage::Format_RGB32};

    CShowScreen()
    {
        CShowIndexWorkload& w = Workload();
        CreateShowIndexes(w.shows);
        host.CreateEx(0, AfxRegisterWndClass(0), "Bench", WS_POPUP, 0, 0, kScreenWidth, kScreenHeight,
                      nullptr, nullptr);
        list.Register(kBenchShowListId);
        list.Create("LISTWND", "", WS_VISIBLE, CRect(0, 0, kScreenWidth, kScreenHeight), &host,
                    kBenchShowListId);
        list.SetIndex(static_cast<CRecordIndex*>(w.shows.FindIndex("byshowname")), CRecordListWnd::kNoRecord,
                      nullptr);
        list.Relayout();
    }
    void GoTo(int row)
    {
        list.SetCurSel(row);
        list.EnsureVisible(FALSE);
    }
    void Paint() { list.GetQWidget()->render(&image); }
};

CShowScreen& ShowScreen()
{
    static CShowScreen* screen = new CShowScreen;
    return *screen;
}

void BM_ShowListScreen(benchmark::State& state)
{
    const int rows[] = {0, kShowRecordCount / 2, kShowRecordCount - 1};
    ShowScreen().GoTo(rows[state.range(0)]);
    for (auto _ : state)
        ShowScreen().Paint();
}
BENCHMARK(BM_ShowListScreen)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return RunBenchmarksWithMemory(argc, argv);
}
