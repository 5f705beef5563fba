/*
 * Keeps a block of bits, its length in bits and a running number of set bits in step. Single-bit
 * and range writes adjust that number by what really changes, while resizing and loading recount
 * it from the bytes. Growth clears the bits that come into the array, so a shrink to a size above
 * 0 can leave its block alone.
 */
#include "persist/BitArray.h"

#include <algorithm>
#include <bit>
#include <cstring>

IMPLEMENT_SERIAL(CBitArray, CObject, 1)

BOOL CBitArray::GetBit(DWORD bit) const
{
    return bit < m_nBits && (m_pBits.get()[bit / 8] >> (bit % 8)) & 1;
}

int CBitArray::SetSize(DWORD n)
{
    const DWORD m = m_nBits;
    if (n == 0) {
        m_pBits.reset();
    } else if (n > m) {
        const DWORD newBytes = ByteCount(n);
        const DWORD oldBytes = ByteCount(m);
        // Throws before any member has changed, so a failed growth leaves the array as it was.
        if (newBytes != oldBytes) ReallocateBlock(m_pBits, newBytes);
        BYTE* bytes = m_pBits.get();
        if (m > 0) {
            // Growing from 10 to 20 bits takes the block from 2 to 3 bytes: byte 2 is cleared
            // here, bits 10 to 15 by the loop below.
            std::memset(bytes + oldBytes, 0, newBytes - oldBytes);
            // Stale bits of the old last byte come into the array: they must read as clear.
            const DWORD clearEnd = std::min<ULONGLONG>((ULONGLONG(m) + 7) / 8 * 8, n);
            for (DWORD bit = m; bit < clearEnd; ++bit)
                bytes[bit / 8] &= BYTE(~(1u << (bit % 8)));
        } else {
            std::memset(bytes, 0, newBytes);
        }
    }
    m_nBits = n;
    m_nSetBits = CountSetBits();
    return m_nSetBits;
}

int CBitArray::CountSetBits() const
{
    const DWORD bytes = ByteCount(m_nBits);
    if (bytes == 0) return 0;
    const BYTE* data = m_pBits.get();
    int count = 0;
    for (DWORD i = 0; i + 1 < bytes; ++i)
        count += std::popcount(unsigned(data[i]));
    unsigned last = data[bytes - 1];
    // With 10 bits the mask is (1 << 2) - 1 = 3, which keeps bits 8 and 9. A multiple of 8 must
    // skip this, as the mask would be 0 and drop a full byte.
    if (m_nBits % 8 != 0) last &= (1u << (m_nBits % 8)) - 1;
    return count + std::popcount(last);
}

BOOL CBitArray::SetBit(DWORD bit, BOOL value)
{
    if (bit >= m_nBits) return FALSE;
    BYTE& byte = m_pBits.get()[bit / 8];
    const BYTE mask = BYTE(1u << (bit % 8));
    if (value && !(byte & mask)) {
        byte |= mask;
        ++m_nSetBits;
    } else if (!value && (byte & mask)) {
        byte &= BYTE(~mask);
        --m_nSetBits;
    }
    return TRUE;
}

BOOL CBitArray::SetRange(DWORD start, DWORD length, BOOL value)
{
    // Added in 64 bits, so that a large start and length cannot wrap round and pass the check.
    if (ULONGLONG(start) + length > m_nBits) return FALSE;
    const DWORD end = start + length;
    DWORD bit = start;
    while (bit < end && bit % 8 != 0)
        SetBit(bit++, value);
    const BYTE fill = value ? 0xFF : 0x00;
    BYTE* bytes = m_pBits.get();
    // For start 5 and length 20, bits 5 to 7 are set singly, bytes 1 and 2 are filled whole and
    // bit 24 is set singly.
    for (; end - bit >= 8; bit += 8) {
        BYTE& byte = bytes[bit / 8];
        // The XOR leaves a 1 for each bit that differs from the fill, so bits already at the
        // wanted value do not count twice.
        const int changed = std::popcount(unsigned(byte ^ fill));
        m_nSetBits += value ? changed : -changed;
        byte = fill;
    }
    while (bit < end)
        SetBit(bit++, value);
    return TRUE;
}

void CBitArray::AppendBit(BOOL value)
{
    SetSize(m_nBits + 1);
    SetBit(m_nBits - 1, value);
}

void CBitArray::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(1) << m_nBits;
        if (m_nBits > 0) ar.Write(m_pBits.get(), ByteCount(m_nBits));
        ar << LONG(m_nSetBits);
        return;
    }
    BYTE version;
    ar >> version;
    if (version != 1) AfxThrowArchiveException(CArchiveException::genericException, ar.m_strFileName);
    // From here on a load that throws leaves an empty array, not the old bits.
    SetSize(0);
    DWORD bits;
    ar >> bits;
    const DWORD byteCount = ByteCount(bits);
    DWORD read;
    CMallocBlock block = ReadArchiveBlock(ar, byteCount, read);
    if (read < byteCount) AfxThrowArchiveException(CArchiveException::genericException, ar.m_strFileName);
    // Read to move the archive past it; whatever is stored next starts after this field.
    LONG storedSetBits;
    ar >> storedSetBits;
    m_pBits = std::move(block);
    m_nBits = bits;
    m_nSetBits = CountSetBits();
}
