#pragma once
// Bytes written as hex in tests: golden values laid out by field with blanks and line breaks between
// them, and stored bytes shown as plain hex digits.

#include "platform/base/Types.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// Blanks and line breaks only group the fields.
inline std::vector<BYTE> FromHex(std::string_view hex)
{
    std::vector<BYTE> bytes;
    std::string digits;
    for (char c : hex) {
        if (c == ' ' || c == '\n') continue;
        digits += c;
        if (digits.size() == 2) {
            bytes.push_back(BYTE(std::stoi(digits, nullptr, 16)));
            digits.clear();
        }
    }
    return bytes;
}

inline std::string Hex(const BYTE* data, size_t size)
{
    std::string hex;
    char digits[3];
    for (size_t i = 0; i < size; ++i) {
        std::snprintf(digits, sizeof digits, "%02x", data[i]);
        hex += digits;
    }
    return hex;
}

inline std::string Hex(const std::vector<BYTE>& bytes)
{
    return Hex(bytes.data(), bytes.size());
}

// A golden value with its grouping removed, to compare with Hex.
inline std::string WithoutSpaces(std::string_view hex)
{
    std::string digits;
    for (char c : hex) {
        if (c != ' ' && c != '\n') digits += c;
    }
    return digits;
}
