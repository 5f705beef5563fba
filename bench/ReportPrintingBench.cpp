// Printed reports of the animals of the generated database (100,000, or PELLIDOR_BENCH_ANIMALS):
// - BM_PrintReportToPdf: Print Report of the animal list into a PDF file, the road the menu command
//   takes once the file is chosen: the stock "Main Details" layout (name, sex, birth date, both
//   parents' names, breed and registration number) on its landscape configuration, every animal, with
//   the title, page numbers and date in the bands (goal: 5 ms of CPU a page); the counters give the
//   pages, the CPU a page and the file's size;
// - BM_PrintGroupedReport: five columns grouped by breed and by a field of many values (the birth
//   date), laid out and drawn into a PDF file on the reference printer (A4 at 600 dpi) by a plain job
//   without the print engine's bands, against formatting the same cell texts alone (goal: within 3x).
//   The time until the first page is out is reported as a counter (goal: under 1 s).

#include "BenchMain.h"
#include "bench/GeneratedDatabase.h"
#include "bench/LinkedHerd.h"
#include "platform/gui/ReferencePrinter.h"
#include "print/gui/EnginePrinting.h"
#include "store/indexes/RecordIndex.h"
#include "store/indexes/RecordScope.h"
#include "store/registers/ReportColumn.h"
#include "ui/asks/PrintJobLink.h"
#include "ui/recordview/ReportPrinting.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <time.h>

#include <chrono>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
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
        index = static_cast<CRecordIndex*>(database.GetRegister(kHerdAnimals).FindIndex(""));
        // The standard printer/paper configurations, which the program adds as it opens a database.
        database.GetDocument().NotifyConfigChanged();
    }
    CRegister& Animals() { return database.GetRegister(kHerdAnimals); }

    CLinkedHerd opened;
    CHerdDatabase& database = opened.database;
    CRecordIndex* index = nullptr;
};

CReportWorkload& Workload()
{
    static auto* workload = new CReportWorkload;
    return *workload;
}

// A PDF file beside the generated database, removed when the run ends.
std::string ReportPath(const char* name)
{
    return (GetDatabaseWorkload().folder / name).string();
}

// Pages of A4 on the reference printer drawn into a PDF file, a page begun when the last is full; the
// first page's end is timed.
class CPdfPageJob : public CPrintBodyJob
{
public:
    using Clock = std::chrono::steady_clock;

    CPdfPageJob() { m_dc.StartDoc("Herd"); }
    ~CPdfPageJob() override { m_dc.EndDoc(); }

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
    void DrawText(int x, int y, const CRect& clip, const CString& text) override
    {
        m_dc.ExtTextOut(x, y, ETO_CLIPPED, &clip, text, nullptr);
    }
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
        if (m_nPages > 0) m_dc.EndPage();
        m_dc.StartPage();
        ++m_nPages;
        m_bPageOpen = TRUE;
        m_nY = 0;
    }

    CReferencePrinterDC m_dc{EReferencePaper::A4, CString::FromUtf8(ReportPath("grouped.pdf"))};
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
        CPdfPageJob job;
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

// The CPU time of the process, which the print engine's progress window shares with the pages.
double ProcessCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// The pages of a PDF file: its page objects, whose dictionaries are never compressed.
int CountPdfPages(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    int pages = 0;
    for (size_t at = bytes.find("/Type /Page"); at != std::string::npos;
         at = bytes.find("/Type /Page", at + 1))
        if (bytes.compare(at, 12, "/Type /Pages") != 0) ++pages;
    return pages;
}

void BM_PrintReportToPdf(benchmark::State& state)
{
    CReportWorkload& w = Workload();
    CReportLayout layout;
    if (!layout.LoadNamed(w.Animals().GetConfigList(CRegister::kReportLayouts).m_items, "Main Details")) {
        state.SkipWithError("no Main Details layout");
        return;
    }
    // As the Print Report dialog asks for it, with a title, page numbers and the date.
    CPrintRequest request;
    request.m_pDocument = &w.database.GetDocument();
    request.m_strConfiguration = layout.m_strPrinterPaper;
    request.m_strDocumentName = "Herd";
    request.m_strHeaderLeft = "Herd";
    request.m_nFlags = kPrintPageNumbers | kPrintDateTime;
    const std::string path = ReportPath("animals.pdf");
    double seconds = 0;
    for (auto _ : state) {
        const double start = ProcessCpuSeconds();
        CRecordIterator all(w.index, 0, CRecordIterator::kAllListed);
        request.m_nPagesPerCopy = all.Count();
        CReportPrinter printer(w.Animals(), layout, all, "Herd");
        if (!PrintToPdfFile(CString::FromUtf8(path), request,
                            [&printer](CPrintBodyJob& job) { return printer.PrintPages(job); }))
            state.SkipWithError("the report did not print");
        seconds += ProcessCpuSeconds() - start;
    }
    const int pages = CountPdfPages(path);
    state.counters["animals"] = double(w.Animals().GetRecordCount());
    state.counters["pages"] = pages;
    state.counters["bytes"] = double(std::filesystem::file_size(path));
    state.counters["cpu_ms_a_page"] = seconds * 1000 / double(state.iterations()) / std::max(pages, 1);
}
BENCHMARK(BM_PrintReportToPdf)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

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
