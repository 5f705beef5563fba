/*
 * Checks the crash report from its wording to its effect on a dying process. The first tests feed
 * fixed facts, frames and times to the formatting and search functions and compare exact results.
 * The last one crashes forked children through CrashChild; a child's memory is lost to the parent,
 * so the wait status and two files in the scratch folder carry the outcome. The log gathers an
 * entry per crash, while the unshown report holds the latest.
 */
#include "app/CrashReport.h"

#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string ReadWhole(const CString& path)
{
    std::ifstream file(path.ToUtf8(), std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

// The search resumes one character past the start of a match, so overlapping matches count as
// well.
int CountOf(const std::string& text, const std::string& part)
{
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// Runs `fault` in a child that installed the report; answers the child's wait status.
template <typename Fault> int CrashChild(const CString& log, const CString& unshown, Fault fault)
{
    const pid_t child = ::fork();
    if (child == 0) {
        // Exit codes 3 and 4 tell a failed installation from a fault that did not end the child;
        // neither is a death by signal, so the WIFSIGNALED checks catch both. _exit leaves without
        // running exit handlers inherited from the test program.
        if (!InstallCrashReport(log, unshown, "/opt/pellidor/pellidor")) ::_exit(3);
        fault();
        ::_exit(4);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

} // namespace

TEST(CrashReport, ReasonRegistersAndFramesWithTheirModules)
{
    const char* const names[] = {"RAX", "RBX", "RCX", "RDX", "RSI", "RDI"};
    const uintptr_t registers[] = {1, 0xABC, 3, 4, 5, 6};
    CCrashModule modules[1];
    modules[0].m_start = 0x1000;
    modules[0].m_end = 0x2000;
    std::strcpy(modules[0].m_name, "libherd.so");
    // The first frame lies 0x234 past the module's start at 0x1000. The second equals m_end, which
    // is exclusive, so it must be listed as <UNKNOWN>.
    void* const frames[] = {reinterpret_cast<void*>(0x1234), reinterpret_cast<void*>(0x2000)};

    CCrashFacts facts;
    facts.m_program = "pellidor";
    facts.m_nSignal = SIGSEGV;
    facts.m_address = 0x1234;
    facts.m_registerNames = names;
    facts.m_registers = registers;
    facts.m_nRegisters = 6;
    facts.m_frames = frames;
    facts.m_nFrames = 2;
    facts.m_modules = modules;
    facts.m_nModules = 1;
    char buffer[1024];
    CCrashText text(buffer, sizeof buffer);
    FormatCrashReport(facts, text);
    // With 8-byte pointers w is 12 zeros and z is 15, so each value fills 16 digits; RBX is
    // written 0ABC to make up four.
    const std::string w(2 * sizeof(uintptr_t) - 4, '0'); // the leading zeros of a 4-digit address
    const std::string z(2 * sizeof(uintptr_t) - 1, '0');
    EXPECT_EQ(std::string(text.Get()), "pellidor caused a SIGSEGV (invalid memory access) at " + w +
                                           "1234\n" + "RAX=" + z + "1  RBX=" + w + "0ABC  RCX=" + z +
                                           "3  RDX=" + z + "4  RSI=" + z + "5\n" + "RDI=" + z + "6\n" + w +
                                           "1234 libherd.so+0x234\n" + w + "2000 <UNKNOWN>\n");

    // A full buffer cuts the text and stays ended.
    char small[8];
    // Eight bytes hold seven characters and the terminating zero.
    CCrashText cut(small, sizeof small);
    FormatCrashReport(facts, cut);
    EXPECT_EQ(std::string(cut.Get()), "pellido");
}

TEST(CrashReport, FramesStartAtTheFaultingInstruction)
{
    void* const frames[] = {reinterpret_cast<void*>(0x10), reinterpret_cast<void*>(0x20),
                            reinterpret_cast<void*>(0x30), reinterpret_cast<void*>(0x30)};
    // 0x30 stands at indexes 2 and 3; the first one is wanted.
    EXPECT_EQ(FindFaultingFrame(frames, 4, 0x30), 2);
    EXPECT_EQ(FindFaultingFrame(frames, 4, 0x40), 0); // not on the stack: every frame is listed
    EXPECT_EQ(FindFaultingFrame(frames, 0, 0x10), 0);
}

TEST(CrashReport, TimeStampPadsTheDayWithABlank)
{
    struct Case
    {
        long long seconds;
        const char* expected;
    };
    // 951782400 is midnight on a leap day, and 3723 seconds add 1 hour, 2 minutes and 3 seconds;
    // -1 checks a time before 1970.
    const Case cases[] = {
        {0, "Thu Jan  1 00:00:00 1970"},
        {951782400 + 3723, "Tue Feb 29 01:02:03 2000"},
        {1797379199, "Tue Dec 15 23:59:59 2026"},
        {-1, "Wed Dec 31 23:59:59 1969"},
    };
    for (const Case& c : cases) {
        char buffer[64];
        CCrashText text(buffer, sizeof buffer);
        FormatCrashTimeStamp(c.seconds, text);
        EXPECT_EQ(std::string(text.Get()), c.expected) << c.seconds;
    }
    char buffer[128];
    CCrashText heading(buffer, sizeof buffer);
    FormatCrashLogHeading(0, "/opt/p", heading);
    EXPECT_EQ(std::string(heading.Get()), "\nAt Thu Jan  1 00:00:00 1970\n/opt/p:\n");
}

TEST(CrashReport, EachFaultAppendsAnEntryAndEndsWithItsSignal)
{
    CScratchFolder scratch;
    const CString log = scratch.Path("state/pellidor.err");
    const CString unshown = scratch.Path("state/unshown.txt");

    const int segv = CrashChild(log, unshown, [] { std::raise(SIGSEGV); });
    // WTERMSIG has a meaning only for a child ended by a signal, so the test stops here otherwise.
    ASSERT_TRUE(WIFSIGNALED(segv)) << segv;
    EXPECT_EQ(WTERMSIG(segv), SIGSEGV);
    const int abort = CrashChild(log, unshown, [] { std::abort(); });
    ASSERT_TRUE(WIFSIGNALED(abort)) << abort;
    EXPECT_EQ(WTERMSIG(abort), SIGABRT);

    const std::string entries = ReadWhole(log);
    // rfind from position 0 can match only at the very start, so this checks that the log opens
    // with a heading.
    EXPECT_EQ(entries.rfind("\nAt ", 0), 0u);
    EXPECT_EQ(CountOf(entries, "\nAt "), 2);
    EXPECT_EQ(CountOf(entries, "\n/opt/pellidor/pellidor:\npellidor caused a SIGSEGV"), 1);
    EXPECT_EQ(CountOf(entries, "\n/opt/pellidor/pellidor:\npellidor caused a SIGABRT"), 1);
#if defined(__x86_64__)
    EXPECT_EQ(CountOf(entries, "RIP="), 2);
#endif

    // Only the last report waits for the next start, and taking it removes it.
    const CString last = TakeUnshownCrashReport(unshown);
    EXPECT_EQ(last.Str().rfind("pellidor caused a SIGABRT", 0), 0u);
    EXPECT_TRUE(TakeUnshownCrashReport(unshown).IsEmpty());
}
