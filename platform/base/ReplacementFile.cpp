#include "platform/base/ReplacementFile.h"

#include <cerrno>
#include <string>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Tries at names of our own before giving up: each collides only with a file of the same random
// suffix, so running out means something else is wrong with the folder.
constexpr int kReplacementNameTries = 100;
constexpr int kReplacementSuffixLength = 8;
// The target's name is cut to this in the new file's name, which must stay a legal name.
constexpr int kReplacementStemLength = 64;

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

} // namespace

CString ResolveLinkedPath(const CString& path)
{
    struct stat info;
    if (::lstat(path.ToUtf8().c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    char* resolved = ::realpath(path.ToUtf8().c_str(), nullptr);
    if (!resolved) return path; // a dangling link: replaced itself, like any missing file
    const CString target = CString::FromUtf8(resolved);
    std::free(resolved);
    return target;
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
    return FolderOf(targetPath) + "/." + NameOf(targetPath).Left(kReplacementStemLength) + "." +
           RandomSuffix();
}

BOOL IsReplacementFileOf(const CString& targetPath, const CString& name)
{
    const CString targetName = NameOf(targetPath);
    if (targetName.IsEmpty() || targetName.GetLength() > kReplacementStemLength) return FALSE;
    const CString prefix = "." + targetName + ".";
    if (name.GetLength() != prefix.GetLength() + kReplacementSuffixLength ||
        name.Left(prefix.GetLength()) != prefix)
        return FALSE;
    for (int i = prefix.GetLength(); i < name.GetLength(); ++i)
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
    const std::string target = m_strTargetPath.ToUtf8();
    CFileException failure;
    struct stat info;
    const bool exists = ::stat(target.c_str(), &info) == 0;
    // A target that could not be opened for writing is not replaced either: read-only means kept.
    const int writable = GetReplacementRefusal(m_strTargetPath);
    if (writable != 0 && writable != ENOENT) {
        failure = CFileException(CFileException::OsErrorToException(writable), writable);
    } else {
        for (int i = 0; i < kReplacementNameTries; ++i) {
            if (Open(NewReplacementPathOf(m_strTargetPath), modeCreateNew | modeReadWrite, &failure)) {
                m_bPending = true;
                if (!exists || TakeAccessOf(m_hFile, info)) return TRUE;
                Discard();
                failure = CFileException(CFileException::accessDenied, EPERM);
                break;
            }
            if (failure.m_lOsError != EEXIST) break;
        }
    }
    if (error) {
        *error = failure;
        error->m_strFileName = m_strTargetPath;
    }
    return FALSE;
}

void CReplacementFile::Finish()
{
    if (!IsOpen()) return;
    Flush();
    Close();
}

BOOL CReplacementFile::Commit()
{
    Finish();
    Rename(GetFilePath(), m_strTargetPath);
    m_bPending = false;
    return FlushFolderOf(m_strTargetPath);
}

void CReplacementFile::Discard()
{
    Abort();
    if (m_bPending) ::unlink(GetFilePath().ToUtf8().c_str());
    m_bPending = false;
}
