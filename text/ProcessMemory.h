#pragma once
// The one-line memory usage report of the running program.

#include "platform/base/String.h"
#include "platform/base/Types.h"

// The process's resident memory and its peak, and its virtual memory and its peak, in kilobytes,
// as the kernel reports them (/proc/self/status). All four are 0, and the result FALSE, when a
// figure cannot be had.
BOOL GetProcessMemoryKb(int& residentKb, int& peakResidentKb, int& virtualKb, int& peakVirtualKb);
// "Mem. Usage %dMb (max %dMb) [virt: %dMb (max %dMb)]" with the figures of GetProcessMemoryKb rounded
// up to whole megabytes; the empty text when they cannot be had.
CString MemoryUsageText();
// The same text for given figures.
CString FormatMemoryUsageText(int residentKb, int peakResidentKb, int virtualKb, int peakVirtualKb);
