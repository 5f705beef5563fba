/*
 * Multiplies sysinfo's memory count by its unit in 64 bits, then truncates.
 */
#include "text/PhysicalMemory.h"

#include <sys/sysinfo.h>

int64_t GetPhysicalMemoryMegabytes()
{
    struct sysinfo info;
    if (::sysinfo(&info) != 0) return 0;
    return int64_t(uint64_t(info.totalram) * info.mem_unit / (uint64_t(1) << 20));
}
