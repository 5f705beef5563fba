#include "text/Latin9.h"

#include "platform/base/Codepage.h"
#include "text/ByteTable.h"

#include <array>
#include <cstdio>
#include <cstring>

namespace {

// Each character that the two code pages place differently: its Windows-1252 code, its
// ISO-8859-15 code and its UTF-16 code.
struct CMovedChar
{
    unsigned char ansi;
    unsigned char latin9;
    WORD unicode;
};

constexpr CMovedChar MovedChars[] = {
    {128, 164, 0x20AC}, {138, 166, 0x0160}, {140, 188, 0x0152}, {142, 180, 0x017D},
    {154, 168, 0x0161}, {156, 189, 0x0153}, {158, 184, 0x017E}, {159, 190, 0x0178},
};

constexpr ByteTable BuildAnsiToLatin9Table()
{
    ByteTable table{};
    for (int c = 0; c < 256; ++c)
        table[size_t(c)] = (unsigned char)c;
    for (const CMovedChar& moved : MovedChars)
        table[moved.ansi] = moved.latin9;
    return table;
}

constexpr ByteTable BuildLatin9ToAnsiTable()
{
    ByteTable table{};
    for (int c = 0; c < 256; ++c)
        table[size_t(c)] = (unsigned char)c;
    for (const CMovedChar& moved : MovedChars)
        table[moved.latin9] = moved.ansi;
    return table;
}

constexpr std::array<WORD, 256> BuildLatin9ToUnicodeTable()
{
    std::array<WORD, 256> table{};
    for (int c = 0; c < 256; ++c)
        table[size_t(c)] = WORD(c >= 128 && c <= 159 ? 161 : c);
    for (const CMovedChar& moved : MovedChars)
        table[moved.latin9] = moved.unicode;
    return table;
}

constexpr ByteTable AnsiToLatin9Table = BuildAnsiToLatin9Table();
constexpr ByteTable Latin9ToAnsiTable = BuildLatin9ToAnsiTable();
constexpr std::array<WORD, 256> Latin9ToUnicodeTable = BuildLatin9ToUnicodeTable();

// The Windows-1252 characters whose codes ISO-8859-15 gives to the moved characters.
bool HasNoLatin9Code(unsigned char c)
{
    switch (c) {
    case 164:
    case 166:
    case 168:
    case 180:
    case 184:
    case 188:
    case 189:
    case 190:
        return true;
    default:
        return false;
    }
}

void ConvertInPlace(LPTSTR text, const ByteTable& table)
{
    if (!text) return;
    for (unsigned char* p = reinterpret_cast<unsigned char*>(text); *p; ++p)
        *p = table[*p];
}

} // namespace

WORD Latin9ToUnicode(int code)
{
    return Latin9ToUnicodeTable[size_t(code & 0xFF)];
}

BYTE UnicodeToAnsi(int code)
{
    if (code >= 0 && code < 256) return BYTE(code);
    // The curly quotes, dashes and the other characters of 128-159, which the XML export writes as
    // references to their code points, come back as their bytes.
    unsigned char ansi = 161;
    UnicodeToCp1252(char32_t(code), &ansi);
    return ansi;
}

void Latin9ToAnsi(LPTSTR text)
{
    ConvertInPlace(text, Latin9ToAnsiTable);
}

void AnsiToLatin9(LPTSTR text)
{
    ConvertInPlace(text, AnsiToLatin9Table);
}

CString AnsiToLatin9WithReferences(LPCTSTR text)
{
    CString result;
    if (!text) return result;
    const size_t length = std::strlen(text);
    size_t references = 0;
    for (size_t i = 0; i < length; ++i)
        references += HasNoLatin9Code((unsigned char)text[i]);
    // Each reference ("&#nnn;") takes six bytes in place of one.
    char* out = result.GetBufferSetLength(int(length + 5 * references));
    for (size_t i = 0; i < length; ++i) {
        const unsigned char c = (unsigned char)text[i];
        if (HasNoLatin9Code(c)) {
            std::memcpy(out, "&#", 2);
            out[2] = char('0' + c / 100);
            out[3] = char('0' + c / 10 % 10);
            out[4] = char('0' + c % 10);
            out[5] = ';';
            out += 6;
        } else {
            *out++ = char(AnsiToLatin9Table[c]);
        }
    }
    return result;
}
