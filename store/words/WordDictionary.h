#pragma once
// CWordDictionary: the words of the short texts of one register, each stored once and known by a
// number that never changes, with a sorted list for look-up. Coded texts (CCodedText) hold the
// numbers; the register saves the dictionary with the database (tag 0xFD02).

#include "platform/base/Types.h"
#include "store/words/WordTableStore.h"

class CArchive;

class CWordDictionary
{
public:
    static constexpr int kMaxWords = 65000;
    // Words are at most this long (their length is one byte).
    static constexpr int kMaxWordLength = 255;

    CWordDictionary();

    int GetCount() const { return int(m_wordPos.GetCount()); }

    // The word's number, added when new (length -1: up to the terminator); -1 for an empty word, a
    // word of 256 characters or more, or a new word when the dictionary is full.
    int FindOrAdd(const char* word, int length = -1);
    // The characters of a word (not terminated at `length`), or null for an unknown number.
    const char* GetWord(int number, int& length) const;

    void Clear();

    // The tag 0xFD02, the version 1 and the word count as 16-bit words, then the word positions,
    // the sorted numbers and the texts as item vectors, scrambled with the two key values when
    // bScrambled is set. Loading raises "Corrupt file (token store expected)" (8067, 1),
    // "(unsupported token store format)" (8111: 2 for a later version, 8 for version 0 when
    // scrambling is asked), the token store size error (8003, 3) for more than 65,000 words and
    // "(invalid token store)" (8024: 4 for stores of other item sizes than 2, 2 and 4, 5 for more
    // than 65,000 positions, 6 for position and sorted lists of different lengths). A failed load
    // leaves the dictionary empty.
    void Serialize(CArchive& ar, BOOL bScrambled, DWORD key1, DWORD key2);

private:
    WORD PositionOf(int number) const;
    WORD SortedAt(int index) const;
    void Scramble(DWORD key1, DWORD key2);

    CWordTableStore m_wordPos; // per word number, the word's position in m_text in 4-byte units
    CWordTableStore m_sorted;  // word numbers in ascending order of their texts
    CWordTableStore m_text;    // length byte, characters, zero byte, padded to 4-byte units
};
