#include "platform/base/File.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

IMPLEMENT_DYNAMIC(CFile, CObject)

CFile::CFile(LPCTSTR fileName, UINT openFlags)
{
    CFileException error;
    if (!Open(fileName, openFlags, &error))
        throw error;
}

CFile::~CFile()
{
    if (IsOpen())
        Abort();
}

BOOL CFile::Open(LPCTSTR fileName, UINT openFlags, CFileException* error)
{
    if (IsOpen())
        Abort();
    m_strFileName = fileName;
    int flags = O_CLOEXEC;
    switch (openFlags & 3) {
    case modeWrite:
        flags |= O_WRONLY;
        break;
    case modeReadWrite:
        flags |= O_RDWR;
        break;
    default:
        flags |= O_RDONLY;
        break;
    }
    if (openFlags & modeCreate) {
        flags |= O_CREAT;
        if (!(openFlags & modeNoTruncate))
            flags |= O_TRUNC;
    }
    const std::string path = m_strFileName.ToUtf8();
    m_hFile = ::open(path.c_str(), flags, 0666);
    if (m_hFile < 0) {
        const int osError = errno;
        m_hFile = hFileNull;
        if (error) {
            error->m_cause = CFileException::OsErrorToException(osError);
            error->m_lOsError = osError;
            error->m_strFileName = m_strFileName;
        }
        return FALSE;
    }
    struct stat info;
    if (::fstat(m_hFile, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(m_hFile);
        m_hFile = hFileNull;
        if (error) {
            error->m_cause = CFileException::accessDenied;
            error->m_lOsError = EISDIR;
            error->m_strFileName = m_strFileName;
        }
        return FALSE;
    }
    return TRUE;
}

void CFile::ThrowErrno(int osError) const { CFileException::ThrowOsError(osError, m_strFileName); }

UINT CFile::Read(void* buffer, UINT count)
{
    UINT done = 0;
    while (done < count) {
        const ssize_t n = ::read(m_hFile, static_cast<char*>(buffer) + done, count - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ThrowErrno(errno);
        }
        if (n == 0)
            break;
        done += UINT(n);
    }
    return done;
}

void CFile::Write(const void* buffer, UINT count)
{
    UINT done = 0;
    while (done < count) {
        const ssize_t n = ::write(m_hFile, static_cast<const char*>(buffer) + done, count - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ThrowErrno(errno);
        }
        done += UINT(n);
    }
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from)
{
    const int whence = from == current ? SEEK_CUR : from == end ? SEEK_END : SEEK_SET;
    const off_t at = ::lseek(m_hFile, off_t(offset), whence);
    if (at < 0)
        ThrowErrno(errno);
    return ULONGLONG(at);
}

ULONGLONG CFile::GetLength() const
{
    struct stat info;
    if (::fstat(m_hFile, &info) != 0)
        ThrowErrno(errno);
    return ULONGLONG(info.st_size);
}

void CFile::SetLength(ULONGLONG newLength)
{
    if (::ftruncate(m_hFile, off_t(newLength)) != 0)
        ThrowErrno(errno);
}

ULONGLONG CFile::GetPosition() const
{
    const off_t at = ::lseek(m_hFile, 0, SEEK_CUR);
    if (at < 0)
        ThrowErrno(errno);
    return ULONGLONG(at);
}

void CFile::Flush()
{
    if (IsOpen() && ::fsync(m_hFile) != 0 && errno != EINVAL)
        ThrowErrno(errno);
}

void CFile::Close()
{
    if (!IsOpen())
        return;
    const int fd = m_hFile;
    m_hFile = hFileNull;
    if (::close(fd) != 0 && errno != EINTR)
        ThrowErrno(errno);
}

void CFile::Abort()
{
    if (IsOpen()) {
        ::close(m_hFile);
        m_hFile = hFileNull;
    }
}

CString CFile::GetFileName() const
{
    const int slash = m_strFileName.ReverseFind('/');
    return m_strFileName.Mid(slash + 1);
}

CString CFile::GetFileTitle() const
{
    CString name = GetFileName();
    const int dot = name.ReverseFind('.');
    return dot > 0 ? name.Left(dot) : name;
}

void CFile::Rename(LPCTSTR oldName, LPCTSTR newName)
{
    if (::rename(CString(oldName).ToUtf8().c_str(), CString(newName).ToUtf8().c_str()) != 0)
        CFileException::ThrowOsError(errno, oldName);
}

void CFile::Remove(LPCTSTR fileName)
{
    if (::unlink(CString(fileName).ToUtf8().c_str()) != 0)
        CFileException::ThrowOsError(errno, fileName);
}
