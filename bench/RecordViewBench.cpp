// Painting the whole record view (the status strip, the index chooser, the quick search box and a list
// of 40 rows and 4 columns, every seventh record tagged) over an index of 100,000 records, at the top and
// at the end (goal: under 16 ms a screen); and one quick search in the same index, from the typed text
// to the list on the found record.

#include "platform/gui/FrameWnd.h"
#include "store/document/DocSettings.h"
#include "store/document/RegistersDocument.h"
#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/TextField.h"
#include "ui/schema/gui/FieldDialogsInstall.h"
#include "ui/recordview/RecordListView.h"

#include <QApplication>
#include <QImage>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <random>

namespace {

constexpr int kViewRecords = 100000;
constexpr int kTagEvery = 7;
constexpr int kViewName = 2;
constexpr int kViewBreed = 3;
constexpr int kViewColour = 4;
constexpr int kViewSex = 5;
// A view this size shows about 40 rows of the list.
constexpr int kViewWidth = 900;
constexpr int kViewHeight = 880;

const CRecordSchema& ViewBenchSchema();

class CViewBenchCavy : public CRecord
{
    DECLARE_DYNCREATE(CViewBenchCavy)
public:
    CViewBenchCavy()
    {
        m_pSchema = &ViewBenchSchema();
        SizeValueArrays();
    }
    CRecord* Clone() const override { return nullptr; }
};
IMPLEMENT_DYNCREATE(CViewBenchCavy, CRecord)

const CRecordSchema& ViewBenchSchema()
{
    static CRecordSchema* schema = [] {
        auto* made = new CRecordSchema;
        made->AddTextField(kViewName, 0, "Name\nName\nName\nName\n20", "");
        made->AddTextField(kViewBreed, 0, "Breed\nBreed\nBreed\nBreed\n20", "");
        made->AddTextField(kViewColour, 0, "Colour\nColour\nColour\nColour\n20", "");
        made->AddTextField(kViewSex, 0, "Sex\nSex\nSex\nSex\n6", "");
        made->SetNameFormat("<Name>");
        made->Finish();
        made->m_nRecordTag = 0x9D;
        made->m_nRecordVersion = 1;
        made->m_strTypeName = "Cavy";
        made->m_strSingularName = "cavy";
        made->m_strPluralName = "cavies";
        made->m_pRecordClass = RUNTIME_CLASS(CViewBenchCavy);
        return made;
    }();
    return *schema;
}

class CViewBenchDocument : public CRegistersDocument
{
public:
    CViewBenchDocument()
    {
        m_pSettings = std::make_unique<CDocSettings>();
        GetRegisterTable().SetIndexPositions(m_pSettings.get());
        m_cavies.Attach(GetRegisterTable(), ViewBenchSchema());
    }
    CRegister m_cavies;
};

struct CViewBench
{
    CViewBenchDocument doc;
    CFrameWnd* frame = new CFrameWnd;
    CRecordListView* view = new CRecordListView;
    CRecordIndex* index = nullptr;
    QImage image{kViewWidth, kViewHeight, QImage::Format_RGB32};

    CViewBench()
    {
        InstallFieldDialogs();
        const char* const syllables[] = {"am",  "ber",  "ros",  "wood", "saf",  "fron",  "bram", "ble",
                                         "pip", "mari", "gold", "dusk", "hill", "crest", "tan",  "sy"};
        const char* const breeds[] = {"Abyssinian", "Peruvian", "Teddy", "Self Black", "Coronet"};
        const char* const colours[] = {"Agouti", "Red", "Cream", "Black", "Tortoiseshell", "Roan"};
        std::mt19937 random(11);
        CRegister& reg = doc.m_cavies;
        for (int r = 0; r < kViewRecords; ++r) {
            CString name;
            for (int s = 0, count = 2 + int(random() % 5); s < count; ++s)
                name += syllables[random() % 16];
            name.SetAt(0, char(name[0] - 'a' + 'A'));
            CRecord* record = reg.CreateRecordObject();
            record->SetFieldText(kViewName, name);
            record->SetFieldText(kViewBreed, breeds[random() % 5]);
            record->SetFieldText(kViewColour, colours[random() % 6]);
            record->SetFieldText(kViewSex, random() % 2 ? "Boar" : "Sow");
            reg.m_allocated.Add(r);
            reg.PlaceRecord(CRegister::kAddRecord, r, record);
            if (r % kTagEvery == 0) reg.m_tagged.Add(r);
        }
        CIndexItemList keys;
        keys.m_items.Add(CTextFieldType().CreateItem(kViewName));
        CColumnList columns;
        BuildColumnList(columns, {kViewName, kViewBreed, kViewColour, kViewSex});
        index = new CRecordIndex("", "All cavies", &reg, keys, CIndexConditionList(TRUE),
                                 CRecordIndex::kOrdinary, &columns, TRUE, CRecordIndex::kUserIndexImage);
        reg.AddIndex(index);
        index->RebuildFrom(nullptr, nullptr);

        frame->Create(nullptr, "Bench", WS_OVERLAPPEDWINDOW, CRect(0, 0, kViewWidth + 40, kViewHeight + 80));
        CCreateContext context;
        context.m_pCurrentDoc = &doc;
        context.m_pCurrentFrame = frame;
        view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, kViewWidth, kViewHeight), frame,
                     0xE900, &context);
        view->SetRegister(&reg);
        view->SendMessage(WM_INITIALUPDATE);
        QApplication::processEvents();
    }
    void Paint() { view->GetQWidget()->render(&image); }
    void GoTo(int row)
    {
        view->m_list.SetCurrentRecord(index->GetAt(row));
        view->SyncCurrentRecord();
    }
};

CViewBench& Bench()
{
    static CViewBench* bench = new CViewBench;
    return *bench;
}

void BM_RecordViewScreen(benchmark::State& state)
{
    CViewBench& bench = Bench();
    bench.GoTo(state.range(0) == 0 ? 0 : kViewRecords - 1);
    for (auto _ : state)
        bench.Paint();
    state.counters["rows"] = bench.view->m_list.GetRowCount();
}
BENCHMARK(BM_RecordViewScreen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Two letters typed, searched (one record loaded per halving step) and the list moved to the record
// found, centred; the texts alternate so that every round is a change of the box.
void BM_RecordViewQuickSearch(benchmark::State& state)
{
    CViewBench& bench = Bench();
    const LPCTSTR texts[] = {"Da", "Sy"};
    int round = 0;
    for (auto _ : state) {
        bench.view->m_wndQuickSearch.SetWindowText(texts[round++ % 2]);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_RecordViewQuickSearch)->Unit(benchmark::kMicrosecond);

} // namespace
