// Painting the list windows: one full screen (1920 by 1080, list font 14) of a six-column list of 100,000
// animals drawn through LWN_DRAWCELL and DrawCellText, of the record list of an index of a register of
// 100,000 animals made in memory (name key, breed and parents columns), and of the record list of a
// generated database opened from its file (100,000 animals, or PELLIDOR_BENCH_ANIMALS) through its
// stored index by name and that index's columns, each at the top, the middle and the end, and after a
// page scroll (and a wheel notch); against painting the same visible texts with QPainter directly into
// the same image (goal: under 16 ms a screen).

#include "BenchMain.h"
#include "bench/GeneratedDatabase.h"
#include "platform/gui/DC.h"
#include "platform/gui/Font.h"
#include "platform/gui/Keys.h"
#include "platform/gui/WndClassRegistry.h"
#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/TextField.h"
#include "ui/lists/gui/ColumnListWnd.h"
#include "ui/lists/gui/ListFonts.h"
#include "ui/lists/gui/RecordListWnd.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <vector>

namespace {

constexpr int kAnimals = 100000;
constexpr int kColumns = 6;
constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;
constexpr UINT kBenchListId = 500;

using CAnimalRow = std::array<CString, kColumns>;

const std::vector<CAnimalRow>& Animals()
{
    static const std::vector<CAnimalRow> animals = [] {
        const char* const syllables[] = {"am",  "ber",  "ros",  "wood", "saf",  "fron",  "bram", "ble",
                                         "pip", "mari", "gold", "dusk", "hill", "crest", "tan",  "sy"};
        const char* const breeds[] = {"Abyssinian", "Peruvian", "Teddy", "Self Black", "Coronet",
                                      "Rex",        "Texel",    "Dutch", "Himalayan",  "Satin Cream"};
        std::mt19937 random(7);
        std::vector<CAnimalRow> rows(kAnimals);
        for (int i = 0; i < kAnimals; ++i) {
            CString name;
            for (int s = 0, count = 2 + int(random() % 5); s < count; ++s)
                name += syllables[random() % 16];
            name.SetAt(0, char(name[0] - 'a' + 'A'));
            rows[size_t(i)][0].Format("%d", i + 1);
            rows[size_t(i)][1] = name;
            rows[size_t(i)][2] = breeds[random() % 10];
            rows[size_t(i)][3].Format("%02d/%02d/%04d", int(random() % 28) + 1, int(random() % 12) + 1,
                                      1990 + int(random() % 35));
            rows[size_t(i)][4] = random() % 2 ? "Boar" : "Sow";
            rows[size_t(i)][5].Format("%s x %s", (LPCTSTR)rows[size_t(i)][1].Left(6), breeds[random() % 10]);
        }
        return rows;
    }();
    return animals;
}

class CBenchHost : public CWnd
{
protected:
    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult) override
    {
        const auto* draw = reinterpret_cast<const NMLISTDRAWCELL*>(lParam);
        if (draw->hdr.code != LWN_DRAWCELL) return FALSE;
        auto* list = static_cast<CColumnListWnd*>(CWnd::FromHandle(draw->hdr.hwndFrom));
        const RECT& r = draw->rcCell;
        list->DrawCellText(CDC::FromHandle(draw->hDC), r.left, r.top, r.right, r.bottom, draw->bSelected,
                           draw->crText, draw->crBack, Animals()[size_t(draw->nRow)][size_t(draw->nColumn)]);
        *pResult = 0;
        return TRUE;
    }
};

struct CBenchList
{
    CBenchHost host;
    CColumnListWnd list;
    QImage image{kScreenWidth, kScreenHeight, QImage::Format_RGB32};

    CBenchList()
    {
        host.CreateEx(0, AfxRegisterWndClass(0), "Bench", WS_POPUP, 0, 0, kScreenWidth, kScreenHeight,
                      nullptr, nullptr);
        list.Register(kBenchListId);
        list.Create("LISTWND", "", WS_VISIBLE, CRect(0, 0, kScreenWidth, kScreenHeight), &host, kBenchListId);
        list.ResetColumns();
        const int specs[kColumns] = {8, 30, 16, 12, 6, 40};
        const char* const headings[kColumns] = {"No.", "Name", "Breed", "Born", "Sex", "Parents"};
        for (int i = 0; i < kColumns; ++i)
            list.AddColumn(headings[i], specs[i]);
        list.LayoutColumns();
        list.SetRowCount(kAnimals);
    }
    void Paint() { list.GetQWidget()->render(&image); }
};

CBenchList& BenchList()
{
    static CBenchList* bench = new CBenchList;
    return *bench;
}

void GoTo(int row)
{
    CColumnListWnd& list = BenchList().list;
    list.SetCurSel(row);
    list.EnsureVisible(FALSE);
}

int StartOf(int where)
{
    return where == 0 ? 0 : where == 1 ? kAnimals / 2 : kAnimals - 1;
}

void BM_ListScreen(benchmark::State& state)
{
    GoTo(StartOf(int(state.range(0))));
    for (auto _ : state)
        BenchList().Paint();
}
BENCHMARK(BM_ListScreen)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_ListPageScroll(benchmark::State& state)
{
    GoTo(0);
    for (auto _ : state) {
        BenchList().list.SendMessage(WM_KEYDOWN, VK_NEXT, 0);
        BenchList().Paint();
        state.PauseTiming();
        if (BenchList().list.GetCurSel() > kAnimals - 200) GoTo(0);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ListPageScroll)->Unit(benchmark::kMillisecond);

void BM_ListWheelNotch(benchmark::State& state)
{
    GoTo(kAnimals / 2);
    short delta = -120;
    for (auto _ : state) {
        BenchList().list.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(delta)), 0);
        BenchList().Paint();
        delta = short(-delta);
    }
}
BENCHMARK(BM_ListWheelNotch)->Unit(benchmark::kMillisecond);

// The baseline: the same visible rows' texts, each clipped to its cell, straight through QPainter.
void BM_PlainPainterScreen(benchmark::State& state)
{
    CColumnListWnd& list = BenchList().list;
    GoTo(StartOf(int(state.range(0))));
    const int top = list.GetTopRow();
    CRect rowRect;
    list.GetRowRect(rowRect, top);
    const int rowHeight = rowRect.Height();
    QImage& image = BenchList().image;
    const QFont& font = GetListFont()->GetQFont();
    for (auto _ : state) {
        QPainter painter(&image);
        painter.setFont(font);
        painter.fillRect(image.rect(), Qt::lightGray);
        for (int y = rowRect.top, row = top; y < kScreenHeight && row < kAnimals; y += rowHeight, ++row) {
            for (int c = 0; c < kColumns; ++c) {
                const CListColumn& column = list.GetColumn(c);
                const QRect cell(column.x, y, column.nWidth, rowHeight);
                painter.fillRect(cell, row % 2 ? Qt::white : Qt::lightGray);
                painter.setClipRect(cell);
                painter.drawText(cell.x() + 2, y + rowHeight - 4,
                                 QString::fromLatin1(Animals()[size_t(row)][size_t(c)].GetString()));
                painter.setClipping(false);
            }
        }
    }
}
BENCHMARK(BM_PlainPainterScreen)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// --- The record list ---

constexpr UINT kBenchRecordListId = 501;
constexpr int kAnimalName = 2;
constexpr int kAnimalBreed = 3;
constexpr int kAnimalParents = 4;

const CRecordSchema& AnimalSchema();

class CBenchAnimal : public CRecord
{
    DECLARE_DYNCREATE(CBenchAnimal)
public:
    CBenchAnimal()
    {
        m_pSchema = &AnimalSchema();
        SizeValueArrays();
    }
    CRecord* Clone() const override { return nullptr; }
};
IMPLEMENT_DYNCREATE(CBenchAnimal, CRecord)

const CRecordSchema& AnimalSchema()
{
    static CRecordSchema* schema = [] {
        auto* made = new CRecordSchema;
        made->AddTextField(kAnimalName, 0, "Name\nName\nName\nName\n20", "");
        made->AddTextField(kAnimalBreed, 0, "Breed\nBreed\nBreed\nBreed\n20", "");
        made->AddTextField(kAnimalParents, 0, "Parents\nParents\nParents\nParents\n40", "");
        made->SetNameFormat("<Name>");
        made->Finish();
        made->m_nRecordTag = 0x9F;
        made->m_nRecordVersion = 1;
        made->m_strTypeName = "Cavy";
        made->m_pRecordClass = RUNTIME_CLASS(CBenchAnimal);
        return made;
    }();
    return *schema;
}

// The animals of the column list as records of a register, listed by an index by name.
struct CBenchRecordList
{
    CRegisterTable table;
    CRegister reg;
    CRecordIndex* index = nullptr;
    CBenchHost host;
    CRecordListWnd list;
    QImage image{kScreenWidth, kScreenHeight, QImage::Format_RGB32};

    CBenchRecordList()
    {
        reg.Attach(table, AnimalSchema());
        for (int r = 0; r < kAnimals; ++r) {
            const CAnimalRow& animal = Animals()[size_t(r)];
            CRecord* record = reg.CreateRecordObject();
            record->SetFieldText(kAnimalName, animal[1]);
            record->SetFieldText(kAnimalBreed, animal[2]);
            record->SetFieldText(kAnimalParents, animal[5]);
            reg.m_allocated.Add(r);
            reg.PlaceRecord(CRegister::kAddRecord, r, record);
        }
        CIndexItemList keys;
        keys.m_items.Add(CTextFieldType().CreateItem(kAnimalName));
        CColumnList columns;
        BuildColumnList(columns, {kAnimalName, kAnimalBreed, kAnimalParents});
        index = new CRecordIndex("byname", "By name", &reg, keys, CIndexConditionList(TRUE),
                                 CRecordIndex::kOrdinary, &columns, TRUE, CRecordIndex::kUserIndexImage);
        reg.AddIndex(index);
        index->RebuildFrom(nullptr, nullptr);
        host.CreateEx(0, AfxRegisterWndClass(0), "Bench", WS_POPUP, 0, 0, kScreenWidth, kScreenHeight,
                      nullptr, nullptr);
        list.Register(kBenchRecordListId);
        list.Create("LISTWND", "", WS_VISIBLE, CRect(0, 0, kScreenWidth, kScreenHeight), &host,
                    kBenchRecordListId);
        list.SetIndex(index, CRecordListWnd::kNoRecord, nullptr);
        list.Relayout();
    }
    void Paint() { list.GetQWidget()->render(&image); }
    void GoTo(int row)
    {
        list.SetCurSel(row);
        list.EnsureVisible(FALSE);
    }
};

CBenchRecordList& BenchRecordList()
{
    static CBenchRecordList* bench = new CBenchRecordList;
    return *bench;
}

void BM_RecordListScreen(benchmark::State& state)
{
    BenchRecordList().GoTo(StartOf(int(state.range(0))));
    for (auto _ : state)
        BenchRecordList().Paint();
}
BENCHMARK(BM_RecordListScreen)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_RecordListPageScroll(benchmark::State& state)
{
    CBenchRecordList& bench = BenchRecordList();
    bench.GoTo(0);
    for (auto _ : state) {
        bench.list.SendMessage(WM_KEYDOWN, VK_NEXT, 0);
        bench.Paint();
        state.PauseTiming();
        if (bench.list.GetCurSel() > kAnimals - 200) bench.GoTo(0);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RecordListPageScroll)->Unit(benchmark::kMillisecond);

void BM_RecordListWheelNotch(benchmark::State& state)
{
    CBenchRecordList& bench = BenchRecordList();
    bench.GoTo(kAnimals / 2);
    short delta = -120;
    for (auto _ : state) {
        bench.list.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(delta)), 0);
        bench.Paint();
        delta = short(-delta);
    }
}
BENCHMARK(BM_RecordListWheelNotch)->Unit(benchmark::kMillisecond);

// The baseline: the visible rows' lines, made from texts already in memory, straight through QPainter.
void BM_PlainPainterRecordScreen(benchmark::State& state)
{
    CBenchRecordList& bench = BenchRecordList();
    bench.GoTo(StartOf(int(state.range(0))));
    const int top = bench.list.GetTopRow();
    CRect rowRect;
    bench.list.GetRowRect(rowRect, top);
    const int rowHeight = rowRect.Height();
    const QFont& font = GetListFont()->GetQFont();
    for (auto _ : state) {
        QPainter painter(&bench.image);
        painter.setFont(font);
        for (int y = rowRect.top, row = top; y < kScreenHeight && row < kAnimals; y += rowHeight, ++row) {
            const CAnimalRow& animal = Animals()[size_t(bench.index->GetAt(row))];
            const CString line = animal[1] + ", " + animal[2] + ", " + animal[5];
            const QRect box(0, y, kScreenWidth, rowHeight);
            painter.fillRect(box, Qt::white);
            painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, QString::fromLatin1(line.GetString()));
        }
    }
}
BENCHMARK(BM_PlainPainterRecordScreen)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// --- The record list of a generated database ---

// The animals of a generated database (100,000, or PELLIDOR_BENCH_ANIMALS) opened from their file, listed
// by the stored index by name with its own columns, every cell read through the real index and register.
struct CGeneratedRecordList
{
    CHerdDatabase database;
    CRecordIndex* index = nullptr;
    CBenchHost host;
    CRecordListWnd list;
    QImage image{kScreenWidth, kScreenHeight, QImage::Format_RGB32};

    CGeneratedRecordList()
    {
        database.Open(GetDatabaseWorkload().Path());
        CRegister& animals = database.GetRegister(kHerdAnimals);
        for (int i = 0; i < animals.GetIndexCount() && !index; ++i) {
            auto* candidate = static_cast<CRecordIndex*>(animals.GetIndex(i));
            const CFieldItem* key = candidate->m_sortKeys.GetItem(0);
            if (key && key->m_nFieldId == kHerdAnimalName) index = candidate;
        }
        host.CreateEx(0, AfxRegisterWndClass(0), "Bench", WS_POPUP, 0, 0, kScreenWidth, kScreenHeight,
                      nullptr, nullptr);
        list.Register(kBenchRecordListId);
        list.Create("LISTWND", "", WS_VISIBLE, CRect(0, 0, kScreenWidth, kScreenHeight), &host,
                    kBenchRecordListId);
        if (index) list.SetIndex(index, CRecordListWnd::kNoRecord, nullptr);
        list.Relayout();
    }
    int Rows() const { return index ? index->GetCount() : 0; }
    void Paint() { list.GetQWidget()->render(&image); }
    void GoTo(int row)
    {
        list.SetCurSel(row);
        list.EnsureVisible(FALSE);
    }
};

CGeneratedRecordList& GeneratedRecordList()
{
    static CGeneratedRecordList* bench = new CGeneratedRecordList;
    return *bench;
}

// Measures: one screen of the generated database's record list at the top, middle and end; against
// BM_PlainPainterGeneratedScreen.
void BM_GeneratedListScreen(benchmark::State& state)
{
    CGeneratedRecordList& bench = GeneratedRecordList();
    if (!bench.index) {
        state.SkipWithError("no index by name");
        return;
    }
    const int rows = bench.Rows();
    const int starts[] = {0, rows / 2, std::max(0, rows - 1)};
    bench.GoTo(starts[state.range(0)]);
    for (auto _ : state)
        bench.Paint();
    state.counters["animals"] = rows;
}
BENCHMARK(BM_GeneratedListScreen)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Measures: a page down and the screen painted again, in the generated database's record list;
// against BM_PlainPainterGeneratedScreen.
void BM_GeneratedListPageScroll(benchmark::State& state)
{
    CGeneratedRecordList& bench = GeneratedRecordList();
    if (!bench.index) {
        state.SkipWithError("no index by name");
        return;
    }
    bench.GoTo(0);
    for (auto _ : state) {
        bench.list.SendMessage(WM_KEYDOWN, VK_NEXT, 0);
        bench.Paint();
        state.PauseTiming();
        if (bench.list.GetCurSel() > bench.Rows() - 200) bench.GoTo(0);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GeneratedListPageScroll)->Unit(benchmark::kMillisecond);

// Measures: the middle screen's rows as lines of the same cell texts, read from the records before the
// timing, painted straight through QPainter.
void BM_PlainPainterGeneratedScreen(benchmark::State& state)
{
    CGeneratedRecordList& bench = GeneratedRecordList();
    if (!bench.index) {
        state.SkipWithError("no index by name");
        return;
    }
    bench.GoTo(bench.Rows() / 2);
    const int top = bench.list.GetTopRow();
    CRect rowRect;
    bench.list.GetRowRect(rowRect, top);
    const int rowHeight = std::max(1, rowRect.Height());
    CRegister& animals = *bench.index->GetRegister();
    std::vector<CString> lines;
    for (int y = rowRect.top, row = top; y < kScreenHeight && row < bench.Rows(); y += rowHeight, ++row) {
        CString line;
        for (INT_PTR c = 0; c < bench.index->m_columns.GetSize(); ++c)
            if (const CCustomColumn* column = bench.index->m_columns.GetColumn(c))
                line += column->GetCellText(animals, bench.index->GetAt(row)) + ", ";
        lines.push_back(line);
    }
    const QFont& font = GetListFont()->GetQFont();
    for (auto _ : state) {
        QPainter painter(&bench.image);
        painter.setFont(font);
        int y = rowRect.top;
        for (const CString& line : lines) {
            const QRect box(0, y, kScreenWidth, rowHeight);
            painter.fillRect(box, Qt::white);
            painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, QString::fromLatin1(line.GetString()));
            y += rowHeight;
        }
    }
}
BENCHMARK(BM_PlainPainterGeneratedScreen)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return RunBenchmarksWithMemory(argc, argv);
}
