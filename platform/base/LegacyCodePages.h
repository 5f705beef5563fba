#pragma once
// The single-byte code pages older programs wrote their files in, read into Unicode through ICU's
// converters: code page 437 of the IBM PC under DOS, and the Macintosh's own Roman one.

#include <string>
#include <string_view>

enum class ELegacyCodePage
{
    kIbmPc437,
    kMacRoman,
};

// The text in Unicode. A byte the converter cannot read (ICU's data missing) becomes U+FFFD.
std::u16string LegacyCodePageToUtf16(std::string_view text, ELegacyCodePage page);
