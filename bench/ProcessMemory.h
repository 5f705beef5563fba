#pragma once
// Memory as the process holds it, for the benchmarks' memory goals: the resident set and its peak,
// read from /proc/self/status, which count every allocation with the allocator's own overhead and the
// memory it keeps; and the bytes malloc has handed out, its mapped large blocks included (the record
// store's cluster buffers are such blocks, which counting operator new alone missed).

#include <malloc.h>

#include <cstddef>
#include <fstream>
#include <sstream>
#include <string>

namespace bench_memory {
// A "Vm...:  1234 kB" line of /proc/self/status in bytes; 0 when it cannot be read.
inline size_t StatusBytes(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(status, line)) {
        if (line.compare(0, prefix.size(), prefix) != 0) continue;
        std::istringstream value(line.substr(prefix.size()));
        size_t kilobytes = 0;
        value >> kilobytes;
        return kilobytes * 1024;
    }
    return 0;
}
} // namespace bench_memory

inline size_t ResidentBytes()
{
    return bench_memory::StatusBytes("VmRSS");
}

inline size_t PeakResidentBytes()
{
    return bench_memory::StatusBytes("VmHWM");
}

// Starts the peak over from the resident set as it is now.
inline void ResetPeakResident()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

inline size_t MallocInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}
