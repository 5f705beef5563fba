/*
 * Computes the checksum one byte at a time, through a 256-entry table built at compile time.
 */
#include "persist/Crc32.h"

#include <array>

namespace {

constexpr std::array<DWORD, 256> MakeCrcTable()
{
    std::array<DWORD, 256> table{};
    for (DWORD i = 0; i < 256; ++i) {
        DWORD value = i;
        for (int bit = 0; bit < 8; ++bit)
            value = (value & 1) ? (value >> 1) ^ 0xEDB88320u : value >> 1;
        // Entry i is what eight single-bit steps make of i, so one lookup replaces eight shifts.
        table[i] = value;
    }
    return table;
}

constexpr std::array<DWORD, 256> kCrcTable = MakeCrcTable();

} // namespace

DWORD ComputeCrc32(const void* bytes, DWORD count)
{
    const BYTE* p = static_cast<const BYTE*>(bytes);
    DWORD crc = 0;
    for (DWORD i = 0; i < count; ++i)
        crc = (crc >> 8) ^ kCrcTable[(crc ^ p[i]) & 0xFF];
    return crc;
}
