#pragma once
// Accelerator tables in the layout Windows gives them: 8 bytes an entry, the flags (WORD), the key
// (WORD), the command id (WORD) and a WORD 0; the last entry's flags carry 0x80.

#include <cstdint>
#include <vector>

namespace rc {

enum AcceleratorFlag : uint16_t
{
    kAccelVirtKey = 0x01,
    kAccelNoInvert = 0x02,
    kAccelShift = 0x04,
    kAccelControl = 0x08,
    kAccelAlt = 0x10,
    kAccelEnd = 0x80,
};

struct Accelerator
{
    uint16_t flags = 0; // without kAccelEnd, which the builder sets
    uint16_t key = 0;   // a character code, or a virtual-key code with kAccelVirtKey
    uint16_t id = 0;
};

// `entries` must not be empty: the layout cannot mark the end of an empty table.
std::vector<unsigned char> BuildAcceleratorTable(const std::vector<Accelerator>& entries);

} // namespace rc
