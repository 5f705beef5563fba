#include "store/registers/AppendBufferedFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

CAppendBufferedFile::~CAppendBufferedFile()
{
    // A temporary file: what waits is not written on the way out.
    m_waiting.clear();
}

BOOL CAppendBufferedFile::Open(LPCTSTR fileName, UINT openFlags, CFileException* error)
{
    m_waiting.clear();
    m_nWritten = m_nPosition = 0;
    if (!CFile::Open(fileName, openFlags, error)) return FALSE;
    try {
        m_nWritten = CFile::GetLength();
    } catch (CException&) {
        CFile::Abort();
        return FALSE;
    }
    return TRUE;
}

void CAppendBufferedFile::WriteWaiting()
{
    if (m_waiting.empty()) return;
    CFile::Seek(LONGLONG(m_nWritten), begin);
    CFile::Write(m_waiting.data(), UINT(m_waiting.size()));
    m_nWritten += m_waiting.size();
    m_waiting.clear();
}

UINT CAppendBufferedFile::Read(void* buffer, UINT count)
{
    auto* out = static_cast<BYTE*>(buffer);
    UINT done = 0;
    if (m_nPosition < m_nWritten) {
        const UINT fromFile = UINT(std::min<ULONGLONG>(count, m_nWritten - m_nPosition));
        CFile::Seek(LONGLONG(m_nPosition), begin);
        done = CFile::Read(out, fromFile);
        m_nPosition += done;
        if (done < fromFile) return done;
    }
    if (done < count && m_nPosition >= m_nWritten && m_nPosition < GetLength()) {
        const size_t at = size_t(m_nPosition - m_nWritten);
        const UINT fromWaiting = UINT(std::min<size_t>(count - done, m_waiting.size() - at));
        std::memcpy(out + done, m_waiting.data() + at, fromWaiting);
        done += fromWaiting;
        m_nPosition += fromWaiting;
    }
    return done;
}

void CAppendBufferedFile::Write(const void* buffer, UINT count)
{
    const auto* bytes = static_cast<const BYTE*>(buffer);
    if (m_nPosition == GetLength()) {
        if (m_waiting.size() + count > kWaitingBytes) WriteWaiting();
        m_waiting.insert(m_waiting.end(), bytes, bytes + count);
        m_nPosition += count;
        return;
    }
    WriteWaiting();
    CFile::Seek(LONGLONG(m_nPosition), begin);
    CFile::Write(bytes, count);
    m_nPosition += count;
    m_nWritten = std::max(m_nWritten, m_nPosition);
}

ULONGLONG CAppendBufferedFile::Seek(LONGLONG offset, UINT from)
{
    const LONGLONG base = from == current ? LONGLONG(m_nPosition) : from == end ? LONGLONG(GetLength()) : 0;
    if (base + offset < 0) ThrowErrno(EINVAL);
    m_nPosition = ULONGLONG(base + offset);
    return m_nPosition;
}

void CAppendBufferedFile::SetLength(ULONGLONG newLength)
{
    if (newLength >= m_nWritten) {
        m_waiting.resize(size_t(newLength - m_nWritten));
        return;
    }
    m_waiting.clear();
    CFile::SetLength(newLength);
    m_nWritten = newLength;
}

void CAppendBufferedFile::Flush()
{
    WriteWaiting();
    CFile::Flush();
}

void CAppendBufferedFile::Close()
{
    WriteWaiting();
    CFile::Close();
    m_nWritten = m_nPosition = 0;
}

void CAppendBufferedFile::Abort()
{
    m_waiting.clear();
    m_nWritten = m_nPosition = 0;
    CFile::Abort();
}
