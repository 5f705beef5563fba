#pragma once
// A plain growable block of bytes for data handled whole: a file read at once, a binary value
// stored in an archive, the restored contents of a sealed data file.

#include "persist/ArchiveBlock.h"
#include "platform/base/String.h"

class CArchive;

class CByteBlock
{
public:
    CByteBlock() = default;
    // A copy of the other's bytes, with a capacity of exactly its size.
    CByteBlock(const CByteBlock& other);
    CByteBlock& operator=(const CByteBlock&) = delete;

    BYTE* GetData() { return m_pData.get(); }
    const BYTE* GetData() const { return m_pData.get(); }
    DWORD GetSize() const { return m_nSize; }
    DWORD GetCapacity() const { return m_nCapacity; }

    // Size n. A capacity below n is replaced by an area of exactly n bytes holding the old contents;
    // bytes beyond the old size are undefined. Always TRUE; the memory exception when it cannot grow.
    BOOL SetSize(DWORD n);
    // Reads the whole file. FALSE on any failure, with the block emptied.
    BOOL LoadFile(LPCTSTR path);
    // Restores the contents of a sealed data file made with the key value `keyValue` (see
    // SealedFile.h). FALSE when the file cannot be read or is not intact; the block's contents are
    // then of no use.
    BOOL LoadSealedFile(LPCTSTR path, DWORD keyValue);
    // Version byte 1, the byte count as a dword, the bytes.
    void Serialize(CArchive& ar);
    // Replaces every CR LF pair by one LF in place; TRUE when there was at least one.
    BOOL CrLfToLf();
    // Frees the bytes: size and capacity 0.
    void Free();

private:
    CMallocBlock m_pData;
    DWORD m_nSize = 0;
    DWORD m_nCapacity = 0;
};
