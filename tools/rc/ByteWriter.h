#pragma once
// Appending little-endian fields to a resource's bytes, for the layouts that resources have.

#include <cstdint>
#include <string>
#include <vector>

namespace rc {

inline void AppendByte(std::vector<unsigned char>& out, uint8_t value)
{
    out.push_back(value);
}

inline void AppendWord(std::vector<unsigned char>& out, uint16_t value)
{
    out.push_back(static_cast<unsigned char>(value & 0xFF));
    out.push_back(static_cast<unsigned char>(value >> 8));
}

inline void AppendDword(std::vector<unsigned char>& out, uint32_t value)
{
    AppendWord(out, uint16_t(value & 0xFFFF));
    AppendWord(out, uint16_t(value >> 16));
}

// A UTF-16 text and its terminating zero.
inline void AppendText(std::vector<unsigned char>& out, const std::u16string& text)
{
    for (char16_t unit : text)
        AppendWord(out, unit);
    AppendWord(out, 0);
}

// Zero bytes up to a multiple of 4, counted from the start of the resource.
inline void AlignToDword(std::vector<unsigned char>& out)
{
    out.resize((out.size() + 3) & ~size_t(3), 0);
}

} // namespace rc
