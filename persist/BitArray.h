#pragma once
// A serialisable array of bits for sets of records and flags (tags, changed records, search results).
// Bit i is bit i % 8 of byte i / 8, lowest first; the block holds exactly (bits + 7) / 8 bytes. Bits of
// the last byte beyond the number of bits may keep stale values after a shrink; every count masks them.

#include "persist/ArchiveBlock.h"
#include "platform/base/Object.h"

class CBitArray : public CObject
{
    DECLARE_SERIAL(CBitArray)
public:
    CBitArray() = default;
    CBitArray(const CBitArray&) = delete;
    CBitArray& operator=(const CBitArray&) = delete;

    DWORD GetSize() const { return m_nBits; }
    int GetSetCount() const { return m_nSetBits; }
    const BYTE* GetData() const { return m_pBits.get(); }
    // FALSE for a bit at or beyond the number of bits.
    BOOL GetBit(DWORD bit) const;

    // Changes the number of bits; bits that come into the array are clear. Returns the set bits.
    int SetSize(DWORD n);
    // The set bits among the first GetSize() bits.
    int CountSetBits() const;
    // Sets (value non-zero) or clears one bit. A bit beyond the array is refused: FALSE, nothing changes.
    BOOL SetBit(DWORD bit, BOOL value);
    // Sets or clears `length` bits from `start`. A range reaching beyond the array is refused: FALSE,
    // nothing changes.
    BOOL SetRange(DWORD start, DWORD length, BOOL value);
    // Adds one bit at the end.
    void AppendBit(BOOL value);

    // Stored form: byte 1 (version), dword bits, the (bits + 7) / 8 bytes as held, dword set bits.
    // Loading recounts the set bits rather than trust the stored number.
    void Serialize(CArchive& ar) override;

private:
    static DWORD ByteCount(DWORD bits) { return DWORD((ULONGLONG(bits) + 7) / 8); }

    CMallocBlock m_pBits;
    DWORD m_nBits = 0;
    int m_nSetBits = 0;
};
