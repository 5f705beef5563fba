/*
 * Formats and shortens UTF-8 text for the messages of an import.
 */
#include "interchange/import/ImportTextFormat.h"

#include "platform/base/String.h"

#include <cstdarg>
#include <cstdio>

std::string FormatUtf8(UINT formatId, ...)
{
    const std::string format = LoadedString(formatId).ToUtf8();
    va_list args;
    va_start(args, formatId);
    va_list copy;
    // The measuring call uses up its argument list, so it gets a copy and the second call reads
    // args.
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format.c_str(), copy);
    va_end(copy);
    std::string text;
    if (length > 0) {
        // Room for the terminator vsnprintf writes: length 10 needs 11 bytes, then the text is cut
        // back to 10.
        text.resize(size_t(length) + 1);
        std::vsnprintf(text.data(), text.size(), format.c_str(), args);
        text.resize(size_t(length));
    }
    va_end(args);
    return text;
}

std::string ShortenedUtf8(std::string_view text, size_t length)
{
    size_t characters = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // A byte that begins a character (no continuation byte 10xxxxxx).
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        // With length 3, "abcd" becomes "abc..." while "abc" stays whole.
        if (characters++ == length) return std::string(text.substr(0, i)) + "...";
    }
    return std::string(text);
}
