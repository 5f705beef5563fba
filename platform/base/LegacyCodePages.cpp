#include "platform/base/LegacyCodePages.h"

#include <unicode/ucnv.h>

#include <array>

namespace {

using CUpperHalf = std::array<char16_t, 128>;

// The characters of bytes 0x80 to 0xFF, asked of the converter once. The lower half is ASCII in both
// pages and is read as such: ICU's IBM table swaps three control codes (0x1A, 0x1C, 0x7F) as IBM's
// hosts use them, which a PC's files do not.
CUpperHalf ReadUpperHalf(const char* converterName)
{
    CUpperHalf half;
    half.fill(0xFFFD);
    UErrorCode status = U_ZERO_ERROR;
    UConverter* converter = ucnv_open(converterName, &status);
    if (U_FAILURE(status)) return half;
    for (size_t n = 0; n < half.size(); ++n) {
        const char byte = char(0x80 + n);
        UChar read[4];
        status = U_ZERO_ERROR;
        const int32_t length = ucnv_toUChars(converter, read, 4, &byte, 1, &status);
        if (U_SUCCESS(status) && length == 1) half[n] = read[0];
    }
    ucnv_close(converter);
    return half;
}

const CUpperHalf& UpperHalf(ELegacyCodePage page)
{
    // ICU's table reads 0xE6 of code page 437 as the Greek mu; the code page's own table, and the
    // programs that wrote it, mean the micro sign, which the program's letters hold.
    static const CUpperHalf ibmPc = [] {
        CUpperHalf half = ReadUpperHalf("ibm-437");
        half[0xE6 - 0x80] = 0x00B5;
        return half;
    }();
    static const CUpperHalf macRoman = ReadUpperHalf("macintosh");
    return page == ELegacyCodePage::kIbmPc437 ? ibmPc : macRoman;
}

} // namespace

std::u16string LegacyCodePageToUtf16(std::string_view text, ELegacyCodePage page)
{
    const CUpperHalf& upper = UpperHalf(page);
    std::u16string out;
    out.reserve(text.size());
    for (const char c : text) {
        const unsigned char code = static_cast<unsigned char>(c);
        out += code < 0x80 ? char16_t(code) : upper[code - 0x80];
    }
    return out;
}
