#pragma once
// Bytes written as hex in tests, laid out by field with blanks and line breaks between them.

#include "platform/base/Types.h"

#include <cstdio>
#include <string>
#include <vector>

inline std::vector<BYTE> FromHex(const std::string& hex)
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

inline std::string Hex(const std::vector<BYTE>& bytes)
{
    std::string out;
    char buffer[4];
    for (BYTE b : bytes) {
        std::snprintf(buffer, sizeof buffer, "%02x", b);
        if (!out.empty()) out += ' ';
        out += buffer;
    }
    return out;
}
