/*
 * Gives each distinct word a number and finds it again by binary search. The characters lie in
 * m_text, m_wordPos leads from a number to them, and m_sorted lists the numbers in text order.
 * FindOrAdd searches through SortedAt and GetWord; a new word is appended to the first two tables
 * and inserted into the third, so existing numbers do not shift and coded texts stay valid.
 * Serialize scrambles the tables in place around the writing and empties them when a load fails.
 */
#include "store/words/WordDictionary.h"

#include "persist/FileFormatException.h"
#include "platform/base/Archive.h"
#include "resources/resource.h"

#include <cstring>

namespace {

constexpr WORD kDictionaryTag = 0xFD02;
constexpr WORD kVersion = 1;
constexpr UINT kPositionSize = 2;
constexpr UINT kNumberSize = 2;
constexpr UINT kTextUnit = 4;

WORD ReadWord(const BYTE* at)
{
    return WORD(at[0] | (at[1] << 8));
}

void WriteWord(BYTE* at, WORD value)
{
    at[0] = BYTE(value);
    at[1] = BYTE(value >> 8);
}

// Byte order over the common length, then the shorter first.
int CompareWords(const char* a, int lengthA, const char* b, int lengthB)
{
    // "cat" sorts before "cats": the three common bytes are equal, so 3 - 4 = -1 decides. The
    // saved sorted list depends on this order, so changing it would break look-ups in existing
    // files.
    const int common = lengthA < lengthB ? lengthA : lengthB;
    const int result = common > 0 ? std::memcmp(a, b, size_t(common)) : 0;
    if (result != 0) return result;
    return lengthA - lengthB;
}

} // namespace

CWordDictionary::CWordDictionary() : m_wordPos(kPositionSize), m_sorted(kNumberSize), m_text(kTextUnit) {}

WORD CWordDictionary::PositionOf(int number) const
{
    return ReadWord(m_wordPos.ItemAt(UINT(number)));
}

WORD CWordDictionary::SortedAt(int index) const
{
    return ReadWord(m_sorted.ItemAt(UINT(index)));
}

const char* CWordDictionary::GetWord(int number, int& length) const
{
    if (number < 0 || number >= GetCount()) return nullptr;
    // Positions come from the file: the word's length byte and characters must lie in units of the
    // text table, all in one block, as words are placed.
    const UINT position = PositionOf(number);
    if (position >= m_text.GetCount()) return nullptr;
    const BYTE* at = m_text.ItemAt(position);
    // Length byte and characters, rounded up: nine characters need (1 + 9 + 3) / 4 = 3 units.
    const UINT units = (1 + at[0] + kTextUnit - 1) / kTextUnit;
    const UINT perBlock = m_text.GetItemsPerBlock();
    if (position + units > m_text.GetCount() || position % perBlock + units > perBlock) return nullptr;
    length = at[0];
    return reinterpret_cast<const char*>(at + 1);
}

int CWordDictionary::FindOrAdd(const char* word, int length)
{
    if (!word) return -1;
    if (length < 0) length = int(std::strlen(word));
    if (length == 0 || length > kMaxWordLength) return -1;

    int low = 0, high = int(m_sorted.GetCount());
    while (low < high) {
        const int middle = (low + high) / 2;
        const int number = SortedAt(middle);
        int probeLength = 0;
        const char* probe = GetWord(number, probeLength);
        // A number without a word compares as an empty text, which sorts before `word`, so the
        // search moves up and still ends.
        const int order = CompareWords(word, length, probe ? probe : "", probe ? probeLength : 0);
        if (order == 0) return number;
        if (order < 0)
            high = middle;
        else
            low = middle + 1;
    }

    // Tested after the search, so a full dictionary still finds the words it has.
    if (GetCount() >= kMaxWords) return -1;
    // Length byte, characters and zero byte, rounded up: four characters take (4 + 2 + 3) / 4 = 2
    // units.
    const UINT units = UINT(length + 2 + 3) / kTextUnit;
    BYTE* text = m_text.AppendItems(units);
    if (!text) return -1;
    // The new units are the last in the table, so the position is counted back from its end.
    const UINT position = m_text.GetCount() - units;
    text[0] = BYTE(length);
    std::memcpy(text + 1, word, size_t(length));
    text[length + 1] = 0;

    // Read before the append below raises the count, as numbers start at 0.
    const int number = GetCount();
    BYTE* slot = m_wordPos.AppendItems(1);
    if (!slot) return -1;
    WriteWord(slot, WORD(position));
    // After a failed search, low is the place of the first greater word, so inserting there keeps
    // the list sorted.
    BYTE* sorted = m_sorted.InsertItem(UINT(low));
    if (!sorted) return -1;
    WriteWord(sorted, WORD(number));
    return number;
}

void CWordDictionary::Clear()
{
    // A table read from a damaged file may have taken another item size; the tables need their own.
    m_wordPos.SetGeometry(kPositionSize, 0, CRecordStream::kDefaultBlockSize, TRUE);
    m_sorted.SetGeometry(kNumberSize, 0, CRecordStream::kDefaultBlockSize, TRUE);
    m_text.SetGeometry(kTextUnit, 0, CRecordStream::kDefaultBlockSize, TRUE);
}

void CWordDictionary::Scramble(DWORD key1, DWORD key2)
{
    m_wordPos.ScrambleBlocks(key1, key2);
    m_sorted.ScrambleBlocks(key1, key2);
    m_text.ScrambleBlocks(key1, key2);
}

void CWordDictionary::Serialize(CArchive& ar, BOOL bScrambled, DWORD key1, DWORD key2)
{
    if (ar.IsStoring()) {
        ar << kDictionaryTag << kVersion << WORD(GetCount());
        // This changes the live tables. A second call with the same keys must restore them, after
        // success and failure alike, or later look-ups would read scrambled data.
        if (bScrambled) Scramble(key1, key2);
        try {
            m_wordPos.Serialize(ar);
            m_sorted.Serialize(ar);
            m_text.Serialize(ar);
        } catch (...) {
            if (bScrambled) Scramble(key1, key2);
            throw;
        }
        if (bScrambled) Scramble(key1, key2);
        return;
    }

    try {
        WORD tag, version, count;
        ar >> tag;
        if (tag != kDictionaryTag) ThrowFileFormatError(IDS_FILE_TOKEN_STORE_EXPECTED, 1);
        ar >> version;
        if (version > kVersion) ThrowFileFormatError(IDS_FILE_UNSUPPORTED_TOKEN_STORE_FORMAT, 2);
        if (version == 0 && bScrambled) ThrowFileFormatError(IDS_FILE_UNSUPPORTED_TOKEN_STORE_FORMAT, 8);
        ar >> count;
        if (count > kMaxWords) ThrowFileFormatError(IDS_FILE_NEEDS_WIN32_TOKEN_STORE_SIZE, 3);
        m_wordPos.Serialize(ar);
        m_sorted.Serialize(ar);
        m_text.Serialize(ar);
        if (version == 1 && bScrambled) Scramble(key1, key2);
        if (m_text.GetItemSize() != kTextUnit || m_wordPos.GetItemSize() != kPositionSize ||
            m_sorted.GetItemSize() != kNumberSize)
            ThrowFileFormatError(IDS_FILE_INVALID_TOKEN_STORE, 4);
        if (m_wordPos.GetCount() > UINT(kMaxWords)) ThrowFileFormatError(IDS_FILE_INVALID_TOKEN_STORE, 5);
        if (m_wordPos.GetCount() != m_sorted.GetCount())
            ThrowFileFormatError(IDS_FILE_INVALID_TOKEN_STORE, 6);
    } catch (...) {
        // The tables may be partly loaded or still scrambled, so they are emptied before the error
        // goes on.
        Clear();
        throw;
    }
}
