#pragma once
// The CRC-32 of the sealed data files and of other checks of the program's own.

#include "platform/base/Types.h"

// The reflected CRC-32 of IEEE 802.3, but with the register starting at 0 and no final inversion,
// as the stored check values were computed: "abc" gives 0xCA6598D0, no bytes give 0.
DWORD ComputeCrc32(const void* bytes, DWORD count);
