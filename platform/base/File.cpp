/*
 * Implements CFile on POSIX descriptors, together with two hooks for tests: an armed fault that
 * makes the nth operation of a kind fail, and a recorder that is told of changes once they have
 * succeeded. File names go to the system as UTF-8, and failures of the CFile methods are described
 * by a CFileException. The fault, the counts and the recorder are globals shared by all files, so
 * an armed fault strikes whichever file performs the nth operation. A file ends with Close, which
 * reports errors, or with Abort, which drops them.
 */
#include "platform/base/File.h"

#include "platform/base/RegularFile.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

IMPLEMENT_DYNAMIC(CFile, CObject)

namespace {

// One fault is armed at a time; arming another replaces it.
struct CArmedFileFault
{
    CFileFault m_kind = CFileFault::write;
    int m_nCountdown = 0; // 0: disarmed
};
CArmedFileFault g_armedFileFault;
// Attempts of each kind of operation, by the kind that would fail them; the two write faults share
// the count of writes, the two link faults the count of links.
int g_nFileOperations[kFileFaultKinds] = {};

// The operation a fault fails.
CFileFault OperationOf(CFileFault fault)
{
    switch (fault) {
    case CFileFault::writeNothing:
        return CFileFault::write;
    case CFileFault::linkRefused:
        return CFileFault::link;
    default:
        return fault;
    }
}

// Both faults of a pair lead to the same slot, so asking for the count of linkRefused gives the
// count of links.
int OperationSlot(CFileFault fault)
{
    return int(OperationOf(fault));
}

CFileChangeRecorder g_fileChangeRecorder;

void RecordChange(CFileChange::EKind kind, int fd, const CString& path = CString(),
                  const CString& newPath = CString())
{
    // Without a recorder the names are not converted and no change is built.
    if (!g_fileChangeRecorder) return;
    CFileChange change;
    change.m_kind = kind;
    change.m_nFile = fd;
    change.m_path = path.ToUtf8();
    change.m_newPath = newPath.ToUtf8();
    g_fileChangeRecorder(change);
}

// Counts one operation against the armed fault; true when the fault strikes it.
bool FileFaultStrikes(CFileFault operation)
{
    // Counted before the fault is looked at, so the counts also run with nothing armed; a test can
    // count one run and then fail each operation in turn.
    ++g_nFileOperations[OperationSlot(operation)];
    CArmedFileFault& armed = g_armedFileFault;
    if (armed.m_nCountdown == 0) return false;
    if (OperationOf(armed.m_kind) != operation) return false;
    // Only matching operations count down: armed with 3, the countdown goes 2, 1, 0 and the third
    // operation is struck. At 0 the fault is disarmed, so it strikes once.
    return --armed.m_nCountdown == 0;
}

ssize_t WriteToDescriptor(int fd, const void* bytes, size_t count)
{
    if (FileFaultStrikes(CFileFault::write)) {
        // The kind outlasts the countdown, so it can still be read after the strike. A return of 0
        // without an error exercises the check for it in CFile::Write.
        if (g_armedFileFault.m_kind == CFileFault::writeNothing) return 0;
        errno = ENOSPC;
        return -1;
    }
    if (!g_fileChangeRecorder) return ::write(fd, bytes, count);
    // Must be read before the write moves the position. It is asked for only while recording,
    // which spares ordinary writes a system call.
    const off_t at = ::lseek(fd, 0, SEEK_CUR);
    const ssize_t written = ::write(fd, bytes, count);
    if (written > 0) {
        CFileChange change;
        change.m_kind = CFileChange::write;
        change.m_nFile = fd;
        change.m_nOffset = at < 0 ? 0 : (unsigned long long)at;
        // Only the bytes taken are recorded: if 300 of 1000 are written, this change holds 300 and
        // the loop in CFile::Write brings the rest as further changes.
        change.m_bytes.assign(static_cast<const char*>(bytes), size_t(written));
        g_fileChangeRecorder(change);
    }
    return written;
}

} // namespace

CFileChangeRecorder RecordFileChangesForTests(CFileChangeRecorder recorder)
{
    std::swap(recorder, g_fileChangeRecorder);
    return recorder;
}

void FailFileOperationForTests(CFileFault fault, int nth)
{
    g_armedFileFault.m_kind = fault;
    // nth counts from this call, starting at 1, whatever the operation counts already hold; 0 or
    // less disarms.
    g_armedFileFault.m_nCountdown = nth > 0 ? nth : 0;
}

int CountFileOperationsForTests(CFileFault fault)
{
    return g_nFileOperations[OperationSlot(fault)];
}

void ResetFileOperationCountsForTests()
{
    for (int& count : g_nFileOperations)
        count = 0;
}

CFile::CFile(LPCTSTR fileName, UINT openFlags)
{
    CFileException error;
    if (!Open(fileName, openFlags, &error)) throw error;
}

CFile::~CFile()
{
    // A destructor must not throw, so an error in closing is dropped here. Code that needs to hear
    // of it calls Close first.
    if (IsOpen()) Abort();
}

BOOL CFile::Open(LPCTSTR fileName, UINT openFlags, CFileException* error)
{
    if (IsOpen()) Abort();
    m_strFileName = fileName;
    int flags = O_CLOEXEC;
    // The low two bits hold the access mode; whatever is neither modeWrite nor modeReadWrite opens
    // for reading.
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
    // Tested before modeCreate, so with both set an existing file makes the open fail instead of
    // being truncated.
    if (openFlags & modeCreateNew) {
        flags |= O_CREAT | O_EXCL;
    } else if (openFlags & modeCreate) {
        flags |= O_CREAT;
        if (!(openFlags & modeNoTruncate)) flags |= O_TRUNC;
    }
    const std::string path = m_strFileName.ToUtf8();
    // Only opens that may create a file count as create operations. A struck one never reaches the
    // system, so no file is made or truncated.
    const bool strikes = (flags & O_CREAT) && FileFaultStrikes(CFileFault::create);
    m_hFile = strikes ? -1 : OpenRegularFile(path.c_str(), flags);
    if (m_hFile < 0) {
        const int osError = strikes ? ENOSPC : errno;
        m_hFile = hFileNull;
        // For a name that is not a regular file the system error is stored as 0, so the message
        // carries no system text.
        if (error) {
            *error =
                osError == kNotRegularFileError
                    ? CFileException(CFileException::notRegularFile, 0, m_strFileName)
                    : CFileException(CFileException::OsErrorToException(osError), osError, m_strFileName);
        }
        return FALSE;
    }
    if (g_fileChangeRecorder && (flags & (O_WRONLY | O_RDWR))) {
        CFileChange change;
        change.m_kind = CFileChange::open;
        change.m_nFile = m_hFile;
        change.m_path = path;
        change.m_bCreate = (flags & O_CREAT) != 0;
        change.m_bTruncate = (flags & O_TRUNC) != 0;
        g_fileChangeRecorder(change);
    }
    return TRUE;
}

void CFile::ThrowErrno(int osError) const
{
    CFileException::ThrowOsError(osError, m_strFileName);
}

// A single read may give fewer bytes than asked, so this goes on until count is reached or the
// file ends. A result below count therefore means the end of the file, not an error.
UINT CFile::Read(void* buffer, UINT count)
{
    UINT done = 0;
    while (done < count) {
        const ssize_t n = ::read(m_hFile, static_cast<char*>(buffer) + done, count - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowErrno(errno);
        }
        if (n == 0) break;
        done += UINT(n);
    }
    return done;
}

void CFile::Write(const void* buffer, UINT count)
{
    UINT done = 0;
    while (done < count) {
        const ssize_t n = WriteToDescriptor(m_hFile, static_cast<const char*>(buffer) + done, count - done);
        if (n < 0) {
            // A signal came before any byte was written; the same part is tried again.
            if (errno == EINTR) continue;
            ThrowErrno(errno);
        }
        // No byte taken and no error: asking again would ask for ever. A device that takes
        // nothing more is full.
        if (n == 0) ThrowErrno(ENOSPC);
        done += UINT(n);
    }
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from)
{
    // Any value other than current and end counts from the start of the file.
    const int whence = from == current ? SEEK_CUR : from == end ? SEEK_END : SEEK_SET;
    const off_t at = ::lseek(m_hFile, off_t(offset), whence);
    if (at < 0) ThrowErrno(errno);
    return ULONGLONG(at);
}

ULONGLONG CFile::GetLength() const
{
    struct stat info;
    if (::fstat(m_hFile, &info) != 0) ThrowErrno(errno);
    return ULONGLONG(info.st_size);
}

void CFile::SetLength(ULONGLONG newLength)
{
    if (::ftruncate(m_hFile, off_t(newLength)) != 0) ThrowErrno(errno);
    if (g_fileChangeRecorder) {
        CFileChange change;
        change.m_kind = CFileChange::setLength;
        change.m_nFile = m_hFile;
        change.m_nOffset = newLength;
        g_fileChangeRecorder(change);
    }
}

ULONGLONG CFile::GetPosition() const
{
    const off_t at = ::lseek(m_hFile, 0, SEEK_CUR);
    if (at < 0) ThrowErrno(errno);
    return ULONGLONG(at);
}

void CFile::Flush()
{
    if (!IsOpen()) return;
    if (FileFaultStrikes(CFileFault::flush)) ThrowErrno(EIO);
    // With EINVAL fsync says that this kind of file cannot be synchronized, which is taken as
    // done.
    if (::fsync(m_hFile) != 0 && errno != EINVAL) ThrowErrno(errno);
    RecordChange(CFileChange::flush, m_hFile);
}

void CFile::Close()
{
    if (!IsOpen()) return;
    const int fd = m_hFile;
    // Cleared before closing: Linux releases the descriptor even when close reports an error, and
    // a second close from the destructor could hit another file that has since got the same
    // number. EINTR is ignored below for the same reason.
    m_hFile = hFileNull;
    // A struck close still closes the descriptor and only then reports EIO, so the test leaks
    // nothing.
    const bool strikes = FileFaultStrikes(CFileFault::close);
    if (::close(fd) != 0 && errno != EINTR) ThrowErrno(errno);
    if (strikes) ThrowErrno(EIO);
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
    // A dot in first place does not start an extension: "notes.txt" gives "notes", "a.tar.gz"
    // gives "a.tar" and ".profile" stays whole.
    return dot > 0 ? name.Left(dot) : name;
}

void CFile::Rename(LPCTSTR oldName, LPCTSTR newName)
{
    if (FileFaultStrikes(CFileFault::rename)) CFileException::ThrowOsError(EIO, oldName);
    if (::rename(CString(oldName).ToUtf8().c_str(), CString(newName).ToUtf8().c_str()) != 0)
        CFileException::ThrowOsError(errno, oldName);
    // Changes made by name have no descriptor, hence the -1.
    RecordChange(CFileChange::rename, -1, oldName, newName);
}

void CFile::Remove(LPCTSTR fileName)
{
    if (FileFaultStrikes(CFileFault::unlink)) CFileException::ThrowOsError(EIO, fileName);
    if (::unlink(CString(fileName).ToUtf8().c_str()) != 0) CFileException::ThrowOsError(errno, fileName);
    RecordChange(CFileChange::unlink, -1, fileName);
}

void CFile::RenameNoReplace(LPCTSTR oldName, LPCTSTR newName)
{
    if (FileFaultStrikes(CFileFault::rename)) CFileException::ThrowOsError(EIO, oldName);
    const std::string from = CString(oldName).ToUtf8();
    const std::string to = CString(newName).ToUtf8();
    // With RENAME_NOREPLACE the system tests for the new name and renames in one step. EEXIST is
    // reported against newName, the name that is in the way; other failures name oldName.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0) {
        if (errno == EEXIST) CFileException::ThrowOsError(EEXIST, newName);
        // EINVAL and ENOSYS mean that the file system or the kernel may lack this call or flag, so
        // only these go on to the plain rename.
        if (errno != EINVAL && errno != ENOSYS) CFileException::ThrowOsError(errno, oldName);
        struct stat info;
        // lstat does not follow links, so even a symbolic link that leads nowhere counts as a
        // taken name.
        if (::lstat(to.c_str(), &info) == 0) CFileException::ThrowOsError(EEXIST, newName);
        if (::rename(from.c_str(), to.c_str()) != 0) CFileException::ThrowOsError(errno, oldName);
    }
    RecordChange(CFileChange::rename, -1, oldName, newName);
}

void CFile::Link(LPCTSTR existing, LPCTSTR newName)
{
    // linkRefused gives EPERM, the answer of a file system without hard links; the plain link
    // fault looks like a full disk.
    if (FileFaultStrikes(CFileFault::link))
        CFileException::ThrowOsError(g_armedFileFault.m_kind == CFileFault::linkRefused ? EPERM : ENOSPC,
                                     newName);
    if (::link(CString(existing).ToUtf8().c_str(), CString(newName).ToUtf8().c_str()) != 0)
        CFileException::ThrowOsError(errno, newName);
    RecordChange(CFileChange::link, -1, existing, newName);
}

// Synchronizes the folder that holds path, so that a name newly made or changed in it lasts
// through a crash. Unlike the CFile methods it does not throw: FALSE comes with the reason in
// errno.
BOOL FlushFolderOf(const CString& path)
{
    if (FileFaultStrikes(CFileFault::folderFlush)) {
        errno = EIO;
        return FALSE;
    }
    const int slash = path.ReverseFind('/');
    // "b.dat" flushes ".", "/b.dat" flushes "/" and "/a/b.dat" flushes "/a".
    const CString folder = slash < 0 ? CString(".") : slash == 0 ? CString("/") : path.Left(slash);
    const int fd = ::open(folder.ToUtf8().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return FALSE;
    // Kept aside because close and the recorder may change errno; it is put back at the end for
    // the caller.
    const int flushed = ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
    ::close(fd);
    if (flushed == 0) RecordChange(CFileChange::folderFlush, -1, path);
    errno = flushed;
    return flushed == 0;
}
