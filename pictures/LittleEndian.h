#pragma once
// The little-endian words of file headers, appended to the bytes being built.

#include "platform/base/Types.h"

#include <vector>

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
