// The main of every test program: GoogleTest's, with what a run that ends badly needs to say where it
// ended. Everything written reaches the log at once, so that a program ended from outside leaves all it
// said; a program ended by a signal says which test was running; and a program still running when its
// time (PELLIDOR_TEST_TIMEOUT, in seconds, which CTest's time limit of the test also is) is nearly up
// ends itself, naming the test: CTest's own end is a kill that nothing can report. Where the run asks,
// it also lists the cases that skipped (tests/support/SkippedCaseList.h).

#include "tests/support/PrivateUserInside.h"
#include "tests/support/SkippedCaseList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

// The running test's full name, kept where a signal handler can read it without allocating.
char g_runningTest[512] = "(no test yet)";
volatile std::sig_atomic_t g_runningLength = sizeof "(no test yet)" - 1;
unsigned g_timeoutSeconds = 0;

void KeepName(const std::string& name)
{
    g_runningLength = 0;
    const size_t length = std::min(name.size(), sizeof g_runningTest - 1);
    std::memcpy(g_runningTest, name.data(), length);
    g_runningLength = std::sig_atomic_t(length);
}

class CRunningTestKeeper : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo& test) override
    {
        KeepName(std::string(test.test_suite_name()) + "." + test.name());
    }
    void OnTestEnd(const ::testing::TestInfo& test) override
    {
        KeepName(std::string("(after ") + test.test_suite_name() + "." + test.name() + ")");
    }
};

// Only write(2) is safe here.
void Write(const char* text)
{
    const ssize_t ignored = ::write(STDERR_FILENO, text, std::strlen(text));
    (void)ignored;
}

void WriteRunningTest()
{
    const ssize_t ignored = ::write(STDERR_FILENO, g_runningTest, size_t(g_runningLength));
    (void)ignored;
}

// The decimal digits of a number, into a buffer of the caller's.
const char* Digits(unsigned value, char (&buffer)[16])
{
    char* at = buffer + sizeof buffer - 1;
    *at = '\0';
    do {
        *--at = char('0' + value % 10);
        value /= 10;
    } while (value != 0 && at > buffer);
    return at;
}

const char* SignalName(int signal)
{
    switch (signal) {
    case SIGSEGV:
        return "SIGSEGV";
    case SIGBUS:
        return "SIGBUS";
    case SIGFPE:
        return "SIGFPE";
    case SIGILL:
        return "SIGILL";
    case SIGABRT:
        return "SIGABRT";
    case SIGTERM:
        return "SIGTERM";
    case SIGINT:
        return "SIGINT";
    case SIGHUP:
        return "SIGHUP";
    default:
        return "a signal";
    }
}

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTERM, SIGINT, SIGHUP};
struct sigaction g_previous[sizeof kFatalSignals / sizeof kFatalSignals[0]];

void OnFatalSignal(int signal, siginfo_t* info, void*)
{
    Write("\n[  ENDED   ] ");
    Write(SignalName(signal));
    Write(" while this test ran: ");
    WriteRunningTest();
    Write("\n");
    // The handler before ours (the default, or a sanitizer's) takes the signal over. A fault the
    // processor raised is raised again by the same instruction once this returns, with its own
    // address, which a sanitizer reports; any other signal is sent again.
    for (size_t i = 0; i < std::size(kFatalSignals); ++i)
        if (kFatalSignals[i] == signal) sigaction(signal, &g_previous[i], nullptr);
    const bool fault = signal == SIGSEGV || signal == SIGBUS || signal == SIGFPE || signal == SIGILL;
    if (!fault || !info || info->si_code <= 0) raise(signal);
}

void OnTimeUp(int)
{
    char digits[16];
    Write("\n[ TIMEOUT  ] near the end of the program's time limit of ");
    Write(Digits(g_timeoutSeconds, digits));
    Write(" s, still in this test: ");
    WriteRunningTest();
    Write("\n");
    std::signal(SIGABRT, SIG_DFL);
    std::abort();
}

void InstallEndReports()
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new CRunningTestKeeper);
    // A stack of its own, so that a stack overflow is reported too.
    static char alternate[64 * 1024];
    stack_t stack{};
    stack.ss_sp = alternate;
    stack.ss_size = sizeof alternate;
    sigaltstack(&stack, nullptr);
    for (size_t i = 0; i < std::size(kFatalSignals); ++i) {
        struct sigaction action
        {
        };
        action.sa_sigaction = OnFatalSignal;
        action.sa_flags = SA_SIGINFO | SA_ONSTACK;
        sigemptyset(&action.sa_mask);
        sigaction(kFatalSignals[i], &action, &g_previous[i]);
    }
    // The time limit's end comes a tenth of it early (at least five seconds), so that the program
    // still has the time to say where it was.
    if (const char* limit = std::getenv("PELLIDOR_TEST_TIMEOUT")) {
        const long seconds = std::strtol(limit, nullptr, 10);
        if (seconds > 0) {
            g_timeoutSeconds = unsigned(seconds);
            const long early = std::max(seconds / 10, 5L);
            std::signal(SIGALRM, OnTimeUp);
            alarm(unsigned(std::max(seconds - early, 1L)));
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    // Before anything reads the user's folders from the environment.
    if (const std::string error = MovePrivateUserWhereAsked(); !error.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    InstallEndReports();
    ListSkippedCasesWhereAsked(argv[0]);
    return RUN_ALL_TESTS();
}
