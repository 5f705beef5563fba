#pragma once
// The little-endian words of file headers, read from the bytes or appended to the bytes being built.

#include "platform/base/Types.h"

#include <vector>

inline DWORD ReadLittleEndian32(const BYTE* bytes)
{
    return DWORD(bytes[0]) | DWORD(bytes[1]) << 8 | DWORD(bytes[2]) << 16 | DWORD(bytes[3]) << 24;
}

inline void AppendLittleEndian16(std::vector<BYTE>& out, DWORD value)
{
    out.push_back(BYTE(value));
    out.push_back(BYTE(value >> 8));
}

inline void AppendLittleEndian32(std::vector<BYTE>& out, DWORD value)
{
    AppendLittleEndian16(out, value & 0xFFFF);
    AppendLittleEndian16(out, value >> 16);
}
