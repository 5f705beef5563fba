#pragma once
// The run's summary and the clash question are written in UTF-8, so that names reach the user as the
// file wrote them, letters the program cannot keep included: their texts are formatted here.

#include "platform/base/Types.h"

#include <string>
#include <string_view>

// printf with a string of the program's (Windows-1252, turned into UTF-8 first) as the format; every
// text argument must be UTF-8.
std::string FormatUtf8(UINT formatId, ...);

// The text cut to `length` characters, "..." telling of the rest, so that one long value cannot swamp
// a message. A character is never cut in two.
std::string ShortenedUtf8(std::string_view text, size_t length);
