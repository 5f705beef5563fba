/*
 * Scans the kernel's status text for four named figures, then prints them as one line of
 * megabytes. The scan is all or nothing, so MemoryUsageText reaches the formatter only with a
 * complete set.
 */
#include "text/ProcessMemory.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// The sum is widened first because a figure may already be the largest int. 1024 gives 1 and 1025
// gives 2.
int RoundUpToMegabytes(int kilobytes)
{
    return int((LONGLONG(kilobytes) + 1023) / 1024);
}

} // namespace

BOOL GetProcessMemoryKb(int& residentKb, int& peakResidentKb, int& virtualKb, int& peakVirtualKb)
{
    // Cleared before the file is opened, so an early return leaves zeros too.
    residentKb = peakResidentKb = virtualKb = peakVirtualKb = 0;
    FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return FALSE;
    struct CField
    {
        const char* m_name;
        int* m_value;
        bool m_found;
    } fields[] = {
        {"VmRSS:", &residentKb, false},
        {"VmHWM:", &peakResidentKb, false},
        {"VmSize:", &virtualKb, false},
        {"VmPeak:", &peakVirtualKb, false},
    };
    char line[256];
    while (std::fgets(line, sizeof(line), status)) {
        for (CField& field : fields) {
            // The names end in their colon, so the number starts right behind the match; sscanf
            // skips the blanks between.
            const size_t length = std::strlen(field.m_name);
            long long value;
            if (std::strncmp(line, field.m_name, length) == 0 &&
                std::sscanf(line + length, "%lld", &value) == 1 && value >= 0) {
                // Virtual sizes of terabytes do occur (address reservations); they show as the most an int
                // holds.
                *field.m_value = int(std::min<long long>(value, 0x7FFFFFFF));
                field.m_found = true;
            }
        }
    }
    std::fclose(status);
    // One missing figure voids the rest, so a caller never sees a partial set.
    for (const CField& field : fields) {
        if (!field.m_found) {
            residentKb = peakResidentKb = virtualKb = peakVirtualKb = 0;
            return FALSE;
        }
    }
    return TRUE;
}

CString FormatMemoryUsageText(int residentKb, int peakResidentKb, int virtualKb, int peakVirtualKb)
{
    CString text;
    text.Format("Mem. Usage %dMb (max %dMb) [virt: %dMb (max %dMb)]", RoundUpToMegabytes(residentKb),
                RoundUpToMegabytes(peakResidentKb), RoundUpToMegabytes(virtualKb),
                RoundUpToMegabytes(peakVirtualKb));
    return text;
}

CString MemoryUsageText()
{
    int figures[4];
    if (!GetProcessMemoryKb(figures[0], figures[1], figures[2], figures[3])) return CString();
    return FormatMemoryUsageText(figures[0], figures[1], figures[2], figures[3]);
}
