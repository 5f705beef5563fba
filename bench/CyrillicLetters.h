#pragma once
// A text of the import benchmarks with each Latin letter a Cyrillic one, so that every value holding
// letters needs its Latin spelling; other characters as in Windows-1252, in UTF-8.

#include "platform/base/Codepage.h"

#include <string>
#include <string_view>

inline std::string InCyrillicLetters(std::string_view latin)
{
    static const char* const kLower[26] = {"а", "б", "ц", "д", "е", "ф", "г", "х", "и", "й", "к", "л", "м",
                                           "н", "о", "п", "я", "р", "с", "т", "у", "в", "ш", "ж", "ы", "з"};
    static const char* const kUpper[26] = {"А", "Б", "Ц", "Д", "Е", "Ф", "Г", "Х", "И", "Й", "К", "Л", "М",
                                           "Н", "О", "П", "Я", "Р", "С", "Т", "У", "В", "Ш", "Ж", "Ы", "З"};
    std::string text;
    text.reserve(latin.size() * 2);
    for (const char c : latin) {
        if (c >= 'a' && c <= 'z')
            text += kLower[c - 'a'];
        else if (c >= 'A' && c <= 'Z')
            text += kUpper[c - 'A'];
        else
            text += Cp1252ToUtf8(std::string_view(&c, 1));
    }
    return text;
}
