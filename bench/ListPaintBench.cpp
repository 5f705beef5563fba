// Painting the column list: one full screen (1920 by 1080, list font 14) of a six-column list of 100,000
// animals drawn through LWN_DRAWCELL and DrawCellText, at the top, the middle and the end, and after a
// page scroll and a wheel notch; against painting the same cell texts with QPainter directly into the
// same image (goal: under 16 ms a screen).

#include "platform/gui/DC.h"
#include "platform/gui/Font.h"
#include "platform/gui/Keys.h"
#include "platform/gui/WndClassRegistry.h"
#include "ui/lists/gui/ColumnListWnd.h"
#include "ui/lists/gui/ListFonts.h"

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
