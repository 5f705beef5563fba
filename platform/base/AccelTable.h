#pragma once
// Accelerator tables as resources hold them: 8 bytes an entry, the flags (WORD), the key (WORD: a
// character code, or a virtual-key code with FVIRTKEY), the command id (WORD) and a WORD of padding.
// The flags: FVIRTKEY 0x01, FNOINVERT 0x02, FSHIFT 0x04, FCONTROL 0x08, FALT 0x10, and 0x80 on the last
// entry.

#include "platform/base/Types.h"

#include <vector>

class CAccelTableEntry
{
public:
    BYTE m_fVirt = 0; // the flags, without the mark of the last entry
    WORD m_key = 0;
    WORD m_cmd = 0;

    bool operator==(const CAccelTableEntry& other) const = default;
};

class CAccelTable
{
public:
    std::vector<CAccelTableEntry> m_entries;

    // FALSE, with no entries, when the bytes end before the entry marked as the last.
    BOOL Read(LPCVOID data, size_t size);
};
