// The circular pedigree of a form over a generated herd on the 600 dpi reference printer, a chart seven
// inches across drawn onto a picture of the sheet:
// - BM_CircularChart: an 8-generation chart (510 sectors) for each of 20 animals: the sector texts
//   expanded, the rings laid out, every text laid out for its sector, then the chart drawn with every
//   text captured as outlines and bent along its ring (goal: one chart under 100 ms);
// - BM_StraightTexts: the baseline of the same run, the same texts, expanded and laid out outside its
//   timing, drawn straight in their flat boxes (goal: the chart within 3x).

#include "BenchMain.h"
#include "forms/model/DocForm.h"
#include "forms/render/gui/BoxDrawing.h"
#include "forms/render/gui/DCLayoutDevice.h"
#include "forms/render/gui/FormBoxPainter.h"
#include "forms/render/gui/TextLayoutDrawing.h"
#include "pedigree/charts/CircularPedigreeElement.h"
#include "pedigree/charts/gui/AncestorTreePainter.h"
#include "platform/gui/ReferencePrinter.h"
#include "store/registers/Register.h"
#include "tools/dbgen/HerdDatabase.h"
#include "tools/dbgen/HerdGenerator.h"
#include "tools/dbgen/HerdRegisters.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kAnimals = 400;
constexpr int kCharts = 20;
constexpr int kGenerations = 8;
constexpr int kPrinterDpi = 600;
constexpr int kChartSide = 7 * kPrinterDpi;
// The sheet's picture: the chart at 150 dpi.
constexpr int kPictureSide = 7 * 150;

struct CCircularWorkload
{
    CCircularWorkload()
        : printer(EReferencePaper::A4), device(printer),
          picture(kPictureSide, kPictureSide, QImage::Format_RGB32)
    {
        InstallAncestorTreePainter();
        GenerateHerd(herd, {kAnimals, 1});
        CChartSubject subject;
        subject.generations = kGenerations;
        chart.SetSubject(subject);
        chart.m_layoutXRes = chart.m_layoutYRes = kPrinterDpi;
        chart.m_layoutWidth = chart.m_layoutHeight = kChartSide;
        CRegister& animals = herd.GetRegister(kHerdAnimals);
        for (int r = animals.m_allocated.GetHighestMember(); r >= 0 && int(records.size()) < kCharts; --r) {
            if (animals.m_allocated.Contains(r)) records.push_back(r);
        }
        // The fonts are found once, before either run is timed: the run that came first paid for it.
        if (!records.empty()) Prepare(records.front());
    }

    void Prepare(int record)
    {
        CRegister& animals = herd.GetRegister(kHerdAnimals);
        chart.PrepareForRecord(&animals, record);
        chart.LayoutContents(LPARAM(&animals), form, device, kChartSide, kChartSide, -1, -1);
    }

    CHerdDatabase herd;
    CReferencePrinterDC printer;
    CDCLayoutDevice device;
    CDocForm form;
    CCircularPedigreeElement chart;
    std::vector<int> records;
    QImage picture;
};

CCircularWorkload& Workload()
{
    static CCircularWorkload workload;
    return workload;
}

void BM_CircularChart(benchmark::State& state)
{
    CCircularWorkload& w = Workload();
    const CRect sheet(0, 0, kPictureSide, kPictureSide);
    for (auto _ : state) {
        for (int r : w.records) {
            w.Prepare(r);
            w.picture.fill(Qt::white);
            CReferencePrinterDC dc(EReferencePaper::A4, &w.picture);
            CFormBoxPainter painter;
            DrawFormBox(dc, w.chart, CPoint(), sheet, sheet, kBoxDrawPrinting, painter);
        }
    }
    state.counters["sectors"] = double(w.chart.m_sectorLayouts.size());
    state.counters["charts"] = double(w.records.size());
}
BENCHMARK(BM_CircularChart)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);

void BM_StraightTexts(benchmark::State& state)
{
    CCircularWorkload& w = Workload();
    const CRect sheet(0, 0, kPictureSide, kPictureSide);
    const double scale = double(kPictureSide) / kChartSide;
    for (auto _ : state) {
        for (int r : w.records) {
            // The texts' expansion and layout is the chart's own work: the baseline draws what it made.
            state.PauseTiming();
            w.Prepare(r);
            state.ResumeTiming();
            w.picture.fill(Qt::white);
            CReferencePrinterDC dc(EReferencePaper::A4, &w.picture);
            for (const CTextLayout& layout : w.chart.m_sectorLayouts) {
                const CRect box(0, 0, int(layout.m_extentWidth * scale), int(layout.m_extentHeight * scale));
                DrawTextLayout(layout, dc, box, sheet, nullptr, 0);
            }
        }
    }
    state.counters["charts"] = double(w.records.size());
}
BENCHMARK(BM_StraightTexts)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return RunBenchmarksWithMemory(argc, argv);
}
