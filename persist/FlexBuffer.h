#pragma once
// A growable block of packed record data: a cluster keeps the packed values of its records in one,
// and the field writers grow it as they append. Stored as a "flex memory buffer" under a check region:
//   word 0xFD04, word 0 (version), then in the region: dword n and the n bytes; then the region's
//   check value as a word.

#include "persist/ArchiveBlock.h"

class CFlexBuffer
{
public:
    CFlexBuffer() = default;
    CFlexBuffer(const CFlexBuffer&) = delete;
    CFlexBuffer& operator=(const CFlexBuffer&) = delete;

    BYTE* GetData() { return m_pData.get(); }
    const BYTE* GetData() const { return m_pData.get(); }
    DWORD GetSize() const { return m_nSize; }
    DWORD GetCapacity() const { return m_nCapacity; }
    // Marks the first `size` bytes as in use, after a writer has filled them; at most the capacity.
    void SetSize(DWORD size);

    // A damaged stored buffer raises CFileFormatException and leaves this buffer empty.
    void Serialize(CArchive& ar);
    // Makes this buffer a copy of `other`, its capacity exactly the other's size.
    void CopyFrom(const CFlexBuffer& other);
    // Grows the block so that `extra` more bytes fit after the size: by the capacity (at most 64 KiB
    // at a time), or by what is missing when that is not enough, but by at least 128 bytes. Called
    // only when the bytes do not fit yet.
    void Reserve(DWORD extra);
    // Reads the block as 32-bit values and replaces the first one equal to `key`; TRUE when found.
    BOOL ReplaceDword(DWORD key, DWORD value);
    // Makes `target` hold a copy of `length` bytes from `offset` of this buffer.
    void CopyRangeTo(CFlexBuffer& target, DWORD offset, DWORD length) const;
    // Takes the other's block, size and capacity, leaving the other empty.
    void TakeOver(CFlexBuffer& other);
    // Frees the block: size and capacity 0.
    void Free();

private:
    CMallocBlock m_pData;
    DWORD m_nSize = 0;
    DWORD m_nCapacity = 0;
};
