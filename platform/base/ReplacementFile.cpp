#include "platform/base/ReplacementFile.h"

#include "platform/base/Exception.h"
#include "platform/base/HiddenName.h"
#include "platform/base/RegularFile.h"

#include <cerrno>
#include <string>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Tries at names of our own before giving up: each collides only with a file of the same random
// suffix, so running out means something else is wrong with the folder.
constexpr int kReplacementNameTries = 100;
constexpr int kReplacementSuffixLength = 8;

CString FolderOf(const CString& path)
{
    const int slash = path.ReverseFind('/');
    if (slash < 0) return ".";
    return slash == 0 ? CString("/") : path.Left(slash);
}

CString RandomSuffix()
{
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<int> pick(0, int(sizeof(kLetters)) - 2);
    CString suffix;
    for (int i = 0; i < kReplacementSuffixLength; ++i)
        suffix += kLetters[pick(generator)];
    return suffix;
}

bool IsSuffixLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

CString NameOf(const CString& path)
{
    return path.Mid(path.ReverseFind('/') + 1);
}

// Gives the new file the target's rights and group. The rights are set before anything is written;
// should they not take, the new file may not grant more than the target does, or a private file
// would be readable by others once replaced.
bool TakeAccessOf(int fd, const struct stat& target)
{
    (void)::fchown(fd, uid_t(-1), target.st_gid); // only a group the process may give
    (void)::fchmod(fd, target.st_mode & 07777);
    struct stat made;
    if (::fstat(fd, &made) != 0) return false;
    return (made.st_mode & ~target.st_mode & 0777) == 0;
}

// Takes the target's lock for the new file, or says why it cannot be had.
bool LockTarget(CFileLock& lock, const CString& target, CFileException& failure)
{
    switch (lock.Acquire(target)) {
    case CFileLock::EResult::acquired:
    case CFileLock::EResult::folderTakesNoFile:
        return true;
    case CFileLock::EResult::heldElsewhere:
        failure = CFileException(CFileException::sharingViolation, 0);
        return false;
    case CFileLock::EResult::unavailable:
        failure = CFileException(CFileException::lockViolation, lock.GetFailure());
        return false;
    }
    return false;
}

void RemoveLeftoversOf(const CString& target)
{
    const CString folder = target.Left(target.ReverseFind('/') + 1);
    for (const CString& name : GetNamesBeside(target)) {
        if (!IsReplacementFileOf(target, name)) continue;
        try {
            CFile::Remove(folder + name);
        } catch (CFileException&) {
            // Tried again at the next save; a new file never takes a name that is in use.
        }
    }
}

} // namespace

std::vector<CString> GetNamesBeside(const CString& path)
{
    std::vector<CString> names;
    const int nameStart = path.ReverseFind('/') + 1;
    DIR* dir = ::opendir(nameStart > 0 ? path.Left(nameStart).ToUtf8().c_str() : ".");
    if (!dir) return names;
    // A name the program cannot spell is passed over: read with '?' for its letter, it would be taken for
    // the name of another file, one that a save could count as its own and rename or remove.
    CString name;
    while (const dirent* entry = ::readdir(dir))
        if (CString::TryFromUtf8(entry->d_name, &name)) names.push_back(name);
    ::closedir(dir);
    return names;
}

CString ResolveLinkedPath(const CString& path)
{
    struct stat info;
    if (::lstat(path.ToUtf8().c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    char* resolved = ::realpath(path.ToUtf8().c_str(), nullptr);
    if (!resolved) return path; // a dangling link: replaced itself, like any missing file
    // A target the program cannot spell would read as another file of its '?' name, which the save would
    // then write over: the link names itself, as a dangling one does, and the target is left alone.
    CString target;
    const bool spelled = CString::TryFromUtf8(resolved, &target);
    std::free(resolved);
    return spelled ? target : path;
}

int GetReplacementRefusal(const CString& path)
{
    const std::string file = path.ToUtf8();
    if (::access(file.c_str(), W_OK) != 0) return errno;
    struct stat info;
    return ::stat(file.c_str(), &info) == 0 && (info.st_mode & 0222) == 0 ? EACCES : 0;
}

CString NewReplacementPathOf(const CString& targetPath)
{
    return FolderOf(targetPath) + "/" + GetHiddenNameOf(NameOf(targetPath), "." + RandomSuffix());
}

BOOL IsReplacementFileOf(const CString& targetPath, const CString& name)
{
    // "." and the random letters.
    constexpr int kSuffixLength = kReplacementSuffixLength + 1;
    if (!IsHiddenNameOf(NameOf(targetPath), name, kSuffixLength)) return FALSE;
    if (name[name.GetLength() - kSuffixLength] != '.') return FALSE;
    for (int i = name.GetLength() - kReplacementSuffixLength; i < name.GetLength(); ++i)
        if (!IsSuffixLetter(name[i])) return FALSE;
    return TRUE;
}

CReplacementFile::~CReplacementFile()
{
    Discard();
}

BOOL CReplacementFile::Create(LPCTSTR targetPath, CFileException* error)
{
    Discard();
    m_strTargetPath = ResolveLinkedPath(CString(targetPath));
    CFileException failure;
    // The rename would put the new file in the place of a device or a pipe, and even the lock file
    // beside one is a write into its folder (/dev): refused before either.
    if (IsNonRegularFile(m_strTargetPath.ToUtf8().c_str()))
        failure = CFileException(CFileException::notRegularFile, 0);
    else if (LockTarget(m_lock, m_strTargetPath, failure)) {
        RemoveLeftoversOf(m_strTargetPath);
        if (CreateBesideTarget(failure)) return TRUE;
        m_lock.Release();
    }
    if (error) {
        *error = failure;
        error->m_strFileName = m_strTargetPath;
    }
    return FALSE;
}

bool CReplacementFile::CreateBesideTarget(CFileException& failure)
{
    struct stat info;
    const bool exists = ::stat(m_strTargetPath.ToUtf8().c_str(), &info) == 0;
    // A target that could not be opened for writing is not replaced either: read-only means kept.
    const int writable = GetReplacementRefusal(m_strTargetPath);
    if (writable != 0 && writable != ENOENT) {
        failure = CFileException(CFileException::OsErrorToException(writable), writable);
        return false;
    }
    for (int i = 0; i < kReplacementNameTries; ++i) {
        if (Open(NewReplacementPathOf(m_strTargetPath), modeCreateNew | modeReadWrite, &failure)) {
            m_bPending = true;
            if (!exists || TakeAccessOf(m_hFile, info)) return true;
            Discard();
            failure = CFileException(CFileException::accessDenied, EPERM);
            return false;
        }
        if (failure.m_lOsError != EEXIST) return false;
    }
    return false;
}

void CReplacementFile::Finish()
{
    if (!IsOpen()) return;
    Flush();
    Close();
}

BOOL CReplacementFile::Commit()
{
    return Place(true);
}

BOOL CReplacementFile::CommitAsNew()
{
    return Place(false);
}

BOOL CReplacementFile::Place(bool replace)
{
    Finish();
    if (replace)
        Rename(GetFilePath(), m_strTargetPath);
    else
        RenameNoReplace(GetFilePath(), m_strTargetPath);
    m_bPending = false;
    const BOOL flushed = FlushFolderOf(m_strTargetPath);
    m_strLeftover = m_lock.Release();
    return flushed;
}

void CReplacementFile::Discard()
{
    Abort();
    if (m_bPending) ::unlink(GetFilePath().ToUtf8().c_str());
    m_bPending = false;
    m_lock.Release();
}
