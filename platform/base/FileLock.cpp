#include "platform/base/FileLock.h"

#include "platform/base/HiddenName.h"
#include "platform/base/ReplacementFile.h"
#include "resources/resource.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr const char* kLockSuffix = ".lock";

// The locks this process holds, by locked file: the lock file's descriptor and how many holders
// share it. A second lock file descriptor of the process would be refused by its own lock.
struct CHeldLock
{
    int m_fd = -1;
    int m_nHolders = 0;
};
std::map<std::string, CHeldLock>& HeldLocks()
{
    static std::map<std::string, CHeldLock> locks;
    static pid_t owner = ::getpid();
    // A forked child holds none of its parent's locks as its own: it must take each anew, and the
    // parent's lock refuses it.
    if (owner != ::getpid()) {
        locks.clear();
        owner = ::getpid();
    }
    return locks;
}

std::string LockPathOf(const CString& file)
{
    const int nameStart = file.ReverseFind('/') + 1;
    return (file.Left(nameStart) + GetHiddenNameOf(file.Mid(nameStart), kLockSuffix)).ToUtf8();
}

// Whether the open file is the one at path itself: a link put there since names another.
bool SameFile(int fd, const std::string& path)
{
    struct stat opened, named;
    return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

// Opens the lock file, made when missing. Nothing at its place is followed, and a FIFO there never
// blocks the open. A lock file of another user that may not be written is locked through reading;
// one that may not even be read leaves the lock unavailable, for a stale one cannot be told from
// one in use.
CFileLock::EResult OpenLockFile(const std::string& lockPath, int& fd, int& failure)
{
    constexpr int kNoFollow = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | kNoFollow, 0666);
    // No folder there: nothing is there to lock, and nothing can be saved there.
    if (fd < 0 && (errno == ENOENT || errno == ENOTDIR)) return CFileLock::EResult::folderTakesNoFile;
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
        const int createError = errno;
        fd = ::open(lockPath.c_str(), O_RDONLY | kNoFollow);
        if (fd < 0 && errno == ENOENT) return CFileLock::EResult::folderTakesNoFile;
        if (fd < 0 && errno != ELOOP) errno = createError;
    }
    if (fd < 0) {
        failure = errno;
        return CFileLock::EResult::unavailable;
    }
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        failure = ELOOP;
        return CFileLock::EResult::unavailable;
    }
    return CFileLock::EResult::acquired;
}

// Opens and locks the lock file. A holder that gives its lock up removes the file while it holds it,
// so a lock taken on a file that is no longer at the path is taken again on the one now there.
CFileLock::EResult LockFile(const std::string& lockPath, int& lockFd, int& failure)
{
    for (;;) {
        int fd = -1;
        const CFileLock::EResult opened = OpenLockFile(lockPath, fd, failure);
        if (opened != CFileLock::EResult::acquired) return opened;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            if (error == EWOULDBLOCK) return CFileLock::EResult::heldElsewhere;
            failure = error;
            return CFileLock::EResult::unavailable;
        }
        if (SameFile(fd, lockPath)) {
            lockFd = fd;
            return CFileLock::EResult::acquired;
        }
        ::close(fd);
    }
}

} // namespace

CString GetLockFileName(const CString& fileName)
{
    return GetHiddenNameOf(fileName, kLockSuffix);
}

BOOL IsLockFileName(const CString& name)
{
    const int suffix = int(std::char_traits<char>::length(kLockSuffix));
    return name.GetLength() > suffix + 1 && name[0] == '.' && name.Right(suffix) == kLockSuffix;
}

CFileLock::CFileLock(CFileLock&& other) noexcept
    : m_strFile(std::exchange(other.m_strFile, CString())), m_nFailure(other.m_nFailure)
{
}

CFileLock& CFileLock::operator=(CFileLock&& other) noexcept
{
    if (this != &other) {
        Release();
        m_strFile = std::exchange(other.m_strFile, CString());
        m_nFailure = other.m_nFailure;
    }
    return *this;
}

CFileLock::EResult CFileLock::Acquire(LPCTSTR path)
{
    const CString file = ResolveLinkedPath(CString(path));
    if (m_strFile == file) return EResult::acquired;
    Release();
    m_nFailure = 0;
    const std::string key = file.ToUtf8();
    CHeldLock& held = HeldLocks()[key];
    if (held.m_nHolders == 0) {
        const EResult result = LockFile(LockPathOf(file), held.m_fd, m_nFailure);
        if (result != EResult::acquired) {
            HeldLocks().erase(key);
            return result;
        }
    }
    ++held.m_nHolders;
    m_strFile = file;
    return EResult::acquired;
}

CString CFileLock::AcquireOrExplain(LPCTSTR path, const CString& heldElsewhereText)
{
    switch (Acquire(path)) {
    case EResult::acquired:
    case EResult::folderTakesNoFile:
        break;
    case EResult::heldElsewhere:
        return heldElsewhereText;
    case EResult::unavailable:
        return GetFailureText(CString(path));
    }
    return CString();
}

CString CFileLock::Release()
{
    if (m_strFile.IsEmpty()) return CString();
    const std::string key = m_strFile.ToUtf8();
    const CString file = std::exchange(m_strFile, CString());
    auto it = HeldLocks().find(key);
    if (it == HeldLocks().end() || --it->second.m_nHolders > 0) return CString();
    // Removed while still locked, so that nobody is left holding a lock on a file nobody else sees.
    const std::string lockPath = LockPathOf(file);
    CString leftover;
    if (SameFile(it->second.m_fd, lockPath)) {
        try {
            CFile::Remove(CString::FromUtf8(lockPath));
        } catch (CFileException&) {
            leftover = CString::FromUtf8(lockPath);
        }
    }
    ::close(it->second.m_fd);
    HeldLocks().erase(it);
    return leftover;
}

BOOL CFileLock::Locks(LPCTSTR path) const
{
    return IsHeld() && m_strFile == ResolveLinkedPath(CString(path));
}

CString CFileLock::GetFailureText(const CString& path) const
{
    const CString file = ResolveLinkedPath(path);
    const CString lockName = GetLockFileName(file.Mid(file.ReverseFind('/') + 1));
    UINT id = IDS_LOCK_FAILED;
    if (m_nFailure == ELOOP || m_nFailure == EISDIR)
        id = IDS_LOCK_NOT_A_FILE;
    else if (m_nFailure == EACCES || m_nFailure == EPERM)
        id = IDS_LOCK_NOT_PERMITTED;
    CString text;
    text.Format(LoadedString(id), LPCTSTR(path.Mid(path.ReverseFind('/') + 1)), LPCTSTR(lockName),
                LPCTSTR(CString::FromUtf8(std::strerror(m_nFailure))));
    return text;
}
