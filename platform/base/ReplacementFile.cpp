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

// The file a target path names: a symbolic link is followed, to its end.
CString ResolvedTarget(const CString& target)
{
    struct stat info;
    if (::lstat(target.ToUtf8().c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return target;
    char* resolved = ::realpath(target.ToUtf8().c_str(), nullptr);
    if (!resolved) return target; // a dangling link: replaced itself, like any missing file
    const CString path = CString::FromUtf8(resolved);
    std::free(resolved);
    return path;
}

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

} // namespace

void FlushFolderOf(const CString& path)
{
    const int fd = ::open(FolderOf(path).ToUtf8().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

CReplacementFile::~CReplacementFile()
{
    Discard();
}

BOOL CReplacementFile::Create(LPCTSTR targetPath, CFileException* error)
{
    Discard();
    m_strTargetPath = ResolvedTarget(CString(targetPath));
    const std::string target = m_strTargetPath.ToUtf8();
    CFileException failure;
    // A target that could not be opened for writing is not replaced either: read-only means kept.
    const int writable = ::access(target.c_str(), W_OK) == 0 ? 0 : errno;
    if (writable != 0 && writable != ENOENT) {
        failure = CFileException(CFileException::OsErrorToException(writable), writable);
    } else {
        const CString folder = FolderOf(m_strTargetPath);
        const CString stem =
            m_strTargetPath.Mid(m_strTargetPath.ReverseFind('/') + 1).Left(kReplacementStemLength);
        for (int i = 0; i < kReplacementNameTries; ++i) {
            if (Open(folder + "/." + stem + "." + RandomSuffix(), modeCreateNew | modeReadWrite, &failure)) {
                m_bPending = true;
                struct stat info;
                // The target's access rights go to the replacement; should that fail, it has the
                // rights of any new file, which is no reason to refuse the save.
                if (::stat(target.c_str(), &info) == 0) (void)::fchmod(m_hFile, info.st_mode & 07777);
                return TRUE;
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

void CReplacementFile::Commit()
{
    Finish();
    Rename(GetFilePath(), m_strTargetPath);
    m_bPending = false;
    FlushFolderOf(m_strTargetPath);
}

void CReplacementFile::Discard()
{
    Abort();
    if (m_bPending) ::unlink(GetFilePath().ToUtf8().c_str());
    m_bPending = false;
}
