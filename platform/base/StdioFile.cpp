/*
 * Puts a C stream on top of the descriptor that the base class opens. From a successful Open on,
 * the stream owns that descriptor, so closing goes through fclose and both members are reset
 * together. Text mode converts line ends one character at a time, in GetTextChar when reading and
 * in Write when writing, while positions and lengths remain those of the raw bytes in the file.
 * Failures of the stream are thrown from errno, except in Open, which reports them through its
 * result and `error`.
 */
#include "platform/base/StdioFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

IMPLEMENT_DYNAMIC(CStdioFile, CFile)

CStdioFile::CStdioFile(LPCTSTR fileName, UINT openFlags)
{
    CFileException error;
    if (!Open(fileName, openFlags, &error)) throw error;
}

CStdioFile::~CStdioFile()
{
    // Abort ignores the result of fclose, so a last buffered write that fails goes unnoticed here;
    // Close reports it.
    if (m_pStream) Abort();
}

BOOL CStdioFile::Open(LPCTSTR fileName, UINT openFlags, CFileException* error)
{
    if (!CFile::Open(fileName, openFlags, error)) return FALSE;
    m_bText = !(openFlags & typeBinary);
    // With fdopen, "wb" does not truncate, so the file's contents remain as CFile::Open left them.
    const char* mode = (openFlags & 3) == modeWrite ? "wb" : (openFlags & 3) == modeReadWrite ? "r+b" : "rb";
    m_pStream = ::fdopen(m_hFile, mode);
    if (!m_pStream) {
        // Saved first, because the clean-up in Abort may change errno.
        const int osError = errno;
        CFile::Abort();
        if (error) {
            error->m_cause = CFileException::OsErrorToException(osError);
            error->m_lOsError = osError;
            error->m_strFileName = fileName;
        }
        return FALSE;
    }
    return TRUE;
}

// In text mode CR LF becomes one LF. A CR before anything else is returned as it is and the
// character after it pushed back, so "a\rb" reads unchanged.
int CStdioFile::GetTextChar()
{
    const int c = std::fgetc(m_pStream);
    if (c != '\r' || !m_bText) return c;
    const int next = std::fgetc(m_pStream);
    if (next == '\n') return '\n';
    if (next != EOF) std::ungetc(next, m_pStream);
    return c;
}

UINT CStdioFile::Read(void* buffer, UINT count)
{
    char* out = static_cast<char*>(buffer);
    if (!m_bText) {
        const size_t n = std::fread(out, 1, count, m_pStream);
        // A short count alone may just be the end of the file; only ferror tells a failure from
        // it.
        if (n < count && std::ferror(m_pStream)) ThrowErrno(errno ? errno : EIO);
        return UINT(n);
    }
    UINT n = 0;
    // `count` limits the converted characters: reading 3 from "a\r\nb" takes four bytes from the
    // file.
    for (int c; n < count && (c = GetTextChar()) != EOF;)
        out[n++] = char(c);
    if (std::ferror(m_pStream)) ThrowErrno(errno ? errno : EIO);
    return n;
}

void CStdioFile::Write(const void* buffer, UINT count)
{
    const char* in = static_cast<const char*>(buffer);
    for (UINT i = 0; i < count; ++i) {
        if (m_bText && in[i] == '\n' && std::fputc('\r', m_pStream) == EOF) ThrowErrno(errno ? errno : EIO);
        if (std::fputc(in[i], m_pStream) == EOF) ThrowErrno(errno ? errno : EIO);
    }
}

ULONGLONG CStdioFile::Seek(LONGLONG offset, UINT from)
{
    const int whence = from == current ? SEEK_CUR : from == end ? SEEK_END : SEEK_SET;
    if (::fseeko(m_pStream, off_t(offset), whence) != 0) ThrowErrno(errno);
    return GetPosition();
}

ULONGLONG CStdioFile::GetLength() const
{
    // Written bytes may still be in the stream's buffer, where the base class cannot count them.
    std::fflush(m_pStream);
    return CFile::GetLength();
}

ULONGLONG CStdioFile::GetPosition() const
{
    const off_t at = ::ftello(m_pStream);
    if (at < 0) ThrowErrno(errno);
    return ULONGLONG(at);
}

void CStdioFile::Flush()
{
    if (m_pStream && std::fflush(m_pStream) != 0) ThrowErrno(errno);
}

void CStdioFile::Close()
{
    if (!m_pStream) return;
    FILE* stream = m_pStream;
    // Reset before fclose, which gives up the stream even when it fails. If this throws, the
    // object is already closed and the destructor does not close it again.
    m_pStream = nullptr;
    m_hFile = hFileNull;
    if (std::fclose(stream) != 0) ThrowErrno(errno);
}

void CStdioFile::Abort()
{
    if (m_pStream) {
        std::fclose(m_pStream);
        m_pStream = nullptr;
        m_hFile = hFileNull;
    }
    CFile::Abort();
}

void CStdioFile::WriteString(LPCTSTR text)
{
    if (text) Write(text, UINT(std::strlen(text)));
}

LPTSTR CStdioFile::ReadString(LPTSTR buffer, UINT max)
{
    if (max == 0) return nullptr;
    UINT n = 0;
    int c = EOF;
    // One place is kept for the zero. With max 4 the line "abcdef\n" arrives as "abc", "def" and
    // "\n" in three calls.
    while (n + 1 < max && (c = GetTextChar()) != EOF) {
        buffer[n++] = char(c);
        if (c == '\n') break;
    }
    buffer[n] = '\0';
    if (std::ferror(m_pStream)) ThrowErrno(errno ? errno : EIO);
    return n == 0 && c == EOF ? nullptr : buffer;
}

BOOL CStdioFile::ReadString(CString& line)
{
    std::string text;
    int c;
    // Tells an empty line, which gives TRUE and an empty text, from the end of the file. A last
    // line without a line end also counts.
    bool any = false;
    while ((c = GetTextChar()) != EOF) {
        any = true;
        if (c == '\n') break;
        text += char(c);
    }
    if (std::ferror(m_pStream)) ThrowErrno(errno ? errno : EIO);
    line = CString(std::move(text));
    return any;
}
