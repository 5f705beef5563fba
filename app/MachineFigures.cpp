/*
 * Reads the physical memory once and derives the performance level and the working memory from it.
 * The two conversions take their input as arguments, so they give the same answer on any machine.
 */
#include "app/MachineFigures.h"

#include <algorithm>
#include <unistd.h>

namespace {

constexpr std::uint64_t kMegabyte = 1 << 20;
constexpr int kUnknownMemoryMb = 4096;
constexpr int kMinimumWorkingMemoryMb = 8;

} // namespace

int MegabytesOfMemory(std::uint64_t bytes)
{
    // Tested first because adding the rounding term to all ones would wrap round to a tiny size.
    if (bytes == ~std::uint64_t(0)) return kUnknownMemoryMb;
    // Rounds up: 1048577 bytes give 2.
    return int((bytes + kMegabyte - 1) / kMegabyte);
}

int PerformanceLevelFor(int memoryMb, BOOL slowMachine)
{
    int level = slowMachine ? 0 : 2;
    const int cap = slowMachine ? 2 : 4;
    if (memoryMb > 512)
        level = 4;
    else if (memoryMb > 256)
        level = 3;
    else if (memoryMb <= 32)
        level = 0;
    else if (memoryMb <= 64)
        level = 1;
    // The cap comes last: a slow machine with 1024 MB reaches level 4 above and leaves with 2.
    return std::min(std::clamp(level, 0, 4), cap);
}

int GetTotalPhysicalMemoryMB()
{
    static const int megabytes = [] {
        const long pages = ::sysconf(_SC_PHYS_PAGES);
        const long pageSize = ::sysconf(_SC_PAGESIZE);
        if (pages <= 0 || pageSize <= 0) return kUnknownMemoryMb;
        return MegabytesOfMemory(std::uint64_t(pages) * std::uint64_t(pageSize));
    }();
    return megabytes;
}

int GetPerformanceLevel()
{
    static const int level = PerformanceLevelFor(GetTotalPhysicalMemoryMB(), FALSE);
    return level;
}

std::uint64_t GetWorkingMemoryBytes()
{
    // Widened to 64 bits before multiplying, since 2048 MB in bytes no longer fits an int. With 20
    // MB the quarter is 5, raised to 8.
    return std::uint64_t(std::max(GetTotalPhysicalMemoryMB() / 4, kMinimumWorkingMemoryMb)) * kMegabyte;
}
