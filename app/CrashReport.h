#pragma once
// The report of a fatal signal (an invalid memory access, a bad instruction, a division by zero, an
// abort): what faulted and where, the registers and the return addresses on the stack, appended to
// the error log before the program ends with the signal. Everything the handler needs is prepared
// when it is installed, because a signal handler may call only async-signal-safe functions: it
// formats into fixed buffers, names modules from a table taken at installation and writes with
// write(2).

#include "platform/base/String.h"

#include <cstddef>
#include <cstdint>

// Appends to a fixed buffer, cutting what does not fit; always ended with a zero.
class CCrashText
{
public:
    CCrashText(char* buffer, size_t size);
    void Append(const char* text);
    // Upper-case hexadecimal, at least `digits` digits.
    void AppendHex(uintptr_t value, int digits);
    // Padded on the left with `pad` to `width` characters.
    void AppendDecimal(unsigned value, int width, char pad);
    size_t GetLength() const { return m_nLength; }
    const char* Get() const { return m_buffer; }

private:
    char* m_buffer;
    size_t m_nSize;
    size_t m_nLength = 0;
};

// One object the loader had mapped when the handler was installed.
struct CCrashModule
{
    uintptr_t m_start = 0;
    uintptr_t m_end = 0;
    char m_name[64] = {};
};

// What the handler learnt about one fault.
struct CCrashFacts
{
    const char* m_program = ""; // the program's file name
    int m_nSignal = 0;
    uintptr_t m_address = 0; // the faulting instruction
    const char* const* m_registerNames = nullptr;
    const uintptr_t* m_registers = nullptr;
    int m_nRegisters = 0;
    void* const* m_frames = nullptr; // return addresses, innermost first
    int m_nFrames = 0;
    const CCrashModule* m_modules = nullptr;
    int m_nModules = 0;
};

// "SIGSEGV" and the like; "signal" for a signal the report does not catch.
const char* GetCrashSignalName(int signal);
// "<program> caused a <name> at <address>", the registers five to a line, then one line per frame:
// its address and the module holding it with the offset into it, or "<UNKNOWN>".
void FormatCrashReport(const CCrashFacts& facts, CCrashText& text);
// The first of the return addresses that is the faulting instruction, so that the frames of the handler
// and of the signal's return are left out; 0 when none is (a signal sent by another process).
int FindFaultingFrame(void* const* frames, int count, uintptr_t address);
// "Www Mmm dd hh:mm:ss yyyy", the day padded with a blank, for seconds since 1970 in local time.
void FormatCrashTimeStamp(long long localSeconds, CCrashText& text);
// "\nAt ", the time stamp, a line break, the program's path and ":\n": what starts each log entry.
void FormatCrashLogHeading(long long localSeconds, const char* programPath, CCrashText& text);

// The error log in the user's state folder ($XDG_STATE_HOME or ~/.local/state, then "pellidor").
CString GetCrashLogPath();
// The file beside the log that holds the last report until the next start has shown it.
CString GetUnshownCrashReportPath();
// Catches SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT on an alternate stack; on a fault the report is
// appended to the log and written to the unshown-report file, the default action is restored and the
// signal raised again, so that the process ends with it. Installing again replaces the paths. FALSE
// when the alternate stack or a handler cannot be set up.
BOOL InstallCrashReport(const CString& logPath, const CString& unshownPath, const CString& programPath);
// Reads and removes the unshown report; empty when there is none.
CString TakeUnshownCrashReport(const CString& unshownPath);
