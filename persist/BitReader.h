#pragma once
// CBitReader: a reading cursor over the bytes of one packed value block, bits most significant first.
// The block comes from a file, so every read checks the bytes left and fails rather than step past
// the block's end.

#include "platform/base/Types.h"

class CBitReader
{
public:
    CBitReader(const BYTE* pBytes, DWORD nBytesLeft) : m_pNext(pBytes), m_nBytesLeft(nBytesLeft) {}

    // Takes the next byte, making its 8 bits available; FALSE when no byte is left.
    BOOL NextByte();
    // Reads 1 to 8 bits into `value`, fetching a byte when the current one runs out; FALSE when the
    // range ends first.
    BOOL ReadBits(int nBits, DWORD& value);
    // Bytes fetched so far: a partly used last byte counts as used.
    DWORD GetBytesUsed() const { return m_nBytesUsed; }

private:
    const BYTE* m_pNext;
    DWORD m_nBytesLeft;
    DWORD m_nBytesUsed = 0;
    int m_nBitsLeft = 0;
    BYTE m_current = 0;
};
