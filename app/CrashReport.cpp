/*
 * Records a fatal signal in two files and lets the process end by that signal. InstallCrashReport
 * does the preparation in ordinary code: it fills g_prepared with the paths, the program name, the
 * UTC offset and the module table, then sets OnFatalSignal as the handler. The handler collects
 * registers and stack frames into CCrashFacts, has them formatted through CCrashText into the
 * buffers of g_prepared, and writes the result out. The formatting functions work only on what
 * they are passed. At a later start TakeUnshownCrashReport fetches the report and deletes its
 * file.
 */
#include "app/CrashReport.h"

#include "persist/PathSpelling.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <execinfo.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <ucontext.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

constexpr int kCaughtSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
// Objects past this limit are left out of the table, and frames inside them are then reported as
// "<UNKNOWN>".
constexpr int kMaxCrashModules = 256;
constexpr int kMaxCrashFrames = 64;
constexpr size_t kCrashPathSize = 4096;

// Everything the handler reads, filled at installation; the handler writes only its own buffers.
struct CPreparedCrashReport
{
    char m_logPath[kCrashPathSize] = {};
    char m_unshownPath[kCrashPathSize] = {};
    char m_programPath[kCrashPathSize] = {};
    // Points into m_programPath once installed, so it stays valid as long as g_prepared does.
    const char* m_program = "";
    // Kept because localtime_r is not async-signal-safe; the handler adds this offset to time()
    // instead.
    long m_nUtcOffset = 0; // seconds east of UTC when installed
    CCrashModule m_modules[kMaxCrashModules];
    int m_nModules = 0;
    // The large buffers are members of a static object, so they take no room on the handler's 64
    // KB stack.
    char m_report[32768] = {};
    char m_heading[kCrashPathSize + 64] = {};
};

CPreparedCrashReport g_prepared;
bool g_installed = false;

void CopyBounded(char* target, size_t size, const char* source)
{
    // strncpy writes no ending zero when the source fills the space, hence the explicit one. A
    // 64-byte module name keeps at most 63 characters.
    std::strncpy(target, source, size - 1);
    target[size - 1] = '\0';
}

// Callback of dl_iterate_phdr: a nonzero result ends the walk, zero goes on to the next object.
int AddLoadedModule(dl_phdr_info* info, size_t, void*)
{
    if (g_prepared.m_nModules >= kMaxCrashModules) return 1;
    // The bounds start reversed so that the first loadable segment sets both. An object without
    // one keeps low above high and is skipped.
    uintptr_t low = UINTPTR_MAX;
    uintptr_t high = 0;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_LOAD) continue;
        // Segment addresses are relative to the object's load address. Loaded at 0x10000 with
        // segments at 0x0 (size 0x1000) and 0x3000 (size 0x500), it spans 0x10000 up to but not
        // including 0x13500, gaps included.
        low = std::min<uintptr_t>(low, info->dlpi_addr + segment.p_vaddr);
        high = std::max<uintptr_t>(high, info->dlpi_addr + segment.p_vaddr + segment.p_memsz);
    }
    if (low >= high) return 0;
    CCrashModule& module = g_prepared.m_modules[g_prepared.m_nModules++];
    module.m_start = low;
    module.m_end = high;
    const char* path = info->dlpi_name;
    if (path == nullptr || *path == '\0')
        path = g_prepared.m_programPath; // the loader names the program itself with an empty name
    const char* slash = std::strrchr(path, '/');
    CopyBounded(module.m_name, sizeof module.m_name, slash ? slash + 1 : path);
    return 0;
}

void WriteAll(int fd, const char* text, size_t length)
{
    // write may take only part of the text, so the rest is offered again. An error or a zero
    // result gives up, which keeps the handler from looping forever.
    while (length > 0) {
        const ssize_t written = ::write(fd, text, length);
        if (written <= 0) return;
        text += written;
        length -= static_cast<size_t>(written);
    }
}

#if defined(__x86_64__)
constexpr const char* kRegisterNames[] = {"RAX", "RBX", "RCX", "RDX", "RSI", "RDI", "RBP", "RSP", "R8",
                                          "R9",  "R10", "R11", "R12", "R13", "R14", "R15", "RIP", "EFL"};
// Matched by index with kRegisterNames; a change to one table needs the same change in the other.
constexpr int kRegisterSlots[] = {REG_RAX, REG_RBX, REG_RCX, REG_RDX, REG_RSI, REG_RDI,
                                  REG_RBP, REG_RSP, REG_R8,  REG_R9,  REG_R10, REG_R11,
                                  REG_R12, REG_R13, REG_R14, REG_R15, REG_RIP, REG_EFL};
constexpr int kRegisterCount = sizeof kRegisterSlots / sizeof kRegisterSlots[0];

// `registers` must have room for kRegisterCount values. The result is the number filled, zero
// without a context, and the report then lists no registers.
int ReadRegisters(const void* context, uintptr_t* registers)
{
    if (context == nullptr) return 0;
    const auto* machine = &static_cast<const ucontext_t*>(context)->uc_mcontext;
    for (int i = 0; i < kRegisterCount; ++i)
        registers[i] = static_cast<uintptr_t>(machine->gregs[kRegisterSlots[i]]);
    return kRegisterCount;
}

// This is the address of the instruction that was running, not of the memory it tried to reach.
// FindFaultingFrame looks for the same value among the stack frames.
uintptr_t ReadFaultAddress(const void* context)
{
    return context
               ? static_cast<uintptr_t>(static_cast<const ucontext_t*>(context)->uc_mcontext.gregs[REG_RIP])
               : 0;
}
#else
// Other processors: the report names the fault and the stack, without registers.
constexpr const char* kRegisterNames[] = {""};
constexpr int kRegisterCount = 0;
int ReadRegisters(const void*, uintptr_t*)
{
    return 0;
}
// Zero matches no ordinary return address, so the frames are then reported untrimmed.
uintptr_t ReadFaultAddress(const void*)
{
    return 0;
}
#endif

void OnFatalSignal(int signal, siginfo_t*, void* context)
{
    // At least one element, because C++ has no zero-length arrays and kRegisterCount can be 0.
    uintptr_t registers[kRegisterCount > 0 ? kRegisterCount : 1];
    void* frames[kMaxCrashFrames];
    CCrashFacts facts;
    facts.m_program = g_prepared.m_program;
    facts.m_nSignal = signal;
    facts.m_address = ReadFaultAddress(context);
    facts.m_registerNames = kRegisterNames;
    facts.m_registers = registers;
    facts.m_nRegisters = ReadRegisters(context, registers);
    const int frameCount = ::backtrace(frames, kMaxCrashFrames); // its library was loaded at installation
    // The innermost frames belong to the handler itself. With 12 frames and the fault at index 2,
    // the report starts at frames + 2 and lists 10.
    const int faulting = FindFaultingFrame(frames, frameCount, facts.m_address);
    facts.m_frames = frames + faulting;
    facts.m_nFrames = frameCount - faulting;
    facts.m_modules = g_prepared.m_modules;
    facts.m_nModules = g_prepared.m_nModules;

    CCrashText report(g_prepared.m_report, sizeof g_prepared.m_report);
    FormatCrashReport(facts, report);
    CCrashText heading(g_prepared.m_heading, sizeof g_prepared.m_heading);
    FormatCrashLogHeading(static_cast<long long>(::time(nullptr)) + g_prepared.m_nUtcOffset,
                          g_prepared.m_programPath, heading);

    // The log grows by one entry per fault, readable and writable by its owner only.
    const int log = ::open(g_prepared.m_logPath, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (log >= 0) {
        WriteAll(log, heading.Get(), heading.GetLength());
        WriteAll(log, report.Get(), report.GetLength());
        ::close(log);
    }
    // Truncated, so it holds just the latest report, and without the heading. It is tried even
    // when the log could not be opened.
    const int unshown = ::open(g_prepared.m_unshownPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (unshown >= 0) {
        WriteAll(unshown, report.Get(), report.GetLength());
        ::close(unshown);
    }

    // Ended by the signal itself, so that the status tells the fault and a core dump can follow.
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

CString StateFolder()
{
    // A folder the program cannot spell counts as unset: the report never goes to another folder of its
    // '?' name.
    CString folder;
    if (GetEnvironmentPath("XDG_STATE_HOME", &folder)) return folder;
    if (!GetEnvironmentPath("HOME", &folder)) folder.Empty();
    return folder + "/.local/state";
}

} // namespace

// The buffer belongs to the caller and must outlive this object. Earlier text in it is dropped,
// which lets the handler's static buffers be reused.
CCrashText::CCrashText(char* buffer, size_t size) : m_buffer(buffer), m_nSize(size)
{
    if (m_nSize > 0) m_buffer[0] = '\0';
}

void CCrashText::Append(const char* text)
{
    // One byte is kept for the ending zero, so a buffer of 8 holds 7 characters. Once full,
    // further text is dropped; a null text adds nothing.
    for (; text && *text && m_nLength + 1 < m_nSize; ++text)
        m_buffer[m_nLength++] = *text;
    if (m_nSize > 0) m_buffer[m_nLength] = '\0';
}

void CCrashText::AppendHex(uintptr_t value, int digits)
{
    char reversed[2 * sizeof(uintptr_t) + 1];
    int count = 0;
    // Digits come out lowest first and are turned round below; the loop runs at least once so that
    // 0 gives "0". For 0x1A3 with 4 digits, `reversed` holds "3A1", one zero is padded, and "01A3"
    // is appended.
    do {
        reversed[count++] = "0123456789ABCDEF"[value & 0xF];
        value >>= 4;
    } while (value != 0 && count < static_cast<int>(sizeof reversed) - 1);
    char text[sizeof reversed + 1];
    int length = 0;
    for (int pad = digits - count; pad > 0 && length < static_cast<int>(sizeof reversed) - count; --pad)
        text[length++] = '0';
    while (count > 0)
        text[length++] = reversed[--count];
    text[length] = '\0';
    Append(text);
}

void CCrashText::AppendDecimal(unsigned value, int width, char pad)
{
    char reversed[12];
    int count = 0;
    do {
        reversed[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    char text[32];
    int length = 0;
    // Padding stops at 19 characters, which leaves room in `text` for the ten digits of a 32-bit
    // value. Width is a minimum: 7 at width 2 with '0' gives "07", while 2024 at width 2 stays
    // "2024".
    for (int fill = width - count; fill > 0 && length < 19; --fill)
        text[length++] = pad;
    while (count > 0)
        text[length++] = reversed[--count];
    text[length] = '\0';
    Append(text);
}

const char* GetCrashSignalName(int signal)
{
    switch (signal) {
    case SIGSEGV:
        return "SIGSEGV (invalid memory access)";
    case SIGBUS:
        return "SIGBUS (bus error)";
    case SIGFPE:
        return "SIGFPE (arithmetic error)";
    case SIGILL:
        return "SIGILL (illegal instruction)";
    case SIGABRT:
        return "SIGABRT (abort)";
    default:
        return "signal";
    }
}

void FormatCrashReport(const CCrashFacts& facts, CCrashText& text)
{
    constexpr int kDigits = 2 * sizeof(uintptr_t);
    text.Append(facts.m_program);
    text.Append(" caused a ");
    text.Append(GetCrashSignalName(facts.m_nSignal));
    text.Append(" at ");
    text.AppendHex(facts.m_address, kDigits);
    text.Append("\n");
    for (int i = 0; i < facts.m_nRegisters; ++i) {
        text.Append(facts.m_registerNames[i]);
        text.Append("=");
        text.AppendHex(facts.m_registers[i], kDigits);
        // The second test closes a last line of fewer than five: 18 registers make lines of 5, 5,
        // 5 and 3.
        text.Append((i % 5 == 4 || i + 1 == facts.m_nRegisters) ? "\n" : "  ");
    }
    for (int i = 0; i < facts.m_nFrames; ++i) {
        const auto address = reinterpret_cast<uintptr_t>(facts.m_frames[i]);
        text.AppendHex(address, kDigits);
        text.Append(" ");
        const CCrashModule* holder = nullptr;
        // The end address is exclusive, so an address equal to m_end is not in that module. The
        // first module that fits wins.
        for (int m = 0; m < facts.m_nModules && holder == nullptr; ++m)
            if (address >= facts.m_modules[m].m_start && address < facts.m_modules[m].m_end)
                holder = &facts.m_modules[m];
        if (holder == nullptr)
            text.Append("<UNKNOWN>");
        else {
            text.Append(holder->m_name);
            text.Append("+0x");
            // The offset counts from the module's lowest mapped address, so it stays comparable
            // between runs that load the module elsewhere.
            text.AppendHex(address - holder->m_start, 1);
        }
        text.Append("\n");
    }
}

int FindFaultingFrame(void* const* frames, int count, uintptr_t address)
{
    for (int i = 0; i < count; ++i)
        if (reinterpret_cast<uintptr_t>(frames[i]) == address) return i;
    return 0;
}

void FormatCrashTimeStamp(long long localSeconds, CCrashText& text)
{
    // Starts with Thursday because day 0, 1970-01-01, was one.
    static constexpr const char* kDays[] = {"Thu", "Fri", "Sat", "Sun", "Mon", "Tue", "Wed"};
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    long long days = localSeconds / 86400;
    long long seconds = localSeconds % 86400;
    // C++ division rounds toward zero, so times before 1970 need moving back a day: -1 gives day 0
    // and second -1, corrected to day -1 and second 86399, which is 23:59:59 on Wed Dec 31 1969.
    if (seconds < 0) {
        seconds += 86400;
        --days;
    }
    // The civil date of a day count from 1970-01-01 (a Thursday), in eras of 400 years.
    const long long shifted = days + 719468;
    // Years are counted from March, which puts the leap day last. For 2024-02-29, day 19782:
    // shifted is 739250, era 5, dayOfEra 8765, yearOfEra 23, dayOfYear 365 and monthFromMarch 11,
    // giving day 29 and month 2. The subtraction for negative values makes the division round
    // down.
    const long long era = (shifted >= 0 ? shifted : shifted - 146096) / 146097;
    const long long dayOfEra = shifted - era * 146097;
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long monthFromMarch = (5 * dayOfYear + 2) / 153;
    const unsigned day = static_cast<unsigned>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    const unsigned month =
        static_cast<unsigned>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    // January and February end a year that began in March, so they belong to the next calendar
    // year: 23 + 2000 + 1 is 2024.
    const long long year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);

    // The second addition and remainder keep the index in 0 to 6 for negative days: day -1 gives
    // 6, Wednesday.
    text.Append(kDays[((days % 7) + 7) % 7]);
    text.Append(" ");
    text.Append(kMonths[month - 1]);
    text.Append(" ");
    text.AppendDecimal(day, 2, ' ');
    text.Append(" ");
    text.AppendDecimal(static_cast<unsigned>(seconds / 3600), 2, '0');
    text.Append(":");
    text.AppendDecimal(static_cast<unsigned>(seconds / 60 % 60), 2, '0');
    text.Append(":");
    text.AppendDecimal(static_cast<unsigned>(seconds % 60), 2, '0');
    text.Append(" ");
    text.AppendDecimal(static_cast<unsigned>(year), 4, '0');
}

void FormatCrashLogHeading(long long localSeconds, const char* programPath, CCrashText& text)
{
    text.Append("\nAt ");
    FormatCrashTimeStamp(localSeconds, text);
    text.Append("\n");
    text.Append(programPath);
    text.Append(":\n");
}

CString GetCrashLogPath()
{
    return StateFolder() + "/pellidor/pellidor.err";
}

CString GetUnshownCrashReportPath()
{
    return StateFolder() + "/pellidor/unshown-crash.txt";
}

BOOL InstallCrashReport(const CString& logPath, const CString& unshownPath, const CString& programPath)
{
    std::error_code ignored;
    // A folder that cannot be made does not stop the installation; the handler's open then fails
    // and that file is passed over.
    std::filesystem::create_directories(std::filesystem::path(logPath.ToUtf8()).parent_path(), ignored);
    std::filesystem::create_directories(std::filesystem::path(unshownPath.ToUtf8()).parent_path(), ignored);
    CopyBounded(g_prepared.m_logPath, kCrashPathSize, logPath.ToUtf8().c_str());
    CopyBounded(g_prepared.m_unshownPath, kCrashPathSize, unshownPath.ToUtf8().c_str());
    // Must be filled before the modules are listed, since AddLoadedModule takes the program's own
    // name from it.
    CopyBounded(g_prepared.m_programPath, kCrashPathSize, programPath.ToUtf8().c_str());
    const char* slash = std::strrchr(g_prepared.m_programPath, '/');
    g_prepared.m_program = slash ? slash + 1 : g_prepared.m_programPath;

    const time_t now = ::time(nullptr);
    tm local{};
    if (::localtime_r(&now, &local) != nullptr) g_prepared.m_nUtcOffset = local.tm_gmtoff;
    // Reset so that installing again rebuilds the table instead of adding to it. Libraries loaded
    // after this point are not in it.
    g_prepared.m_nModules = 0;
    ::dl_iterate_phdr(AddLoadedModule, nullptr);
    void* warmUp[1];
    ::backtrace(warmUp, 1); // loads the unwinder now: loading it inside the handler would allocate

    // Signals are set up once; later calls only refresh the prepared data. After a failure the
    // flag stays false, so the next call tries again.
    if (!g_installed) {
        // Static because the kernel uses it long after this function returns. It lets the handler
        // run when the fault was an overflow of the normal stack, and it serves only the thread
        // that made this call.
        static char alternateStack[64 * 1024];
        stack_t stack{};
        stack.ss_sp = alternateStack;
        stack.ss_size = sizeof alternateStack;
        if (::sigaltstack(&stack, nullptr) != 0) return FALSE;
        struct sigaction action
        {
        };
        action.sa_sigaction = OnFatalSignal;
        // Without SA_NODEFER the signal is blocked while its handler runs, so the one raised at
        // the handler's end is delivered when the handler returns.
        action.sa_flags = SA_SIGINFO | SA_ONSTACK;
        ::sigemptyset(&action.sa_mask);
        for (int signal : kCaughtSignals)
            if (::sigaction(signal, &action, nullptr) != 0) return FALSE;
        g_installed = true;
    }
    return TRUE;
}

CString TakeUnshownCrashReport(const CString& unshownPath)
{
    std::ifstream file(unshownPath.ToUtf8(), std::ios::binary);
    if (!file) return CString();
    std::ostringstream content;
    content << file.rdbuf();
    file.close();
    std::error_code ignored;
    // Removed once read, so that a report is handed out once; if removal fails, the next call
    // returns it again.
    std::filesystem::remove(unshownPath.ToUtf8(), ignored);
    return CString::FromUtf8(content.str());
}
