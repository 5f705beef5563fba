#pragma once
// Windows-1252, the code page of the program's texts, for the resource compiler. The compiler runs during
// the build and links no project code, so it keeps its own copy of the mapping that platform/base uses.

#include <string>
#include <string_view>

namespace rc {

// 0x80..0x9F; the rest of the code page equals Latin-1. The five codes Windows-1252 leaves unassigned map
// to the control characters of the same number, as the program's own conversion does.
inline constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

inline char16_t Cp1252ToUtf16(unsigned char c)
{
    return c >= 0x80 && c < 0xA0 ? kCp1252High[c - 0x80] : char16_t(c);
}

// False when the character has no Windows-1252 code.
inline bool UnicodeToCp1252(char32_t u, unsigned char* out)
{
    if (u < 0x80 || (u >= 0xA0 && u < 0x100)) {
        *out = static_cast<unsigned char>(u);
        return true;
    }
    for (int k = 0; k < 32; ++k) {
        if (kCp1252High[k] == u) {
            *out = static_cast<unsigned char>(0x80 + k);
            return true;
        }
    }
    return false;
}

// For file names, which the script holds in Windows-1252 and the file system in UTF-8.
inline std::string Cp1252ToUtf8(std::string_view text)
{
    std::string out;
    for (unsigned char c : text) {
        const char16_t u = Cp1252ToUtf16(c);
        if (u < 0x80) {
            out += char(u);
        } else if (u < 0x800) {
            out += char(0xC0 | (u >> 6));
            out += char(0x80 | (u & 0x3F));
        } else {
            out += char(0xE0 | (u >> 12));
            out += char(0x80 | ((u >> 6) & 0x3F));
            out += char(0x80 | (u & 0x3F));
        }
    }
    return out;
}

// Decodes the UTF-8 sequence at text[i] and moves i past it; false (i unchanged) when it is malformed,
// overlong, a surrogate or beyond U+10FFFF.
inline bool DecodeUtf8(std::string_view text, size_t& i, char32_t& u)
{
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
        u = lead;
        ++i;
        return true;
    }
    const int extra = (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : (lead >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + extra >= text.size()) return false;
    char32_t value = lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const unsigned char c = static_cast<unsigned char>(text[i + k]);
        if ((c & 0xC0) != 0x80) return false;
        value = (value << 6) | (c & 0x3F);
    }
    static constexpr char32_t kMinimum[4] = {0, 0x80, 0x800, 0x10000};
    if (value < kMinimum[extra] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return false;
    u = value;
    i += extra + 1;
    return true;
}

} // namespace rc
