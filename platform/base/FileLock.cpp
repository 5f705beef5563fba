#include "platform/base/FileLock.h"

#include "platform/base/ReplacementFile.h"

#include <cerrno>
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

CString LockPathOf(const CString& file)
{
    const int slash = file.ReverseFind('/');
    return file.Left(slash + 1) + GetLockFileName(file.Mid(slash + 1));
}

bool SameFile(int fd, const std::string& path)
{
    struct stat opened, named;
    return ::fstat(fd, &opened) == 0 && ::stat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

// Opens and locks the lock file. A holder that gives its lock up removes the file while it holds it,
// so a lock taken on a file that is no longer at the path is taken again on the one now there.
CFileLock::EResult LockFile(const std::string& lockPath, int& lockFd)
{
    for (;;) {
        int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM))
            fd = ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0) return CFileLock::EResult::unavailable;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            return error == EWOULDBLOCK ? CFileLock::EResult::heldElsewhere : CFileLock::EResult::unavailable;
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
    return "." + fileName + kLockSuffix;
}

BOOL IsLockFileName(const CString& name)
{
    const int suffix = int(std::char_traits<char>::length(kLockSuffix));
    return name.GetLength() > suffix + 1 && name[0] == '.' && name.Right(suffix) == kLockSuffix;
}

CFileLock::CFileLock(CFileLock&& other) noexcept : m_strFile(std::exchange(other.m_strFile, CString())) {}

CFileLock& CFileLock::operator=(CFileLock&& other) noexcept
{
    if (this != &other) {
        Release();
        m_strFile = std::exchange(other.m_strFile, CString());
    }
    return *this;
}

CFileLock::EResult CFileLock::Acquire(LPCTSTR path)
{
    const CString file = ResolveLinkedPath(CString(path));
    if (m_strFile == file) return EResult::acquired;
    Release();
    const std::string key = file.ToUtf8();
    CHeldLock& held = HeldLocks()[key];
    if (held.m_nHolders == 0) {
        const EResult result = LockFile(LockPathOf(file).ToUtf8(), held.m_fd);
        if (result != EResult::acquired) {
            HeldLocks().erase(key);
            return result;
        }
    }
    ++held.m_nHolders;
    m_strFile = file;
    return EResult::acquired;
}

void CFileLock::Release()
{
    if (m_strFile.IsEmpty()) return;
    const std::string key = m_strFile.ToUtf8();
    const CString file = std::exchange(m_strFile, CString());
    auto it = HeldLocks().find(key);
    if (it == HeldLocks().end() || --it->second.m_nHolders > 0) return;
    // Removed while still locked, so that nobody is left holding a lock on a file nobody else sees.
    const std::string lockPath = LockPathOf(file).ToUtf8();
    if (SameFile(it->second.m_fd, lockPath)) ::unlink(lockPath.c_str());
    ::close(it->second.m_fd);
    HeldLocks().erase(it);
}

BOOL CFileLock::Locks(LPCTSTR path) const
{
    return IsHeld() && m_strFile == ResolveLinkedPath(CString(path));
}
