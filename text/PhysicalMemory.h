#pragma once
// The machine's physical memory, as the system reports it.

#include <cstdint>

// Whole megabytes of physical memory (sysinfo); 0 when the system does not say.
int64_t GetPhysicalMemoryMegabytes();
