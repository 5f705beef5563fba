// Change Case and Find + Replace of every animal's name through the running program's windows: the
// animal list open in the main window, Record > Advanced > Change Case (or Find + Replace) chosen, the
// dialog's OK, the walk with its progress window and the list's own updates, the summary, and the main
// window painted with the new names. Timed from the OK to that paint. On both herds of
// BulkChangeHerds.h; against the same walk without windows (BM_ChangeCaseOfEveryName,
// BM_FindReplaceOfEveryName) and BM_PlainChangeCase.
// - Cold: a fresh program opens the herd and shows its animals, the file's pages are dropped, then the
//   command runs; "peak_MB" is the program's peak resident set during the command.
// - Warm: the same program runs the command again on the herd opened again.

#include "bench/BulkChangeHerds.h"
#include "bench/BulkChangeRoad.h"
#include "bench/PlainFileIo.h"
#include "bench/ProcessMemory.h"
#include "bench/RunningProgram.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/Wnd.h"
#include "resources/index_editors.h"
#include "resources/record_list.h"
#include "store/registers/Register.h"
#include "text/CaseConversion.h"
#include "ui/entry/ChangeCaseDlg.h"
#include "ui/dialogs/MessageBoxButtons.h"
#include "ui/entry/FindReplaceScopeDlg.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr const char* kColdBulkRoadArgument = "--cold-bulk-road";

double ProcessCpuSeconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

struct CRoadRun
{
    int changed = -1;
    int questions = 0;
    double wall = 0;
    double cpu = 0;
    size_t peak = 0;
};

// The run under way: when its OK was pressed, and what the program's messages said.
CRoadRun* g_run = nullptr;
std::chrono::steady_clock::time_point g_okPressed;
double g_okCpu = 0;

// The summary says how many records changed; a question (a name that would no longer be unique) is
// answered Yes, which leaves that record as it was and goes on.
int AnswerRoadMessage(LPCTSTR text, LPCTSTR, UINT style, UINT, UINT, UINT, LPCTSTR)
{
    if (!g_run) return IDNO;
    const UINT buttons = style & 0xF;
    if (buttons == MB_YESNO || buttons == MB_YESNOCANCEL) {
        ++g_run->questions;
        return IDYES;
    }
    const CString said = text ? text : "";
    int count = 0;
    if (std::sscanf(LPCTSTR(said), "%d", &count) == 1)
        g_run->changed = count;
    else if (said.Find("One ") == 0 || said.Find("1 ") == 0)
        g_run->changed = 1;
    return IDOK;
}

// Presses OK in the command's dialog as soon as it shows, the clocks started as it is pressed.
QTimer* PressOkWhenShown()
{
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, [poll] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (!widget->isVisible()) continue;
            auto* dialog = dynamic_cast<CDialog*>(CWnd::FromQWidget(widget));
            if (!dialog || !dialog->m_hWnd ||
                (!dynamic_cast<CChangeCaseDlg*>(dialog) && !dynamic_cast<CFindReplaceScopeDlg*>(dialog)))
                continue;
            CWnd* ok = dialog->GetDlgItem(IDOK);
            auto* button = ok ? qobject_cast<QAbstractButton*>(ok->GetQWidget()) : nullptr;
            if (!button) continue;
            poll->stop();
            ResetPeakResident();
            g_okCpu = ProcessCpuSeconds();
            g_okPressed = std::chrono::steady_clock::now();
            button->click();
            return;
        }
    });
    poll->start(1);
    return poll;
}

// The command through the main window on the animal list, its dialog answered with the name, upper case
// or the capital "e", and the records it proposes (every animal listed).
CRoadRun RunRoadCommand(CRunningProgram& program, EBulkRoadCommand command)
{
    program.Frame().SendMessage(WM_COMMAND, ID_GOTO_ANIMALS);
    program.Paint();
    program.StopClosingModalWindows();
    CRegister& animals = *program.App().GetDocument()->GetRegister(kHerdAnimals);
    CTextFieldReplace replace;
    SetCapitalEReplace(replace);
    animals.m_nChangeCaseField = kHerdAnimalName;
    animals.m_nChangeCaseCode = CaseConversionUpper;
    animals.SetLastFindReplace(&replace);

    CRoadRun run;
    g_run = &run;
    SetMessageBoxEntryPoint(AnswerRoadMessage);
    std::unique_ptr<QTimer> watch(PressOkWhenShown());
    program.Frame().SendMessage(WM_COMMAND, command == EBulkRoadCommand::kChangeCase
                                                ? ID_RECORD_CHANGE_CASE
                                                : ID_RECORD_FIND_REPLACE);
    program.Paint();
    run.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - g_okPressed).count();
    run.cpu = ProcessCpuSeconds() - g_okCpu;
    run.peak = PeakResidentBytes();
    SetMessageBoxEntryPoint(running_program::AnswerNo);
    g_run = nullptr;
    return run;
}

// The warm runs' program, ended before the application object it runs in.
std::unique_ptr<CRunningProgram> g_program;
bool g_programRan = false;

void ReportRun(benchmark::State& state, const CRoadRun& run, EBenchHerd herd)
{
    state.counters["changed"] = run.changed;
    state.counters["questions"] = run.questions;
    state.counters["cpu_s"] = run.cpu;
    state.counters["peak_MB"] = double(run.peak) / 1e6;
    state.counters["peak_x_file"] = double(run.peak) / BenchHerdBytes(herd);
}

void RunColdRoad(benchmark::State& state, EBenchHerd herd, EBulkRoadCommand command)
{
    const std::string path = BenchHerdPath(herd);
    const std::string folder = std::filesystem::path(path).parent_path().string();
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string commandLine = "'" + self + "' " + kColdBulkRoadArgument + " '" + path + "' '" + folder +
                                    "' " + std::to_string(int(command));
    CRoadRun run;
    for (auto _ : state) {
        FILE* child = ::popen(commandLine.c_str(), "r");
        const int read = child ? std::fscanf(child, "%d %d %lf %lf %zu", &run.changed, &run.questions,
                                             &run.wall, &run.cpu, &run.peak)
                               : 0;
        if (!child || ::pclose(child) != 0 || read != 5 || run.changed <= 0) {
            state.SkipWithError("the fresh program did not run the command");
            return;
        }
        state.SetIterationTime(run.wall);
    }
    ReportRun(state, run, herd);
}

void RunWarmRoad(benchmark::State& state, EBenchHerd herd, EBulkRoadCommand command)
{
    const CString path = CString::FromUtf8(BenchHerdPath(herd));
    KeepSettingsIn(std::filesystem::path(BenchHerdPath(EBenchHerd::kGenerated)).parent_path().string());
    if (!g_program) g_program = std::make_unique<CRunningProgram>();
    CRunningProgram& program = *g_program;
    if (!program.Started()) {
        state.SkipWithError("the program did not start");
        return;
    }
    // The first command of the program fills what a second finds ready (its dialogs, the fonts).
    if (!g_programRan) {
        if (!program.OpenAndPaint(path)) {
            state.SkipWithError("the program did not open the herd");
            return;
        }
        RunRoadCommand(program, command);
        g_programRan = true;
    }
    CRoadRun run;
    for (auto _ : state) {
        if (!program.OpenAndPaint(path)) {
            state.SkipWithError("the program did not open the herd");
            return;
        }
        run = RunRoadCommand(program, command);
        state.SetIterationTime(run.wall);
    }
    // The herd's file is locked while the program has it open: a cold run's program could not open it.
    program.CloseDatabase();
    if (run.changed <= 0) state.SkipWithError("the command changed nothing");
    ReportRun(state, run, herd);
}

void BM_ChangeCaseRoadCold(benchmark::State& state, EBenchHerd herd)
{
    RunColdRoad(state, herd, EBulkRoadCommand::kChangeCase);
}
void BM_ChangeCaseRoadWarm(benchmark::State& state, EBenchHerd herd)
{
    RunWarmRoad(state, herd, EBulkRoadCommand::kChangeCase);
}
void BM_FindReplaceRoadCold(benchmark::State& state, EBenchHerd herd)
{
    RunColdRoad(state, herd, EBulkRoadCommand::kFindReplace);
}
void BM_FindReplaceRoadWarm(benchmark::State& state, EBenchHerd herd)
{
    RunWarmRoad(state, herd, EBulkRoadCommand::kFindReplace);
}

#define BULK_ROAD(function, herd, kind)                                                                      \
    BENCHMARK_CAPTURE(function, herd, kind)                                                                  \
        ->UseManualTime()                                                                                    \
        ->Unit(benchmark::kMillisecond)                                                                      \
        ->Iterations(1)                                                                                      \
        ->Repetitions(1)
BULK_ROAD(BM_ChangeCaseRoadCold, generated, EBenchHerd::kGenerated);
BULK_ROAD(BM_ChangeCaseRoadCold, imported, EBenchHerd::kImported);
BULK_ROAD(BM_ChangeCaseRoadWarm, generated, EBenchHerd::kGenerated);
BULK_ROAD(BM_ChangeCaseRoadWarm, imported, EBenchHerd::kImported);
BULK_ROAD(BM_FindReplaceRoadCold, generated, EBenchHerd::kGenerated);
BULK_ROAD(BM_FindReplaceRoadCold, imported, EBenchHerd::kImported);
BULK_ROAD(BM_FindReplaceRoadWarm, generated, EBenchHerd::kGenerated);
BULK_ROAD(BM_FindReplaceRoadWarm, imported, EBenchHerd::kImported);

} // namespace

bool IsBulkRoadChild(int argc, char** argv)
{
    return argc == 5 && std::string(argv[1]) == kColdBulkRoadArgument;
}

// The child's side of a cold run: the program started on the herd with its animals shown, the file's
// pages dropped, the command timed.
int RunBulkRoadChild(int, char** argv)
{
    const char* path = argv[2];
    KeepSettingsIn(argv[3]);
    const auto command = EBulkRoadCommand(std::atoi(argv[4]));
    CRunningProgram program;
    if (!program.Started() || !program.OpenAndPaint(CString::FromUtf8(path))) {
        std::fprintf(stderr, "the program did not start or open %s\n", path);
        return 1;
    }
    program.Frame().SendMessage(WM_COMMAND, ID_GOTO_ANIMALS);
    program.Paint();
    if (!DropCachedPages(path)) return 1;
    const CRoadRun run = RunRoadCommand(program, command);
    std::printf("%d %d %.9f %.9f %zu\n", run.changed, run.questions, run.wall, run.cpu, run.peak);
    std::fflush(stdout);
    return 0;
}

void EndBulkRoadProgram()
{
    g_program.reset();
}
