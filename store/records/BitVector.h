#pragma once
// CBitVector: a bit vector of any length kept in 32-bit words, with the operations a positional list
// needs. Each index keeps one beside its entries, a bit per entry position marking the entries whose
// records are tagged: entries inserted or removed insert or delete bits at the same position, and
// stepping to the next or previous tagged entry is a run search.

#include "platform/base/Types.h"

#include <memory>

class CArchive;

class CBitVector
{
public:
    // An index holds at most one entry per record number.
    static constexpr DWORD kMaxStoredBits = 1048576;
    // Spare words given to every new store, so that a vector growing by one bit per inserted entry
    // is moved only every 4096 bits.
    static constexpr DWORD kGrowthSlack = 128;

    CBitVector() = default;
    CBitVector(const CBitVector&) = delete;
    CBitVector& operator=(const CBitVector&) = delete;

    DWORD GetBitCount() const { return m_nBits; }
    DWORD GetWordCount() const { return m_nWords; }
    DWORD GetLastWordMask() const { return m_dwLastMask; }
    DWORD GetCapacity() const { return m_nCapacity; }
    // Bit i is bit i % 32 of word i / 32. Null when the vector has no bits. Whoever writes the last
    // word keeps the bits above the bit count 0.
    DWORD* GetWords() { return m_pWords.get(); }
    const DWORD* GetWords() const { return m_pWords.get(); }

    // A vector of `bits` bits in a new store; the bits are clear (whatever `clear` says, since the
    // store is made zeroed). No store for 0 bits.
    void Create(DWORD bits, BOOL clear);
    // Changes the length, keeping the bits below both lengths; new bits are clear.
    void SetSize(DWORD bits);
    void ClearAll();
    void SetAll();
    // Clears bits first to last, both inside the vector.
    void ClearRange(DWORD first, DWORD last);
    // Copies `count` bits from `source` (which may be this vector) at `sourcePos` to this vector at
    // `destPos`; both ranges lie inside their vectors. Overlapping ranges copy correctly.
    void CopyBits(DWORD destPos, DWORD count, const CBitVector& source, DWORD sourcePos);
    // Moves the bits from `position` up by `count`, losing those pushed past the end, and clears the
    // bits opened. Nothing for a count of 0 or a position at or past the end.
    void InsertBits(DWORD position, DWORD count);
    // Moves the bits from position + count down to `position` and clears the last `count` bits.
    // Nothing for a count of 0 or a position at or past the end.
    void DeleteBits(DWORD position, DWORD count);
    // The run of set bits that holds `from`, or else the first one above it: its first and last
    // bits. FALSE when no bit at or above `from` is set.
    BOOL FindRunForward(DWORD from, DWORD& first, DWORD& last) const;
    // The run of set bits that holds `from`, or else the last one below it, from its first bit up to
    // `from` or its last bit. FALSE when no bit at or below `from` is set.
    BOOL FindRunBackward(DWORD from, DWORD& first, DWORD& last) const;

    // Stored form: byte version 1, then in a check region the bit count, the growth slack and the
    // words, then the check value. Loading refuses another version, more than kMaxStoredBits bits,
    // words that end early and a check value that differs, each as a damaged "bool vector" with its
    // own sub-code; a failed load leaves the vector empty.
    void Serialize(CArchive& ar);

private:
    void Free();
    void MaskLastWord();
    BOOL IsSet(DWORD bit) const { return (m_pWords[bit / 32] >> (bit % 32)) & 1; }
    void Load(CArchive& ar);

    std::unique_ptr<DWORD[]> m_pWords;
    DWORD m_nBits = 0;
    DWORD m_nWords = 0;
    DWORD m_dwLastMask = 0xFFFFFFFF;
    DWORD m_nCapacity = 0;
};
