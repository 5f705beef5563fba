#include "text/Fold.h"

#include "text/AnsiChars.h"
#include "text/ByteTable.h"
#include "text/TextBuffer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The fold list: each group is its base letter, the Windows-1252 codes that fold to it, then 0;
// a further 0 ends the list. Codes not listed fold to themselves (€, £ and ÷ among them).
// clang-format off
constexpr int FoldList[] = {
    'a', 170, 224, 225, 226, 227, 228, 229, 230, 0,
    'e', 232, 233, 234, 235, 0,
    'i', 236, 237, 238, 239, 0,
    'o', 156, 186, 242, 243, 244, 245, 246, 248, 0,
    'u', 181, 249, 250, 251, 252, 0,
    'c', 162, 231, 0,
    'n', 241, 0,
    'y', 253, 255, 0,
    's', 154, 223, 0,
    't', 240, 254, 0,
    'x', 215, 0,
    'z', 158, 0,
    'f', 131, 0,
    'A', 192, 193, 194, 195, 196, 197, 198, 0,
    'C', 199, 0,
    'E', 200, 201, 202, 203, 0,
    'I', 204, 205, 206, 207, 0,
    'O', 140, 210, 211, 212, 213, 214, 216, 0,
    'U', 217, 218, 219, 220, 0,
    'T', 208, 222, 0,
    'N', 209, 0,
    'Y', 159, 165, 221, 0,
    'S', 138, 0,
    'Z', 142, 0,
    0,
};
// clang-format on

// The tables are constant data built by the compiler: no first-use check in the comparison loops.
constexpr ByteTable BuildFoldTable()
{
    ByteTable table{};
    for (int c = 0; c < 256; ++c)
        table[size_t(c)] = (unsigned char)c;
    for (size_t i = 0; FoldList[i] != 0; ++i) {
        const int base = FoldList[i];
        for (++i; FoldList[i] != 0; ++i)
            table[size_t(FoldList[i])] = (unsigned char)base;
    }
    return table;
}

constexpr ByteTable BuildFoldNoCaseTable()
{
    ByteTable table = BuildFoldTable();
    for (unsigned char& c : table)
        if (c >= 'a' && c <= 'z') c = (unsigned char)(c - 32);
    return table;
}

// The capitals this family knows. 224-254 map to 192-222 as one range, so ÷ (247) maps to × (215);
// ž (158) has no entry. Only IsLowerLetter reads it; case conversion uses text/AnsiChars.h.
constexpr ByteTable BuildFoldUpperTable()
{
    ByteTable table{};
    for (int c = 0; c < 256; ++c)
        table[size_t(c)] = (unsigned char)c;
    for (int c = 'a'; c <= 'z'; ++c)
        table[size_t(c)] = (unsigned char)(c - 32);
    for (int c = 192; c <= 222; ++c)
        table[size_t(c + 32)] = (unsigned char)c;
    table[255] = 159;
    table[156] = 140;
    table[154] = 138;
    return table;
}

constexpr ByteTable FoldTable = BuildFoldTable();
constexpr ByteTable FoldNoCaseTable = BuildFoldNoCaseTable();
constexpr ByteTable FoldUpperTable = BuildFoldUpperTable();

// The characters that plain-letter conversion writes as two letters; the comparisons never use
// this: they compare Æ as A.
const char* ExpansionOf(unsigned char c)
{
    switch (c) {
    case 198:
        return "Ae";
    case 208:
        return "Th";
    case 222:
        return "Th";
    case 223:
        return "ss";
    case 230:
        return "ae";
    case 240:
        return "th";
    case 254:
        return "th";
    default:
        return nullptr;
    }
}

inline const unsigned char* Bytes(LPCTSTR text)
{
    return reinterpret_cast<const unsigned char*>(text);
}

int Sign(int v)
{
    return v < 0 ? -1 : v > 0 ? 1 : 0;
}

// Equal bytes fold equally, so the comparisons skip the common start 16 bytes at a time and use the
// table only from the first byte that differs: names in a sorted list share long prefixes, and a
// byte at a time would make a folded comparison several times slower than a plain one. Every read
// lies inside the texts, terminators included. The texts are measured first for that: the C
// library's strlen is far faster than a byte walk, and a block that might run past a terminator is
// never read, not even one that could not fault.
#if defined(__SSE2__)
inline __m128i LoadBlock(const unsigned char* p)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

// Bit k set when byte k of the 16 at a equals byte k of the 16 at b.
inline uint32_t EqualMask(const unsigned char* a, const unsigned char* b)
{
    return uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(LoadBlock(a), LoadBlock(b))));
}
#endif

// Byte k of the text is bits 8k to 8k+7 of the word, whatever the machine's byte order.
inline uint64_t LoadWord(const unsigned char* p)
{
    uint64_t word;
    std::memcpy(&word, p, sizeof word);
    if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
    return word;
}

// The first index below n where a and b differ, or n. Both must hold at least n bytes.
inline size_t FirstDifference(const unsigned char* a, const unsigned char* b, size_t n)
{
    size_t i = 0;
#if defined(__SSE2__)
    if (n >= 16) {
        for (; n - i > 32; i += 16) {
            const uint32_t equal = EqualMask(a + i, b + i);
            if (equal != 0xFFFF) return i + size_t(std::countr_one(equal));
        }
        // 16 to 32 bytes are left: the block at i and the one ending at n cover them, overlapping
        // when fewer than 32 are left. The bits past the end stay clear, so the count stops at n.
        const size_t tail = n - 16;
        const uint64_t head = EqualMask(a + i, b + i);
        const uint64_t end = EqualMask(a + tail, b + tail);
        return i + size_t(std::countr_one(head | end << (tail - i)));
    }
#endif
    for (; n - i >= 8; i += 8) {
        const uint64_t differ = LoadWord(a + i) ^ LoadWord(b + i);
        if (differ != 0) return i + size_t(std::countr_zero(differ)) / 8;
    }
    for (; i < n; ++i)
        if (a[i] != b[i]) return i;
    return n;
}

inline int CompareWith(const ByteTable& table, LPCTSTR textA, LPCTSTR textB)
{
    const unsigned char* a = Bytes(textA);
    const unsigned char* b = Bytes(textB);
    // The shorter text's terminator takes part: it differs from the longer text's byte there, and
    // 0 folds only to itself, so a prefix sorts first.
    const size_t n = std::min(std::strlen(textA), std::strlen(textB)) + 1;
    for (size_t i = 0;; ++i) {
        i += FirstDifference(a + i, b + i, n - i);
        if (i == n) return 0;
        const unsigned fa = table[a[i]];
        const unsigned fb = table[b[i]];
        if (fa != fb) return fa < fb ? -1 : 1;
        // Differing bytes that fold equally are not terminators: i + 1 is still below n.
    }
}

inline int CompareWithN(const ByteTable& table, LPCTSTR textA, LPCTSTR textB, int n)
{
    if (n == 0) return 0;
    const unsigned char* a = Bytes(textA);
    const unsigned char* b = Bytes(textB);
    while (--n != 0 && *a != 0 && table[*a] == table[*b]) {
        ++a;
        ++b;
    }
    return int(table[*a]) - int(table[*b]);
}

inline int CompareEndWith(const ByteTable& table, LPCTSTR textA, LPCTSTR textB, int n, int lengthA,
                          int lengthB, bool counted)
{
    if (counted && n <= 0) return 0;
    if (!textA || !*textA) return textB && *textB ? -1 : 0;
    if (!textB || !*textB) return 1;
    if (lengthA < 0) lengthA = int(std::strlen(textA));
    if (lengthB < 0) lengthB = int(std::strlen(textB));
    const unsigned char* a = Bytes(textA) + lengthA;
    const unsigned char* b = Bytes(textB) + lengthB;
    if (counted) {
        // Only the last n characters of each text take part.
        lengthA = std::min(lengthA, n);
        lengthB = std::min(lengthB, n);
    }
    for (int i = std::min(lengthA, lengthB); i > 0; --i) {
        const unsigned fa = table[*--a];
        const unsigned fb = table[*--b];
        if (fa != fb) return fa < fb ? -1 : 1;
    }
    return Sign(lengthA - lengthB);
}

#if defined(__SSE2__)
// The codes that may fold to one letter: the letter itself, its other case when the table ignores
// case, and every code above 127 (looked up afterwards). No two codes below 128 fold alike but a
// capital and its small letter.
struct CFoldCandidates
{
    __m128i code;
    __m128i other;

    CFoldCandidates(const ByteTable& table, unsigned folded)
    {
        const unsigned small = folded | 0x20;
        const unsigned other = folded >= 'A' && folded <= 'Z' && table[small] == folded ? small : folded;
        this->code = _mm_set1_epi8(char(folded));
        this->other = _mm_set1_epi8(char(other));
    }

    // Bit k set when byte k of the 16 at p may be the letter.
    uint32_t Mask(const unsigned char* p) const
    {
        const __m128i block = LoadBlock(p);
        const __m128i hits = _mm_or_si128(_mm_cmpeq_epi8(block, code), _mm_cmpeq_epi8(block, other));
        return uint32_t(_mm_movemask_epi8(_mm_or_si128(hits, block))); // sign bits: above 127
    }
};
#endif

// The text and the pattern are measured first: a match must end inside the text, which bounds the
// starts worth trying and keeps every read inside the text. Candidate starts are found 16 at a time
// by the pattern's first two letters, so that the table walk runs only where a match is likely.
inline LPCTSTR FindWith(const ByteTable& table, LPCTSTR text, LPCTSTR pattern)
{
    if (!text) return nullptr;
    if (!pattern || !*pattern) return text;
    const unsigned char* t = Bytes(text);
    const unsigned char* p = Bytes(pattern);
    const size_t length = std::strlen(text);
    const size_t patternLength = std::strlen(pattern);
    if (patternLength > length) return nullptr;
    const size_t last = length - patternLength; // the last start with room for a match
    const unsigned first = table[p[0]];
    const auto matchesAt = [&](size_t at) {
        if (table[t[at]] != first) return false;
        for (size_t k = 1; k < patternLength; ++k)
            if (table[t[at + k]] != table[p[k]]) return false;
        return true;
    };
    size_t start = 0;
#if defined(__SSE2__)
    if (length >= 16) {
        const CFoldCandidates firstCandidates(table, first);
        const CFoldCandidates secondCandidates(table, table[p[1]]);
        const bool oneLetter = patternLength == 1;
        // The second letter's block starts one byte later and ends at the terminator at the latest.
        // The last block is the one ending at the text's end; its starts already tried are masked
        // off.
        for (size_t offset = 0; start <= last; offset = std::min(start, length - 16)) {
            uint32_t mask = firstCandidates.Mask(t + offset);
            if (!oneLetter) mask &= secondCandidates.Mask(t + offset + 1);
            for (mask &= ~0u << (start - offset); mask != 0; mask &= mask - 1) {
                const size_t at = offset + size_t(std::countr_zero(mask));
                if (at > last) return nullptr;
                if (matchesAt(at)) return reinterpret_cast<LPCTSTR>(t + at);
            }
            start = offset + 16;
        }
        return nullptr;
    }
#endif
    for (; start <= last; ++start)
        if (matchesAt(start)) return reinterpret_cast<LPCTSTR>(t + start);
    return nullptr;
}

// Counts the grown length, then writes backwards from the new end so that the conversion can run
// in the buffer that holds the text.
int PlainLength(const char* text, int length)
{
    int grown = length;
    for (int i = 0; i < length; ++i)
        if (ExpansionOf((unsigned char)text[i])) ++grown;
    return grown;
}

void ExpandBackwards(char* buffer, int length, int grown)
{
    buffer[grown] = '\0';
    char* out = buffer + grown;
    for (int i = length - 1; i >= 0; --i) {
        const unsigned char c = (unsigned char)buffer[i];
        if (const char* two = ExpansionOf(c)) {
            *--out = two[1];
            *--out = two[0];
        } else {
            *--out = char(FoldTable[c]);
        }
    }
}

} // namespace

int CompareFolded(LPCTSTR a, LPCTSTR b)
{
    return CompareWith(FoldTable, a, b);
}

int CompareFoldedNoCase(LPCTSTR a, LPCTSTR b)
{
    return CompareWith(FoldNoCaseTable, a, b);
}

ULONGLONG FoldedPrefix(LPCTSTR text, BOOL noCase)
{
    // No code but 0 folds to 0, so a text ending inside the eight codes sorts before its longer
    // namesakes, as the terminator makes it sort in the comparison.
    const ByteTable& table = noCase ? FoldNoCaseTable : FoldTable;
    const unsigned char* bytes = Bytes(text);
    ULONGLONG prefix = 0;
    bool ended = false;
    for (int i = 0; i < 8; ++i) {
        ended = ended || bytes[i] == 0;
        prefix = prefix << 8 | (ended ? 0 : table[bytes[i]]);
    }
    return prefix;
}

int CompareFoldedN(LPCTSTR a, LPCTSTR b, int n)
{
    return CompareWithN(FoldTable, a, b, n);
}

int CompareFoldedNoCaseN(LPCTSTR a, LPCTSTR b, int n)
{
    return CompareWithN(FoldNoCaseTable, a, b, n);
}

int CompareFoldedEnd(LPCTSTR a, LPCTSTR b, int lengthA, int lengthB)
{
    return CompareEndWith(FoldTable, a, b, 0, lengthA, lengthB, false);
}

int CompareFoldedEndNoCase(LPCTSTR a, LPCTSTR b, int lengthA, int lengthB)
{
    return CompareEndWith(FoldNoCaseTable, a, b, 0, lengthA, lengthB, false);
}

int CompareFoldedEndN(LPCTSTR a, LPCTSTR b, int n, int lengthA, int lengthB)
{
    return CompareEndWith(FoldTable, a, b, n, lengthA, lengthB, true);
}

int CompareFoldedEndNoCaseN(LPCTSTR a, LPCTSTR b, int n, int lengthA, int lengthB)
{
    return CompareEndWith(FoldNoCaseTable, a, b, n, lengthA, lengthB, true);
}

LPCTSTR FindFolded(LPCTSTR text, LPCTSTR pattern)
{
    return FindWith(FoldTable, text, pattern);
}

LPCTSTR FindFoldedNoCase(LPCTSTR text, LPCTSTR pattern)
{
    return FindWith(FoldNoCaseTable, text, pattern);
}

// Compares lower-cased bytes as it goes: the same result as searching lower-cased copies, without
// the copies.
LPCTSTR FindNoCase(LPCTSTR text, LPCTSTR pattern)
{
    if (!text) return nullptr;
    if (!pattern || !*pattern) return text;
    const unsigned char* p = Bytes(pattern);
    const BYTE first = AnsiToLower(*p);
    for (const unsigned char* start = Bytes(text); *start; ++start) {
        if (AnsiToLower(*start) != first) continue;
        const unsigned char* t = start + 1;
        const unsigned char* q = p + 1;
        while (*q && *t && AnsiToLower(*t) == AnsiToLower(*q)) {
            ++t;
            ++q;
        }
        if (!*q) return reinterpret_cast<LPCTSTR>(start);
    }
    return nullptr;
}

BYTE FoldChar(int code)
{
    return FoldTable[size_t(code & 0xFF)];
}

BOOL IsLowerLetter(int code)
{
    code &= 0xFF;
    if (code < 128) return code >= 'a' && code <= 'z';
    return FoldUpperTable[size_t(code)] != code;
}

void MakePlainBuffer(LPTSTR buffer, BOOL expand)
{
    if (!buffer) return;
    const int length = int(std::strlen(buffer));
    if (expand) {
        ExpandBackwards(buffer, length, PlainLength(buffer, length));
        return;
    }
    for (int i = 0; i < length; ++i)
        buffer[i] = char(FoldTable[(unsigned char)buffer[i]]);
}

void MakePlainBuilder(CTextBuilder& builder)
{
    const int length = int(builder.GetLength());
    const int grown = PlainLength(builder.GetText(), length);
    ExpandBackwards(builder.SetLength(UINT(grown)), length, grown);
}

void MakePlainText(CString& text)
{
    const int length = text.GetLength();
    const int grown = PlainLength(text.GetString(), length);
    ExpandBackwards(text.GetBufferSetLength(grown), length, grown);
    text.ReleaseBuffer(grown);
}
