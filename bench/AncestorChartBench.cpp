// The ancestor tree of a form over a generated herd of 1,000 animals on the 600 dpi reference printer:
// - BM_AncestorChart: an 8-generation chart (510 cells, 12 details in every cell) built for each
//   animal: the cell markup, its expansion for the animal's ancestors, the chart's layout and every
//   cell's text laid out (goal: one chart under 16 ms; the time of the 1,000 charts in seconds is the
//   milliseconds of one);
// - BM_ExpandFieldReferences: the baseline of the same run, the same cells' texts with their field
//   references expanded alone, no bracket markup and no layout (goal: the chart within 2x).

#include "BenchMain.h"
#include "forms/model/DocForm.h"
#include "forms/render/gui/DCLayoutDevice.h"
#include "pedigree/charts/AncestorSlots.h"
#include "pedigree/charts/PedigreeTreeElement.h"
#include "pedigree/forms/AncestorOptions.h"
#include "platform/gui/ReferencePrinter.h"
#include "store/registers/Register.h"
#include "tools/dbgen/HerdDatabase.h"
#include "tools/dbgen/HerdGenerator.h"
#include "tools/dbgen/HerdRegisters.h"
#include "values/StyleOptionTable.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kAnimals = 1000;
constexpr int kDetails = 12;
constexpr int kGenerations = 8;
constexpr int kPrinterDpi = 600;
// The chart's box on landscape A4.
constexpr int kChartWidth = 10 * kPrinterDpi + kPrinterDpi / 2;
constexpr int kChartHeight = 7 * kPrinterDpi;

// The first details of the ancestor catalogue that have a field markup, selected in one option set.
CStyleValue TwelveDetails()
{
    const CStyleOptionTable& catalogue = GetAncestorOptionCatalogue();
    CStyleValue options;
    int chosen = 0;
    for (int option = 0; option < catalogue.GetCount() && chosen < kDetails; ++option) {
        const int bit = catalogue.FirstBit(option);
        if (bit < 0 || bit >= kAncestorPicture1 || catalogue.GetExtraText(option, kOptionMarkup).IsEmpty())
            continue;
        options.SetBit(bit, TRUE);
        ++chosen;
    }
    return options;
}

struct CChartWorkload
{
    CChartWorkload() : printer(EReferencePaper::A4), device(printer)
    {
        GenerateHerd(herd, {kAnimals, 1});
        CChartSubject subject;
        subject.generations = kGenerations;
        chart.SetSubject(subject);
        const CStyleValue details = TwelveDetails();
        for (int g = 0; g < kGenerations; ++g)
            chart.m_style.m_styles[g] = details;
        chart.m_layoutXRes = chart.m_layoutYRes = kPrinterDpi;
        CRegister& animals = herd.GetRegister(kHerdAnimals);
        for (int r = 0; r <= animals.m_allocated.GetHighestMember() && int(records.size()) < kAnimals; ++r) {
            if (animals.m_allocated.Contains(r)) records.push_back(r);
        }
    }

    CHerdDatabase herd;
    CReferencePrinterDC printer;
    CDCLayoutDevice device;
    CDocForm form;
    CPedigreeTreeElement chart;
    std::vector<int> records;
};

CChartWorkload& Workload()
{
    static CChartWorkload workload;
    return workload;
}

void BM_AncestorChart(benchmark::State& state)
{
    CChartWorkload& w = Workload();
    CRegister& animals = w.herd.GetRegister(kHerdAnimals);
    for (auto _ : state) {
        for (int r : w.records) {
            w.chart.PrepareForRecord(&animals, r);
            w.chart.LayoutContents(LPARAM(&animals), w.form, w.device, kChartWidth, kChartHeight, -1, -1);
        }
        benchmark::DoNotOptimize(w.chart.m_ancestorTexts.data());
    }
    state.counters["cells"] = double(w.chart.m_ancestorTexts.size());
    state.counters["charts"] = double(w.records.size());
}
BENCHMARK(BM_AncestorChart)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);

void BM_ExpandFieldReferences(benchmark::State& state)
{
    CChartWorkload& w = Workload();
    CRegister& animals = w.herd.GetRegister(kHerdAnimals);
    // Each generation's texts as one, expanded per ancestor with the ancestor's path.
    std::vector<CString> templates;
    CTextAreas scratch;
    for (int g = 0; g < kGenerations; ++g) {
        const CTextAreas& areas = w.chart.GetGenerationText(g, scratch);
        CString joined;
        for (const CString& text : areas.m_texts)
            joined += text;
        templates.push_back(joined);
    }
    long characters = 0;
    for (auto _ : state) {
        for (int r : w.records) {
            for (int g = 0; g < kGenerations; ++g) {
                for (int i = 0; i < AncestorsInGeneration(g); ++i)
                    characters += animals.FormatRecordName(r, templates[size_t(g)], AncestorPath(g, i), "", 0)
                                      .GetLength();
            }
        }
    }
    state.counters["characters"] = double(characters);
}
BENCHMARK(BM_ExpandFieldReferences)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return RunBenchmarksWithMemory(argc, argv);
}
