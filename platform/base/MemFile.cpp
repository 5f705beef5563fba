/*
 * Keeps a file's bytes in one block of memory, with the length and the position held apart from
 * the block's capacity. Writing and lengthening go through GrowFile, which makes room before a
 * byte is stored, while reading stops at the length. m_bAutoDelete tells whether the block is the
 * file's own, and so whether GrowFile may reallocate it and Close may free it.
 */
#include "platform/base/MemFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>

IMPLEMENT_DYNAMIC(CMemFile, CFile)

CMemFile::CMemFile(UINT growBytes) : m_nGrowBytes(growBytes) {}

CMemFile::CMemFile(BYTE* buffer, UINT size, UINT growBytes) : m_nGrowBytes(growBytes)
{
    Attach(buffer, size, growBytes);
}

CMemFile::~CMemFile()
{
    Close();
}

void CMemFile::Attach(BYTE* buffer, UINT size, UINT growBytes)
{
    Close();
    m_lpBuffer = buffer;
    m_nBufferSize = size;
    // Without growth the buffer's content is the file, readable at once; with growth the buffer is
    // only room to write in, and the file starts empty.
    m_nFileSize = growBytes == 0 ? size : 0;
    m_nGrowBytes = growBytes;
    m_nPosition = 0;
    m_bAutoDelete = false;
}

BYTE* CMemFile::Detach()
{
    BYTE* buffer = m_lpBuffer;
    m_lpBuffer = nullptr;
    m_nBufferSize = m_nFileSize = m_nPosition = 0;
    m_bAutoDelete = true;
    return buffer;
}

void CMemFile::GrowFile(size_t newSize)
{
    if (newSize <= m_nBufferSize) return;
    if (m_nGrowBytes == 0) AfxThrowMemoryException();
    // Capacity rises in whole steps: with steps of 1024, an empty file asked for 1500 bytes gets
    // 2048.
    size_t size = m_nBufferSize;
    while (size < newSize)
        size += m_nGrowBytes;
    // A caller's buffer becomes the file's own copy the first time it has to grow.
    BYTE* grown = static_cast<BYTE*>(m_bAutoDelete ? std::realloc(m_lpBuffer, size) : std::malloc(size));
    if (!grown) AfxThrowMemoryException();
    if (!m_bAutoDelete && m_lpBuffer) std::memcpy(grown, m_lpBuffer, m_nFileSize);
    m_lpBuffer = grown;
    m_nBufferSize = size;
    m_bAutoDelete = true;
}

UINT CMemFile::Read(void* buffer, UINT count)
{
    if (m_nPosition >= m_nFileSize) return 0;
    const size_t n = std::min(size_t(count), m_nFileSize - m_nPosition);
    std::memcpy(buffer, m_lpBuffer + m_nPosition, n);
    m_nPosition += n;
    return UINT(n);
}

void CMemFile::Write(const void* buffer, UINT count)
{
    if (count == 0) return;
    GrowFile(m_nPosition + count);
    // A write past the end after a seek leaves no stale bytes in the gap.
    if (m_nPosition > m_nFileSize) std::memset(m_lpBuffer + m_nFileSize, 0, m_nPosition - m_nFileSize);
    std::memcpy(m_lpBuffer + m_nPosition, buffer, count);
    m_nPosition += count;
    m_nFileSize = std::max(m_nFileSize, m_nPosition);
}

ULONGLONG CMemFile::Seek(LONGLONG offset, UINT from)
{
    const LONGLONG base = from == current ? LONGLONG(m_nPosition) : from == end ? LONGLONG(m_nFileSize) : 0;
    const LONGLONG at = base + offset;
    if (at < 0) AfxThrowFileException(CFileException::badSeek, EINVAL, m_strFileName);
    // The position may lie past the end: Read then returns 0, and the buffer grows only at the
    // next Write.
    m_nPosition = size_t(at);
    return ULONGLONG(at);
}

void CMemFile::SetLength(ULONGLONG newLength)
{
    if (newLength > std::numeric_limits<UINT>::max()) AfxThrowMemoryException();
    GrowFile(size_t(newLength));
    // Shortening keeps the block, so bytes cut off earlier still lie past the length and must be
    // zeroed before they count again.
    if (newLength > m_nFileSize) std::memset(m_lpBuffer + m_nFileSize, 0, size_t(newLength) - m_nFileSize);
    m_nFileSize = size_t(newLength);
    m_nPosition = std::min(m_nPosition, m_nFileSize);
}

void CMemFile::Close()
{
    if (m_bAutoDelete) std::free(m_lpBuffer);
    m_lpBuffer = nullptr;
    m_nBufferSize = m_nFileSize = m_nPosition = 0;
    // The null block counts as the file's own, so GrowFile can hand it to realloc and a second
    // Close frees nothing.
    m_bAutoDelete = true;
}
