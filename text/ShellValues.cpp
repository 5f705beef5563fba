/*
 * Ranks the machine by its memory at the first query and keeps the class, unless the shell has set
 * one before.
 */
#include "text/ShellValues.h"

#include <unistd.h>

namespace {

constexpr ULONGLONG kUnknownMemoryMegabytes = 4096;

ULONGLONG PhysicalMemoryMegabytes()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    const ULONGLONG megabyte = 1024 * 1024;
    // Rounded up, so a part megabyte counts as a whole one.
    return (ULONGLONG(pages) * ULONGLONG(pageSize) + megabyte - 1) / megabyte;
}

// -1 until first asked or set.
int g_nMachineSpeedLevel = -1;

} // namespace

int SpeedLevelForMemory(ULONGLONG megabytes)
{
    // A failed memory query thus ends in class 4.
    if (megabytes == 0) megabytes = kUnknownMemoryMegabytes;
    if (megabytes > 512) return 4;
    if (megabytes > 256) return 3;
    if (megabytes <= 32) return 0;
    if (megabytes <= 64) return 1;
    return 2;
}

int DisplayColourDepth = 24;
BOOL AmericanEnglish = FALSE;

int MachineSpeedLevel()
{
    // A negative level set earlier counts as unset and is measured again.
    if (g_nMachineSpeedLevel < 0) g_nMachineSpeedLevel = SpeedLevelForMemory(PhysicalMemoryMegabytes());
    return g_nMachineSpeedLevel;
}

void SetMachineSpeedLevel(int level)
{
    g_nMachineSpeedLevel = level;
}
