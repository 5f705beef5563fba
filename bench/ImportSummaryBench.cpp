// Import Summary after a large import: a CSV of 10,000 / 100,000 cavies, each naming the sire Max with a
// note for him, imported in automatic mode, which keeps what Max holds: the summary lists every note not
// written, about 80 bytes a line. With Cyrillic names every name is listed besides, stored in its Latin
// spelling.
// - BM_OpenImportSummary: the window over the import's own message and list, from the call that opens it
//   to the window painted, its bar's thumb dragged to the end and painted again, then closed by its OK:
//   warm, with "cold_ms" the first window of the process. Its memory: the heap the open window holds
//   and the process's peak over its resident set before, beside the list's bytes. Against
//   BM_PlainLinesShown: the same list's lines found by a plain search for line feeds, and its first and
//   last screen painted by QPainter alone in a widget of the list's size.
// - BM_ImportWithTheSummary: the whole import as the command runs it, the window included, twice in the
//   process (cold, then warm), with the process's peak; against BM_ImportWithoutTheSummary, the same
//   import whose summary goes nowhere.
// Goals: the window's time grows in proportion to its lines; its memory is a small multiple of the list.

#include "BenchMain.h"
#include "bench/CsvImporter.h"
#include "bench/CyrillicLetters.h"
#include "bench/LinkedHerd.h"
#include "bench/ProcessMemory.h"
#include "interchange/import/ImportDriver.h"
#include "interchange/import/gui/ImportDialogQuestions.h"
#include "interchange/import/gui/ImportSummaryDlg.h"
#include "resources/imports.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The cavy's name and notes, its sire's name and notes.
CImportLayout SiresLayout()
{
    CImportLayout layout;
    layout.m_nQuote = CImportLayout::kDoubleQuote;
    for (LPCTSTR field : {"+;15;0;1;1;0,,", "+;5;0;1;1;0,,", "+;27;15;1;1;0,,", "+;27;5;1;1;0,,"})
        layout.AddFieldText(field);
    return layout;
}

// Max with his own note first, then the cavies naming him.
std::string SiresCsv(int kits, bool cyrillic)
{
    const auto name = [cyrillic](const std::string& latin) {
        return cyrillic ? InCyrillicLetters(latin) : latin;
    };
    std::string csv = "\xEF\xBB\xBFName,Notes,Sire,Sire's notes\r\n" + name("Max") + ",His own note,,\r\n";
    for (int kit = 1; kit <= kits; ++kit)
        csv += name("Kit " + std::to_string(kit)) + ",," + name("Max") + ",Seen at the show " +
               std::to_string(kit) + "\r\n";
    return csv;
}

// One showing of Import Summary: from the call that opens it, in milliseconds, the window painted, then
// painted again at its last line, then closed; how far its bar went; when asked, the heap it held once
// painted (counting takes malloc's walk of its free chunks, tens of milliseconds after a large import).
struct CWindowRun
{
    Clock::time_point start;
    double painted = 0;
    double scrolled = 0;
    int scrolledTo = 0;
    bool countHeap = false;
    size_t heapShown = 0;
};

// Acts on the summary window once it shows, as the run's record says.
QTimer* ActOnTheSummaryWindow(CWindowRun& run)
{
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, [&run] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = dynamic_cast<CImportSummaryDlg*>(CWnd::FromQWidget(widget));
            if (!dialog || !widget->isVisible()) continue;
            widget->repaint();
            run.painted = MillisecondsSince(run.start);
            if (run.countHeap) run.heapShown = MallocInUse();
            // The bar's thumb dragged to its end, as the user brings in the last line.
            CWnd* list = dialog->GetDlgItem(IDC_IMPORT_SUMMARY_LIST);
            if (QWidget* box = list ? list->GetQWidget() : nullptr) {
                for (QScrollBar* bar : box->findChildren<QScrollBar*>())
                    if (bar->orientation() == Qt::Vertical && bar->maximum() > 0) {
                        bar->setSliderPosition(bar->maximum());
                        run.scrolledTo = bar->value();
                    }
                box->repaint();
            }
            run.scrolled = MillisecondsSince(run.start);
            CWnd* ok = dialog->GetDlgItem(IDOK);
            if (auto* button = ok ? qobject_cast<QAbstractButton*>(ok->GetQWidget()) : nullptr)
                button->click();
            else
                dialog->EndDialog(IDOK);
            return;
        }
    });
    poll->start(0);
    return poll;
}

// Where the run's summary goes: into its window, to the window benchmarks, or nowhere (the baseline).
enum class ESummaryGoes
{
    kToTheWindow,
    kToTheBenchmark,
    kNowhere,
};

class CBenchSummary : public CDialogImportQuestions
{
public:
    explicit CBenchSummary(ESummaryGoes goes) : m_nGoes(goes) {}
    void ShowSummary(LPCTSTR prompt, const std::string& message, const std::string& list) override
    {
        m_window = CWindowRun();
        m_window.start = Clock::now();
        m_nListBytes = list.size();
        if (m_nGoes == ESummaryGoes::kToTheBenchmark) {
            m_message = message;
            m_list = list;
        } else if (m_nGoes == ESummaryGoes::kToTheWindow) {
            const std::unique_ptr<QTimer> poll(ActOnTheSummaryWindow(m_window));
            CDialogImportQuestions::ShowSummary(prompt, message, list);
        }
    }

    ESummaryGoes m_nGoes;
    CWindowRun m_window;
    size_t m_nListBytes = 0;
    std::string m_message;
    std::string m_list;
};

struct CImportRun
{
    CImportResult result;
    double seconds = 0;
    size_t peak = 0;
};

// The CSV imported into a new database as Database > Import > Text File does in automatic mode.
CImportRun ImportTheSires(const std::string& csv, CBenchSummary& summary)
{
    ForgetSpelledTexts();
    auto herd = std::make_unique<CLinkedHerd>(EHerdStart::kEmpty);
    herd->database.GetRegister(kHerdAnimals)
        .GetConfigList(CRegister::kImportLayouts)
        .SetItem("Herd", SiresLayout().ToText(), CImportLayout::kItemId);
    CCsvImporter importer(herd->database.GetDocument(), csv);
    SetImportQuestions(&summary);
    ResetPeakResident();
    const Clock::time_point start = Clock::now();
    CImportRun run;
    run.result = RunImport(importer);
    run.seconds = MillisecondsSince(start) / 1000;
    run.peak = PeakResidentBytes();
    SetImportQuestions(nullptr);
    return run;
}

// The message and list the import of `kits` cavies gives, made once a process.
const CBenchSummary& ImportedSummary(int kits, bool cyrillic)
{
    static std::map<std::pair<int, bool>, std::unique_ptr<CBenchSummary>> made;
    std::unique_ptr<CBenchSummary>& summary = made[{kits, cyrillic}];
    if (!summary) {
        summary = std::make_unique<CBenchSummary>(ESummaryGoes::kToTheBenchmark);
        ImportTheSires(SiresCsv(kits, cyrillic), *summary);
    }
    return *summary;
}

bool g_windowShown = false;

void BM_OpenImportSummary(benchmark::State& state, bool cyrillic)
{
    const CBenchSummary& texts = ImportedSummary(int(state.range(0)), cyrillic);
    const double listBytes = double(texts.m_list.size());
    CDialogImportQuestions windows;
    const auto show = [&](bool countHeap) {
        CWindowRun run;
        run.countHeap = countHeap;
        const std::unique_ptr<QTimer> poll(ActOnTheSummaryWindow(run));
        run.start = Clock::now();
        windows.ShowSummary("", texts.m_message, texts.m_list);
        const double closed = MillisecondsSince(run.start);
        if (run.scrolledTo <= 0) state.SkipWithError("the list did not scroll");
        return std::make_pair(run, closed);
    };
    if (!g_windowShown) state.counters["cold_ms"] = show(false).second;
    g_windowShown = true;
    for (auto _ : state) {
        const auto [run, closed] = show(false);
        state.SetIterationTime(closed / 1000);
        state.counters["painted_ms"] = run.painted;
        state.counters["at_end_ms"] = run.scrolled;
    }
    // The memory in a showing of its own, untimed.
    const double heapBefore = double(MallocInUse());
    const double residentBefore = double(ResidentBytes());
    ResetPeakResident();
    const CWindowRun counted = show(true).first;
    state.counters["heap_x_list"] = (double(counted.heapShown) - heapBefore) / listBytes;
    state.counters["peak_x_list"] = (double(PeakResidentBytes()) - residentBefore) / listBytes;
    state.counters["list_MB"] = listBytes / 1e6;
}
BENCHMARK_CAPTURE(BM_OpenImportSummary, latin, false)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_OpenImportSummary, cyrillic, true)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// The baseline's window: the lines from the top one on, as many as fit, each drawn in the window's font.
class CPlainLines : public QWidget
{
public:
    CPlainLines(const std::string& text, const std::vector<size_t>& starts) : m_text(text), m_starts(starts)
    {
    }
    size_t m_nTop = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const int height = fontMetrics().height();
        for (size_t line = m_nTop; line < m_starts.size() && int(line - m_nTop) * height < this->height();
             ++line) {
            const size_t end = line + 1 < m_starts.size() ? m_starts[line + 1] - 1 : m_text.size();
            painter.drawText(
                2, int(line - m_nTop + 1) * height,
                QString::fromUtf8(m_text.data() + m_starts[line], qsizetype(end - m_starts[line])));
        }
    }

private:
    const std::string& m_text;
    const std::vector<size_t>& m_starts;
};

void BM_PlainLinesShown(benchmark::State& state, bool cyrillic)
{
    const std::string& list = ImportedSummary(int(state.range(0)), cyrillic).m_list;
    for (auto _ : state) {
        std::vector<size_t> starts{0};
        for (const char *at = list.data(), *end = at + list.size();
             (at = static_cast<const char*>(std::memchr(at, '\n', size_t(end - at)))) != nullptr;)
            starts.push_back(size_t(++at - list.data()));
        CPlainLines lines(list, starts);
        // The list's size in the window.
        lines.resize(460, 265);
        lines.show();
        lines.repaint();
        lines.m_nTop = starts.size() - std::min<size_t>(starts.size(), 16);
        lines.repaint();
        state.counters["lines"] = double(starts.size());
    }
    state.counters["list_MB"] = double(list.size()) / 1e6;
}
BENCHMARK_CAPTURE(BM_PlainLinesShown, latin, false)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlainLinesShown, cyrillic, true)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Two imports in the process, cold and warm, each into a new database.
void ImportTwice(benchmark::State& state, bool cyrillic, bool window)
{
    const int kits = int(state.range(0));
    const std::string csv = SiresCsv(kits, cyrillic);
    CBenchSummary summary(window ? ESummaryGoes::kToTheWindow : ESummaryGoes::kNowhere);
    int round = 0;
    for (auto _ : state) {
        const CImportRun run = ImportTheSires(csv, summary);
        state.SetIterationTime(run.seconds);
        const char* const when = round++ == 0 ? "cold" : "warm";
        state.counters[std::string(when) + "_s"] = run.seconds;
        state.counters[std::string(when) + "_peak_MB"] = double(run.peak) / 1e6;
        if (window) state.counters[std::string(when) + "_window_ms"] = summary.m_window.scrolled;
        if (run.result.m_nOutcome != kImportCommitted || run.result.m_nAdded != kits + 1) {
            state.SkipWithError("not imported");
            break;
        }
        if (window && summary.m_window.scrolledTo <= 0) {
            state.SkipWithError("the summary's list did not scroll");
            break;
        }
    }
    state.counters["list_MB"] = double(summary.m_nListBytes) / 1e6;
}

void BM_ImportWithTheSummary(benchmark::State& state, bool cyrillic)
{
    ImportTwice(state, cyrillic, true);
}
BENCHMARK_CAPTURE(BM_ImportWithTheSummary, latin, false)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK_CAPTURE(BM_ImportWithTheSummary, cyrillic, true)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

void BM_ImportWithoutTheSummary(benchmark::State& state, bool cyrillic)
{
    ImportTwice(state, cyrillic, false);
}
BENCHMARK_CAPTURE(BM_ImportWithoutTheSummary, latin, false)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK_CAPTURE(BM_ImportWithoutTheSummary, cyrillic, true)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return RunBenchmarksWithMemory(argc, argv);
}
