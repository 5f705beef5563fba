// Accelerator tables.

#include "fuzz/FuzzTarget.h"
#include "platform/base/AccelTable.h"

void FuzzOneInput(const BYTE* data, size_t size)
{
    CAccelTable table;
    table.Read(data, size);
}

std::vector<FuzzBytes> FuzzSeeds()
{
    // Ctrl+O for command 100, F5 (a virtual key) for 101, the last entry marked.
    return {{0x09, 0x00, 'O', 0x00, 100, 0x00, 0x00, 0x00, 0x81, 0x00, 0x74, 0x00, 101, 0x00, 0x00, 0x00}};
}
