// 100,000 accounting records (of 300 animals and 200 contacts, a few years of dates, incomes and
// expenses mixed, made in memory): creating the 12 standard indexes
// against std::sort of the same keys (the animal's name, the contact's name parts and the category folded
// once, the dates as numbers) once for each index that lists records (goal: within 2x); and drawing the
// last screen (1920 by 1080) of "Gross by date (~VAT~)" with its gross balance column (goal: under
// 16 ms). Cold, the index's running sums dropped as any change drops them, so the draw sums from the
// first row; warm, the sums kept from the draw before.

#include "BenchMain.h"
#include "bench/NameKeys.h"
#include "platform/gui/WndClassRegistry.h"
#include "records/accounting/AccountingFields.h"
#include "records/accounting/AccountingIndexes.h"
#include "records/accounting/AccountingMoney.h"
#include "records/accounting/AccountingSchema.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalSchema.h"
#include "records/contacts/ContactFields.h"
#include "records/contacts/ContactSchema.h"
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

namespace af = accounting_fields;

constexpr int kAccountingRecordCount = 100000;
constexpr int kBenchAnimalCount = 300;
constexpr int kBenchContactCount = 200;
constexpr int kRecordsPerTransaction = 2000;
constexpr int kAccountingIndexCount = 12;
constexpr int kYearsOfRecords = 5;

const char* const kCategories[] = {"Food",     "Bedding",  "Vet Fees",   "Show Fees", "Stud Fee Income",
                                   "Sale",     "Housing",  "Transport",  "Insurance", "Misc Income",
                                   "Sundries", "Purchase", "Prize Money"};

// One record's keys, the texts folded.
struct CAccountKey
{
    int date;
    int datePaid;
    std::string animal, surname, forenames, category;
};

struct CAccountingWorkload
{
    CAccountingWorkload() : links(table)
    {
        contacts.Attach(table, ContactSchema());
        animals.Attach(table, AnimalSchema());
        accounts.Attach(table, AccountingSchema());
        SetLinkedRecords(&links);
        std::mt19937 random(97);
        const std::vector<std::string>& names = BenchNames();
        Fill(contacts, kBenchContactCount, [&](CRecord& contact, int i) {
            contact.SetFieldText(contact_fields::kSurname, names[size_t(i) * 5 + 1].empty()
                                                               ? "Smith"
                                                               : names[size_t(i) * 5 + 1].c_str());
            contact.SetFieldText(contact_fields::kForenames, names[size_t(i) * 5 + 2].c_str());
        });
        Fill(animals, kBenchAnimalCount, [&](CRecord& animal, int i) {
            CString name;
            name.Format("%s %d", names[size_t(i)].c_str(), i);
            animal.SetFieldText(animal_fields::kName, name);
        });
        Fill(accounts, kAccountingRecordCount, [&](CRecord& record, int) {
            const int day = int(random() % (kYearsOfRecords * 365));
            const CPartialDate date(2021 + day / 365, 1 + day % 365 / 31, 1 + day % 28);
            record.SetFieldDate(af::kDate, date);
            if (random() % 4 != 0) record.SetFieldDate(af::kDatePaid, date);
            record.SetFieldText(af::kCategory, kCategories[random() % std::size(kCategories)]);
            record.SetFieldText(af::kDescription, "Bench entry");
            record.SetFieldLink(af::kContact, int(random() % kBenchContactCount));
            if (random() % 2 == 0) record.SetFieldLink(af::kAnimal, int(random() % kBenchAnimalCount));
            // Expenses outweigh incomes so that the balance goes negative and draws in its own colour.
            const bool income = random() % 3 == 0;
            const int net = 100 + int(random() % 20000);
            const int vat = net * 175 / 1000;
            auto put = [&record](int fieldId, int hundredths) {
                CCurrencyAmount amount;
                AmountFromHundredths(hundredths, amount);
                record.SetFieldCurrency(fieldId, amount);
            };
            put(income ? af::kNetIncome : af::kNetExpense, net);
            put(income ? af::kVatIncome : af::kVatExpense, vat);
            put(income ? af::kGrossIncome : af::kGrossExpense, net + vat);
        });
    }
    ~CAccountingWorkload() { SetLinkedRecords(nullptr); }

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
    std::vector<CAccountKey> Keys()
    {
        std::vector<CAccountKey> keys;
        auto number = [](CRecord* record, int fieldId) {
            CPartialDate date;
            record->GetFieldTripleOrDefault(date, fieldId, CPartialDate(), 0);
            return date.m_nYear * 10000 + date.m_nMonth * 100 + date.m_nDay;
        };
        auto text = [](CRecord* from, int fieldId) {
            return from ? FoldedKey(std::string(LPCTSTR(from->GetFieldTextOrDefault(fieldId, "", 0))))
                        : std::string();
        };
        for (int r = 0; accounts.HasRecord(r); ++r) {
            CRecord* record = accounts.GetRecord(r);
            const int animal = record->GetFieldInt(af::kAnimal, 0, 0);
            CRecord* linkedAnimal = animals.HasRecord(animal) ? animals.GetRecord(animal) : nullptr;
            CRecord* contact = contacts.GetRecord(record->GetFieldInt(af::kContact, 0, 0));
            keys.push_back({number(record, af::kDate), number(record, af::kDatePaid),
                            text(linkedAnimal, animal_fields::kName), text(contact, contact_fields::kSurname),
                            text(contact, contact_fields::kForenames), text(record, af::kCategory)});
        }
        return keys;
    }

    CRegisterTable table;
    CRegister contacts, animals, accounts;
    CRegisterLinks links;
};

CAccountingWorkload& Workload()
{
    static CAccountingWorkload* workload = new CAccountingWorkload;
    return *workload;
}

void BM_CreateAccountingIndexes(benchmark::State& state)
{
    CAccountingWorkload& w = Workload();
    // Once: a register's main index cannot be removed to be made again.
    for (auto _ : state)
        CreateAccountingIndexes(w.accounts);
    if (w.accounts.GetIndexCount() != kAccountingIndexCount) state.SkipWithError("indexes missing");
}
BENCHMARK(BM_CreateAccountingIndexes)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

// The parts of the indexes' sort keys; every index ends with the entry order, here the record number.
enum EKeyPart
{
    kByDate,
    kByDatePaid,
    kByAnimal,
    kByContact,
    kByCategory,
};

int CompareTexts(const std::string& a, const std::string& b)
{
    return FoldedBefore(a, b) ? -1 : FoldedBefore(b, a) ? 1 : 0;
}

int ComparePart(EKeyPart part, const CAccountKey& a, const CAccountKey& b)
{
    switch (part) {
    case kByDate:
        return a.date - b.date;
    case kByDatePaid:
        return a.datePaid - b.datePaid;
    case kByAnimal:
        return CompareTexts(a.animal, b.animal);
    case kByContact: {
        const int bySurname = CompareTexts(a.surname, b.surname);
        return bySurname ? bySurname : CompareTexts(a.forenames, b.forenames);
    }
    case kByCategory:
        return CompareTexts(a.category, b.category);
    }
    return 0;
}

// The listing indexes' orders ("subset" lists nothing until a search fills it; the stamp lists sort
// by date, every stamp being equal here).
const std::vector<std::vector<EKeyPart>> kIndexOrders = {
    {kByDate},
    {kByDate},
    {kByDate},
    {kByDatePaid},
    {kByAnimal, kByDate},
    {kByContact, kByDate},
    {kByCategory, kByDate},
    {kByAnimal, kByDate},
    {kByContact, kByDate},
    {kByDate},
    {kByDate},
};

void BM_StdSortOfTheSameAccountingKeys(benchmark::State& state)
{
    const std::vector<CAccountKey> keys = Workload().Keys();
    for (auto _ : state) {
        for (const std::vector<EKeyPart>& parts : kIndexOrders) {
            std::vector<int> order(keys.size());
            for (size_t n = 0; n < order.size(); ++n)
                order[n] = int(n);
            std::sort(order.begin(), order.end(), [&](int a, int b) {
                for (EKeyPart part : parts)
                    if (const int c = ComparePart(part, keys[size_t(a)], keys[size_t(b)])) return c < 0;
                return a < b;
            });
            benchmark::DoNotOptimize(order.data());
        }
    }
    state.counters["records"] = double(keys.size());
}
BENCHMARK(BM_StdSortOfTheSameAccountingKeys)->Unit(benchmark::kMillisecond);

constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;
constexpr UINT kBenchAccountingListId = 504;

enum EBalanceWarmth
{
    kCold,
    kWarm
};

// The record list of the default index, on its last row, on a screen-sized window.
struct CAccountingScreen
{
    CWnd host;
    CRecordListWnd list;
    CRecordIndex* index = nullptr;
    QImage image{kScreenWidth, kScreenHeight, QImage::Format_RGB32};

    CAccountingScreen()
    {
        CAccountingWorkload& w = Workload();
        CreateAccountingIndexes(w.accounts);
        index = static_cast<CRecordIndex*>(w.accounts.FindIndex(""));
        host.CreateEx(0, AfxRegisterWndClass(0), "Bench", WS_POPUP, 0, 0, kScreenWidth, kScreenHeight,
                      nullptr, nullptr);
        list.Register(kBenchAccountingListId);
        list.Create("LISTWND", "", WS_VISIBLE, CRect(0, 0, kScreenWidth, kScreenHeight), &host,
                    kBenchAccountingListId);
        list.SetIndex(index, CRecordListWnd::kNoRecord, nullptr);
        list.Relayout();
        list.SetCurSel(index->GetCount() - 1);
        list.EnsureVisible(FALSE);
    }
    void Paint() { list.GetQWidget()->render(&image); }
};

CAccountingScreen& AccountingScreen()
{
    static CAccountingScreen* screen = new CAccountingScreen;
    return *screen;
}

void BM_GrossByDateLastScreen(benchmark::State& state)
{
    CAccountingScreen& screen = AccountingScreen();
    if (!screen.index || screen.index->GetBalanceColumn() < 0) {
        state.SkipWithError("no balance column on the default index");
        return;
    }
    const bool cold = state.range(0) == kCold;
    if (!cold) screen.Paint();
    for (auto _ : state) {
        if (cold) screen.index->ResetBalances();
        screen.Paint();
    }
    state.counters["records"] = screen.index->GetCount();
}
BENCHMARK(BM_GrossByDateLastScreen)->Arg(kCold)->Arg(kWarm)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return RunBenchmarksWithMemory(argc, argv);
}
