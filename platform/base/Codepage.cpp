/*
 * Converts text between Windows-1252, UTF-8 and UTF-16 one character at a time, with Unicode code
 * points as the common middle form. Cp1252ToUnicode and UnicodeToCp1252 share one table for 0x80
 * to 0x9F, so the two directions cannot drift apart. The converting functions differ mainly in how
 * they treat a character without a code: some substitute, the Try forms refuse the whole text.
 */
#include "platform/base/Codepage.h"

namespace {

// 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The lead byte tells the length and each following byte carries six bits: U+20AC becomes E2 82
// AC.
void AppendUtf8(std::string& out, char32_t u)
{
    if (u < 0x80) {
        out += char(u);
    } else if (u < 0x800) {
        out += char(0xC0 | (u >> 6));
        out += char(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
        out += char(0xE0 | (u >> 12));
        out += char(0x80 | ((u >> 6) & 0x3F));
        out += char(0x80 | (u & 0x3F));
    } else {
        out += char(0xF0 | (u >> 18));
        out += char(0x80 | ((u >> 12) & 0x3F));
        out += char(0x80 | ((u >> 6) & 0x3F));
        out += char(0x80 | (u & 0x3F));
    }
}

// Decodes one UTF-8 sequence at text[i]; returns U+FFFD (and consumes one byte) when malformed.
char32_t NextUtf8(std::string_view text, size_t& i)
{
    const unsigned char lead = text[i];
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    // The high bits of the lead byte give the number of bytes to follow: 110 means 1, 1110 means
    // 2, 11110 means 3. A stray continuation byte fits none of them and gives -1.
    const int extra = (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : (lead >> 3) == 30 ? 3 : -1;
    // The last byte needed is at i + extra, so this also catches a sequence cut off by the end of
    // the text before anything is read there.
    if (extra < 0 || i + extra >= text.size()) {
        ++i;
        return 0xFFFD;
    }
    // The mask keeps only the payload of the lead byte: 0x1F, 0x0F or 0x07 for 1, 2 or 3 following
    // bytes.
    char32_t u = lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const unsigned char c = text[i + k];
        if ((c & 0xC0) != 0x80) {
            // Moving one byte lets the next call start at the byte that broke the sequence, which
            // may begin a character of its own.
            ++i;
            return 0xFFFD;
        }
        u = (u << 6) | (c & 0x3F);
    }
    static constexpr char32_t kMinimum[4] = {0, 0x80, 0x800, 0x10000};
    i += extra + 1;
    // Well-formed bits can still be an invalid character: C0 80 yields 0, below the minimum of
    // 0x80 for two bytes. Surrogates and values above 0x10FFFF are refused too.
    if (u < kMinimum[extra] || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF)) return 0xFFFD;
    return u;
}

} // namespace

char32_t DecodeUtf8(std::string_view text, size_t& i)
{
    return NextUtf8(text, i);
}

char32_t Cp1252ToUnicode(unsigned char c)
{
    return c >= 0x80 && c < 0xA0 ? char32_t(kHighControls[c - 0x80]) : char32_t(c);
}

bool UnicodeToCp1252(char32_t u, unsigned char* out)
{
    if (u < 0x80 || (u >= 0xA0 && u < 0x100)) {
        *out = static_cast<unsigned char>(u);
        return true;
    }
    // The position in the table is the code less 0x80, so U+20AC, found at 0, gives 0x80. The
    // characters U+0080 to U+009F reach this search as well, and only the five that stand in the
    // table are found.
    for (int k = 0; k < 32; ++k) {
        if (kHighControls[k] == u) {
            *out = static_cast<unsigned char>(0x80 + k);
            return true;
        }
    }
    return false;
}

std::string Cp1252ToUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    // The unsigned type matters: a negative char would miss the table range and convert to a wrong
    // code point.
    for (unsigned char c : text)
        AppendUtf8(out, Cp1252ToUnicode(c));
    return out;
}

std::string Utf8ToCp1252(std::string_view text, char replacement)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        unsigned char c;
        out += UnicodeToCp1252(NextUtf8(text, i), &c) ? char(c) : replacement;
    }
    return out;
}

bool TryUtf8ToCp1252(std::string_view text, std::string* out)
{
    // Built aside and moved out at the end, so a refusal halfway leaves the caller's string alone.
    std::string result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        // A malformed sequence decodes as U+FFFD, which has no code either.
        const char32_t u = NextUtf8(text, i);
        unsigned char c;
        if (u == 0 || !UnicodeToCp1252(u, &c)) return false;
        result += char(c);
    }
    *out = std::move(result);
    return true;
}

std::u16string Cp1252ToUtf16(std::string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    // Every value the code page maps to lies below 0x10000, so one unit is enough.
    for (unsigned char c : text)
        out += char16_t(Cp1252ToUnicode(c));
    return out;
}

std::string Utf16ToCp1252(std::u16string_view text, char replacement)
{
    std::string out;
    out.reserve(text.size());
    // Units are converted singly, so a surrogate pair yields two replacements.
    for (char16_t u : text) {
        unsigned char c;
        // Surrogates never map to a single-byte code.
        out += UnicodeToCp1252(u, &c) ? char(c) : replacement;
    }
    return out;
}

bool TryUtf16ToCp1252(std::u16string_view text, std::string* out)
{
    std::string result;
    result.reserve(text.size());
    for (char16_t u : text) {
        unsigned char c;
        if (u == 0 || !UnicodeToCp1252(u, &c)) return false;
        result += char(c);
    }
    *out = std::move(result);
    return true;
}

std::string Utf16ToUtf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t u = text[i];
        const bool high = u >= 0xD800 && u <= 0xDBFF;
        if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            // Each half supplies ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200, which is
            // U+1F600. The extra step of i skips the low half just used.
            u = 0x10000 + ((u - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            u = 0xFFFD;
        }
        AppendUtf8(out, u);
    }
    return out;
}
