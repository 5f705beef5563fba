/*
 * Changes case, tests for letters and compares texts through three tables built at compile time.
 * The letter table is derived from the two case tables, so a pair added to CasePairs takes effect
 * in all of them. Codes are masked or cast to unsigned bytes before they index a table, since a
 * plain char above 127 may be negative.
 */
#include "text/AnsiChars.h"

#include "text/ByteTable.h"

#include <array>

namespace {

// Each capital with its small letter, beyond the ASCII range.
constexpr unsigned char CasePairs[][2] = {{138, 154}, {140, 156}, {142, 158}, {159, 255}};

// 215 is the multiplication sign, so neither it nor 247, which is 32 higher, changes case.
constexpr bool IsUpperRange(int c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 192 && c <= 222 && c != 215);
}

constexpr ByteTable BuildLowerTable()
{
    ByteTable table{};
    for (int c = 0; c < 256; ++c)
        table[size_t(c)] = (unsigned char)(IsUpperRange(c) ? c + 32 : c);
    // These pairs are not 32 apart (138 and 154 differ by 16), so they are set separately.
    for (const auto& pair : CasePairs)
        table[pair[0]] = pair[1];
    return table;
}

constexpr ByteTable BuildUpperTable()
{
    ByteTable table{};
    for (int c = 0; c < 256; ++c)
        table[size_t(c)] = (unsigned char)c;
    // A loop of its own: in the loop above, the entry for 97 set at 65 would be overwritten when c
    // reached 97.
    for (int c = 0; c < 256; ++c)
        if (IsUpperRange(c)) table[size_t(c + 32)] = (unsigned char)c;
    for (const auto& pair : CasePairs)
        table[pair[1]] = pair[0];
    return table;
}

constexpr ByteTable BuildLetterTable()
{
    ByteTable table{};
    const ByteTable lower = BuildLowerTable();
    const ByteTable upper = BuildUpperTable();
    for (int c = 0; c < 256; ++c)
        table[size_t(c)] = lower[size_t(c)] != c || upper[size_t(c)] != c;
    for (int c : {131, 170, 181, 186, 223})
        table[size_t(c)] = 1;
    return table;
}

constexpr ByteTable LowerTable = BuildLowerTable();
constexpr ByteTable UpperTable = BuildUpperTable();
constexpr ByteTable LetterTable = BuildLetterTable();

} // namespace

BYTE AnsiToUpper(int code)
{
    return UpperTable[size_t(code & 0xFF)];
}

BYTE AnsiToLower(int code)
{
    return LowerTable[size_t(code & 0xFF)];
}

BOOL IsAnsiLetter(int code)
{
    return LetterTable[size_t(code & 0xFF)];
}

void MakeUpperAnsi(CString& text)
{
    const int length = text.GetLength();
    char* p = text.GetBuffer(length);
    for (int i = 0; i < length; ++i)
        p[i] = char(UpperTable[(unsigned char)p[i]]);
    // Passing the length keeps the text whole even if it holds a zero character.
    text.ReleaseBuffer(length);
}

void MakeLowerAnsi(CString& text)
{
    const int length = text.GetLength();
    char* p = text.GetBuffer(length);
    for (int i = 0; i < length; ++i)
        p[i] = char(LowerTable[(unsigned char)p[i]]);
    text.ReleaseBuffer(length);
}

int CompareAnsiNoCaseN(LPCTSTR a, LPCTSTR b, int n)
{
    const unsigned char* pa = reinterpret_cast<const unsigned char*>(a ? a : "");
    const unsigned char* pb = reinterpret_cast<const unsigned char*>(b ? b : "");
    for (; n > 0; --n, ++pa, ++pb) {
        const int ca = LowerTable[*pa];
        const int cb = LowerTable[*pb];
        if (ca != cb) return ca < cb ? -1 : 1;
        // Both texts end here; going on would read past their terminators. If only one ends, its 0
        // is the lower value, so "ab" sorts before "abc".
        if (ca == 0) break;
    }
    return 0;
}

int CompareAnsiNoCase(LPCTSTR a, LPCTSTR b)
{
    return CompareAnsiNoCaseN(a, b, 0x7FFFFFFF);
}
