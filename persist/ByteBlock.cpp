/*
 * Holds bytes in a block with a size and a capacity, filled from a plain file, a sealed file or an
 * archive. Growth reallocates to exactly the size asked for; shrinking only lowers the size.
 * Loading a plain file turns exceptions into FALSE, while archive loading throws on an unknown
 * version or a short read.
 */
#include "persist/ByteBlock.h"

#include "persist/SealedFile.h"
#include "platform/base/Archive.h"
#include "platform/base/File.h"

#include <cstring>
#include <limits>

CByteBlock::CByteBlock(const CByteBlock& other)
{
    if (!other.m_pData) return;
    m_pData = AllocateBlock(other.m_nSize);
    std::memcpy(m_pData.get(), other.m_pData.get(), other.m_nSize);
    m_nSize = m_nCapacity = other.m_nSize;
}

BOOL CByteBlock::SetSize(DWORD n)
{
    if (m_nCapacity < n) {
        // The members change only after this succeeds, so on an exception they still describe the
        // old block.
        ReallocateBlock(m_pData, n);
        m_nCapacity = n;
    }
    m_nSize = n;
    return TRUE;
}

void CByteBlock::Free()
{
    m_pData.reset();
    m_nSize = m_nCapacity = 0;
}

BOOL CByteBlock::LoadFile(LPCTSTR path)
{
    try {
        CFile file;
        if (!file.Open(path, CFile::modeRead | CFile::typeBinary)) {
            Free();
            return FALSE;
        }
        const ULONGLONG length = file.GetLength();
        // The size is a DWORD: the cast below would cut a longer length down and load only part of
        // the file.
        if (length > std::numeric_limits<DWORD>::max()) {
            Free();
            return FALSE;
        }
        SetSize(DWORD(length));
        if (file.Read(m_pData.get(), m_nSize) != m_nSize) {
            Free();
            return FALSE;
        }
        return TRUE;
    } catch (CException&) {
        Free();
        return FALSE;
    }
}

BOOL CByteBlock::LoadSealedFile(LPCTSTR path, DWORD keyValue)
{
    // The sealed bytes go into a block of their own, so this one is untouched when the file cannot
    // be read.
    CByteBlock file;
    if (!file.LoadFile(path)) return FALSE;
    try {
        return UnsealFileBytes(file.GetData(), file.GetSize(), keyValue, *this);
    } catch (CMemoryException&) {
        return FALSE;
    }
}

void CByteBlock::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(1) << m_nSize;
        if (m_nSize > 0) ar.Write(m_pData.get(), m_nSize);
        return;
    }
    BYTE version;
    ar >> version;
    if (version != 1) AfxThrowArchiveException(CArchiveException::genericException, ar.m_strFileName);
    DWORD n;
    ar >> n;
    // The old bytes go before the new ones are read, so a short read leaves the block empty.
    Free();
    DWORD read;
    CMallocBlock block = ReadArchiveBlock(ar, n, read);
    if (read < n) AfxThrowArchiveException(CArchiveException::endOfFile, ar.m_strFileName);
    m_pData = std::move(block);
    m_nSize = m_nCapacity = n;
}

BOOL CByteBlock::CrLfToLf()
{
    if (m_nSize == 0) return FALSE;
    BYTE* bytes = m_pData.get();
    DWORD to = 0;
    DWORD pairs = 0;
    // `to` never passes `from`, so only bytes already read are overwritten. CR CR LF becomes CR
    // LF: the first CR has no LF after it and stays.
    for (DWORD from = 0; from < m_nSize; ++from) {
        if (bytes[from] == '\r' && from + 1 < m_nSize && bytes[from + 1] == '\n') {
            bytes[to++] = '\n';
            ++from;
            ++pairs;
        } else {
            bytes[to++] = bytes[from];
        }
    }
    m_nSize = to;
    return pairs > 0;
}
