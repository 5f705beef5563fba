/*
 * Turns a trimmed text into a header byte plus packed dictionary numbers, and back again. Encode
 * splits the text at spaces, gets a number for each word, picks a packing and hands the bytes to
 * SetData; a text that does not fit the scheme goes to SetPlain. LayoutOf turns a header into
 * count, width and separators, and the size and read helpers work from that, so their offsets must
 * match the bytes Encode writes. Load runs Measure before copying, and Decode needs the dictionary
 * that supplied the numbers.
 */
#include "store/words/CodedText.h"

#include "text/Trim.h"
#include "store/words/WordDictionary.h"

#include <cstring>
#include <string>

namespace {

struct Layout
{
    int count;
    int width; // 0: plain
    bool separators;
};

Layout LayoutOf(BYTE header)
{
    const int count = header & 0x1F;
    switch (header & 0xE0) {
    case CODED_8BIT:
        return {count, 8, false};
    case CODED_16BIT:
        return {count, 16, false};
    case CODED_16BIT_SPACED:
        return {count, 16, true};
    case CODED_12BIT:
        return {count, 12, false};
    case CODED_PLAIN:
        return {0, 0, false};
    default: // 0x20, and 0xC0 and 0xE0, which only older writers produced
        return {count, 8, true};
    }
}

int DataSize(const Layout& layout)
{
    // Rounded up to whole bytes: three 12-bit numbers are 36 bits, (36 + 7) / 8 = 5 bytes, a full
    // pair and a two-byte single. The last word has no separator byte, and the count test keeps
    // zero words from adding -1.
    const int indexes = (layout.count * layout.width + 7) / 8;
    return indexes + (layout.separators && layout.count > 0 ? layout.count - 1 : 0);
}

// Control characters, tab among them, fail and make Encode store the text plain; bytes from 0x80
// up pass.
bool IsPrintable(BYTE c)
{
    return c >= 0x20 && c != 0x7F;
}

// The number of word i of the packed data.
int ReadNumber(const BYTE* data, const Layout& layout, int i)
{
    const int step = layout.separators ? 1 : 0;
    if (layout.width == 8) return data[i * (1 + step)];
    if (layout.width == 16) {
        const BYTE* at = data + i * (2 + step);
        return at[0] | (at[1] << 8);
    }
    // 12 bits: a pair in three bytes, the 16-bit value (first << 4) | (second >> 8), least
    // significant byte first, then the low byte of the second.
    const BYTE* pair = data + (i / 2) * 3;
    // The numbers 0x123 and 0x456 are stored as 34 12 56. The first two bytes read 0x1234: its
    // upper 12 bits are the first number, its low four bits lead the second. A single last word
    // has two bytes, so pair[2] is touched for odd i alone.
    const int high = pair[0] | (pair[1] << 8);
    if (i % 2 == 0) return high >> 4;
    return ((high & 0x0F) << 8) | pair[2];
}

// Gives the gap after word i, so i must stop short of the last word, which stores none. Kinds
// without separators imply single spaces.
int ReadSpaces(const BYTE* data, const Layout& layout, int i)
{
    if (!layout.separators) return 1;
    return data[i * (layout.width / 8 + 1) + layout.width / 8];
}

} // namespace

CCodedText::CCodedText(const CCodedText& other)
{
    *this = other;
}

CCodedText& CCodedText::operator=(const CCodedText& other)
{
    // The reset below would free the very block to be copied, so self-assignment must stop here.
    if (this == &other) return *this;
    m_header = other.m_header;
    std::memcpy(m_inline, other.m_inline, sizeof m_inline);
    m_block.reset();
    if (other.m_block) {
        // A plain block is one byte longer than its text, for the terminating zero, which is
        // copied too.
        const int size = other.GetKind() == CODED_PLAIN ? other.GetDataSize() + 1 : other.GetDataSize();
        m_block = std::make_unique<BYTE[]>(size_t(size));
        std::memcpy(m_block.get(), other.m_block.get(), size_t(size));
    }
    return *this;
}

void CCodedText::Empty()
{
    m_header = 0;
    std::memset(m_inline, 0, sizeof m_inline);
    m_block.reset();
}

int CCodedText::GetDataSize() const
{
    if (GetKind() == CODED_PLAIN) return m_inline[0] | (m_inline[1] << 8);
    return DataSize(LayoutOf(m_header));
}

void CCodedText::GetLayout(int& count, int& width, BOOL& separators) const
{
    const Layout layout = LayoutOf(m_header);
    count = layout.count;
    // LayoutOf reads a zero header as 8-bit with no words, so the empty text gets its width of 0
    // here.
    width = m_header == 0 ? 0 : layout.width;
    separators = layout.separators;
}

void CCodedText::SetPlain(const char* text, int length)
{
    if (length > kMaxPlainLength) length = kMaxPlainLength;
    // This frees the old block, so `text` must not point into this value's own data.
    Empty();
    m_header = CODED_PLAIN;
    m_inline[0] = BYTE(length);
    m_inline[1] = BYTE(length >> 8);
    m_block = std::make_unique<BYTE[]>(size_t(length) + 1);
    std::memcpy(m_block.get(), text, size_t(length));
    m_block[size_t(length)] = 0;
}

void CCodedText::SetData(BYTE header, const BYTE* data, int size)
{
    Empty();
    m_header = header;
    if (size <= kInlineBytes) {
        std::memcpy(m_inline, data, size_t(size));
    } else {
        m_block = std::make_unique<BYTE[]>(size_t(size));
        std::memcpy(m_block.get(), data, size_t(size));
    }
}

// With the numbers 5 and 300 and one space between, a text becomes header 0x82 and the bytes 51 00
// 2C; with 5 and 7 and two spaces, header 0x22 and 05 02 07. Whatever rules out coding sets
// `plain`, which ends the loops and leads to SetPlain.
void CCodedText::Encode(LPCTSTR text, CWordDictionary& dictionary)
{
    CString trimmed(text);
    TrimText(trimmed);
    const int length = trimmed.GetLength();
    const char* chars = trimmed.GetString();
    if (length == 0) {
        Empty();
        return;
    }

    bool plain = length >= kCodedLengthLimit;
    for (int i = 0; i < length && !plain; ++i)
        plain = !IsPrintable(BYTE(chars[i]));

    // Words are the runs between spaces; after each word but the last, the spaces before the next.
    // A text is measured before any of its words reaches the dictionary.
    int starts[kMaxWords];
    int lengths[kMaxWords];
    int spaces[kMaxWords];
    int count = 0;
    bool spaced = false;
    for (int i = 0; i < length && !plain;) {
        // Checked before the arrays are written: a 32nd word makes the text plain instead of
        // overrunning them.
        if (count == kMaxWords) {
            plain = true;
            break;
        }
        starts[count] = i;
        while (i < length && chars[i] != ' ')
            ++i;
        lengths[count] = i - starts[count];
        const int gap = i;
        while (i < length && chars[i] == ' ')
            ++i;
        if (i - gap > 255) plain = true;
        spaces[count++] = i - gap;
        spaced = spaced || i - gap > 1;
    }
    int numbers[kMaxWords];
    int highest = 0;
    for (int i = 0; i < count && !plain; ++i) {
        numbers[i] = dictionary.FindOrAdd(chars + starts[i], lengths[i]);
        // The dictionary gave no number. Words added earlier in this loop stay in it, although the
        // text is now stored plain.
        if (numbers[i] < 0) plain = true;
        highest = numbers[i] > highest ? numbers[i] : highest;
    }
    if (plain) {
        SetPlain(chars, length);
        return;
    }

    Layout layout{count, 8, spaced};
    BYTE kind = spaced ? CODED_8BIT_SPACED : CODED_8BIT;
    // No kind has both 12-bit numbers and separators, so a spaced text goes from 8 bits straight
    // to 16. Otherwise 8 bits serve up to number 255 and 12 bits up to 4095.
    if (highest > 4095 || (highest > 255 && spaced)) {
        layout.width = 16;
        kind = spaced ? CODED_16BIT_SPACED : CODED_16BIT;
    } else if (highest > 255) {
        layout.width = 12;
        kind = CODED_12BIT;
    }

    BYTE data[kMaxWords * 3];
    int size = 0;
    if (layout.width == 12) {
        for (int i = 0; i < count; i += 2) {
            const int second = i + 1 < count ? numbers[i + 1] : 0;
            const int high = (numbers[i] << 4) | (second >> 8);
            data[size++] = BYTE(high);
            data[size++] = BYTE(high >> 8);
            // A single last word ends after two bytes, matching the rounding in DataSize, from
            // which the size is later worked out again.
            if (i + 1 < count) data[size++] = BYTE(second);
        }
    } else {
        for (int i = 0; i < count; ++i) {
            data[size++] = BYTE(numbers[i]);
            if (layout.width == 16) data[size++] = BYTE(numbers[i] >> 8);
            if (spaced && i + 1 < count) data[size++] = BYTE(spaces[i]);
        }
    }
    SetData(BYTE(kind | count), data, size);
}

BOOL CCodedText::Decode(CString& text, const CWordDictionary& dictionary) const
{
    text.Empty();
    if (m_header == 0) return TRUE;
    if (GetKind() == CODED_PLAIN) {
        text = CString(reinterpret_cast<const char*>(GetData()), GetDataSize());
        return TRUE;
    }
    const Layout layout = LayoutOf(m_header);
    const BYTE* data = GetData();
    std::string out;
    out.reserve(size_t(layout.count) * 8);
    for (int i = 0; i < layout.count; ++i) {
        int length = 0;
        const char* word = dictionary.GetWord(ReadNumber(data, layout, i), length);
        // `text` was emptied at the start and is filled after the loop, so no partial text leaves
        // here.
        if (!word) return FALSE;
        if (i > 0) out.append(size_t(ReadSpaces(data, layout, i - 1)), ' ');
        out.append(word, size_t(length));
    }
    text = CString(std::move(out));
    return TRUE;
}

int CCodedText::Measure(const BYTE* buffer, int position, int available)
{
    if (!buffer || available < 1) return 0;
    const BYTE* at = buffer + position;
    if ((at[0] & 0xE0) == CODED_PLAIN) {
        if (available < 3) return 0;
        const int length = at[1] | (at[2] << 8);
        if (length > kMaxPlainLength || length > available - 3) return 0;
        return 3 + length;
    }
    const int size = DataSize(LayoutOf(at[0]));
    if (available - 1 < size) return 0;
    return 1 + size;
}

int CCodedText::Load(const BYTE* buffer, int position, int available)
{
    const int used = Measure(buffer, position, available);
    if (used == 0) {
        Empty();
        return 0;
    }
    const BYTE* at = buffer + position;
    if ((at[0] & 0xE0) == CODED_PLAIN) {
        SetPlain(reinterpret_cast<const char*>(at + 3), used - 3);
        // SetPlain writes the bare kind; putting the stored byte back keeps its low five bits, so
        // Store returns the header as it was read.
        m_header = at[0];
    } else {
        SetData(at[0], at + 1, used - 1);
    }
    return used;
}

int CCodedText::GetStoredSize() const
{
    if (GetKind() == CODED_PLAIN) return 3 + GetDataSize();
    return 1 + GetDataSize();
}

void CCodedText::Store(BYTE* out) const
{
    out[0] = m_header;
    if (GetKind() == CODED_PLAIN) {
        out[1] = m_inline[0];
        out[2] = m_inline[1];
        std::memcpy(out + 3, GetData(), size_t(GetDataSize()));
    } else {
        std::memcpy(out + 1, GetData(), size_t(GetDataSize()));
    }
}
