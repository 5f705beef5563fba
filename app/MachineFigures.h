#pragma once
// Figures of the machine that decide how much work the program takes on at once: the physical memory
// and a performance level from 0 (least) to 4, which background work and caches scale by. There is
// no "slow machine" flag on this system, so the running program never counts as one.

#include "platform/base/Types.h"

#include <cstdint>

// Whole megabytes of `bytes`, rounded up; 4096 for a size reported as all ones (unknown).
int MegabytesOfMemory(std::uint64_t bytes);
// The level for `memoryMb` of memory: 2 by default (0 on a slow machine), 4 above 512 MB, 3 above
// 256 MB, 1 from 33 to 64 MB, 0 at 32 MB or less; a slow machine goes no higher than 2.
int PerformanceLevelFor(int memoryMb, BOOL slowMachine);

// The running machine's, read once.
int GetTotalPhysicalMemoryMB();
int GetPerformanceLevel();
// The memory the program sets itself for working data: a quarter of the physical memory, at least
// 8 MB, in bytes.
std::uint64_t GetWorkingMemoryBytes();
