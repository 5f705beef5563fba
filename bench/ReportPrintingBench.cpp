// A printed report of the animals of the generated database (100,000, or PELLIDOR_BENCH_ANIMALS): five
// columns (name, sex, birth date and both parents' names), grouped by breed and by a field of many
// values (the birth date), laid out and printed to the reference printer's measuring context (A4 at 600
// dpi, nothing drawn), against formatting the same cell texts alone (goal: within 3x). The time until
// the first page is out is reported as a counter (goal: under 1 s).

#include "BenchMain.h"
#include "bench/GeneratedDatabase.h"
#include "platform/gui/ReferencePrinter.h"
#include "store/indexes/RecordIndex.h"
#include "store/indexes/RecordScope.h"
#include "store/registers/RegisterLinks.h"
#include "store/registers/ReportColumn.h"
#include "store/schema/LinkedRecords.h"
#include "ui/asks/PrintJobLink.h"
#include "ui/recordview/ReportPrinting.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

const CReportLayout::CFieldEntry kColumns[] = {{"ShortTitledName", 2},
                                               {"Sex", 0.5},
                                               {"DateOfBirth", 0.75},
                                               {"FatherShortTitledName", 1.5},
                                               {"MotherShortTitledName", 1.5}};

enum EGrouping
{
    kByBreed,
    kByBirthDate,
};
constexpr LPCTSTR kGroupKeys[] = {"Type", "DateOfBirth"};

// The generated herd opened once, its links readable so that the parents' names print.
struct CReportWorkload
{
    CReportWorkload()
    {
        database.Open(GetDatabaseWorkload().Path());
        links = std::make_unique<CRegisterLinks>(database.GetDocument().GetRegisterTable());
        SetLinkedRecords(links.get());
        index = static_cast<CRecordIndex*>(database.GetRegister(kHerdAnimals).FindIndex(""));
    }
    CRegister& Animals() { return database.GetRegister(kHerdAnimals); }

    CHerdDatabase database;
    std::unique_ptr<CRegisterLinks> links;
    CRecordIndex* index = nullptr;
};

CReportWorkload& Workload()
{
    static auto* workload = new CReportWorkload;
    return *workload;
}

// Pages of A4 on the reference printer that measure and draw nothing; the first page's end is timed.
class CMeasuringJob : public CPrintBodyJob
{
public:
    using Clock = std::chrono::steady_clock;

    CDC& GetDC() override { return m_dc; }
    CRect GetPrintableRect() override { return CRect(0, 0, kPageWidth, kPageHeight); }
    int GetCurrentY() override
    {
        if (!m_bPageOpen) NewPage();
        return m_nY;
    }
    void SetCurrentY(int y) override { m_nY = y; }
    void EnsureSpace(int height) override
    {
        if (!m_bPageOpen || m_nY + height > kPageHeight) NewPage();
    }
    void NextArea() override { NewPage(); }
    int GetSpaceLeft() override
    {
        if (!m_bPageOpen || m_nY >= kPageHeight) NewPage();
        return kPageHeight - m_nY;
    }
    void SelectArea(int) override { m_nY = 0; }
    void DrawBandText(const CString&, BOOL, int) override {}
    void DrawText(int, int, const CRect&, const CString&) override {}
    void MoveToPageEnd() override { m_bPageOpen = FALSE; }
    BOOL IsCancelled() override { return FALSE; }
    void SetProgressText(LPCTSTR) override {}
    void SetFileNameSuffix(LPCTSTR) override {}
    void SetHeaderTitle(LPCTSTR) override {}
    const CNamedStringMap* GetTextStyles() override { return nullptr; }

    int m_nPages = 0;
    Clock::time_point m_started = Clock::now();
    double m_firstPageSeconds = 0;

private:
    // A4 less margins at 600 dpi, as the recording job of the tests has it.
    static constexpr int kPageWidth = 4761;
    static constexpr int kPageHeight = 6816;

    void NewPage()
    {
        // The first page is out when the second begins.
        if (m_nPages == 1)
            m_firstPageSeconds = std::chrono::duration<double>(Clock::now() - m_started).count();
        ++m_nPages;
        m_bPageOpen = TRUE;
        m_nY = 0;
    }

    CReferencePrinterDC m_dc{EReferencePaper::A4};
    BOOL m_bPageOpen = FALSE;
    int m_nY = 0;
};

void BM_PrintGroupedReport(benchmark::State& state)
{
    CReportWorkload& w = Workload();
    CReportLayout layout;
    layout.InitFromFields(kColumns, int(std::size(kColumns)), kGroupKeys[state.range(0)]);
    int pages = 0;
    double firstPage = 0;
    for (auto _ : state) {
        CRecordIterator all(w.index, 0, CRecordIterator::kAllListed);
        CMeasuringJob job;
        CReportPrinter printer(w.Animals(), layout, all, "Herd");
        if (!printer.PrintPages(job)) state.SkipWithError("the report did not print");
        pages = job.m_nPages;
        firstPage = job.m_firstPageSeconds;
    }
    state.counters["pages"] = pages;
    state.counters["first_page_s"] = firstPage;
}
BENCHMARK(BM_PrintGroupedReport)
    ->Arg(kByBreed)
    ->Arg(kByBirthDate)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The baseline: every cell's text formatted once, as the report formats it.
void BM_FormatTheSameCells(benchmark::State& state)
{
    CReportWorkload& w = Workload();
    std::vector<CString> markups;
    for (const CReportLayout::CFieldEntry& entry : kColumns)
        markups.push_back(CReportColumn(entry.key, entry.width).GetOutputMarkup());
    CRegister& animals = w.Animals();
    for (auto _ : state) {
        CRecordIterator all(w.index, 0, CRecordIterator::kAllListed);
        size_t length = 0;
        for (int r = all.First(FALSE); r != CRecordIterator::kNoRecord; r = all.Next())
            for (const CString& markup : markups)
                length += size_t(animals.FormatRecordName(r, markup, "", "", 0).GetLength());
        benchmark::DoNotOptimize(length);
    }
}
BENCHMARK(BM_FormatTheSameCells)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return RunBenchmarksWithMemory(argc, argv);
}
