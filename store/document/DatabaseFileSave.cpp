#include "store/document/DatabaseFileSave.h"

#include "platform/base/Exception.h"
#include "platform/base/File.h"
#include "platform/base/ReplacementFile.h"
#include "resources/database.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The lookup databases' names, which a database may not take (ignoring case and extension).
constexpr const char* kBreedsDatabaseName = "vuvizuzivi";
constexpr const char* kTitlesDatabaseName = "cavytitles";

bool PathExists(const CString& path)
{
    struct stat info;
    return ::lstat(path.ToUtf8().c_str(), &info) == 0;
}

int FolderEnd(const CString& path)
{
    return path.ReverseFind('/') + 1;
}

// Version 1 shares the current file's bytes; where the file system has no hard links it is a
// flushed copy, written through a replacement file so that a failure leaves no half copy.
void MakeFirstVersion(const CString& path, const CString& version)
{
    if (::link(path.ToUtf8().c_str(), version.ToUtf8().c_str()) == 0) return;
    const int linkError = errno;
    if (linkError != EPERM && linkError != EXDEV && linkError != ENOTSUP && linkError != EMLINK)
        CFileException::ThrowOsError(linkError, version);
    CFile source(path, CFile::modeRead);
    CReplacementFile copy;
    CFileException error;
    if (!copy.Create(version, &error)) throw error;
    char buffer[65536];
    for (UINT got; (got = source.Read(buffer, sizeof buffer)) > 0;)
        copy.Write(buffer, got);
    copy.Commit();
}

} // namespace

CString CheckDatabaseFileName(LPCTSTR path)
{
    const CString fullPath = path ? path : "";
    const CString fileName = fullPath.Mid(FolderEnd(fullPath));
    const int dot = fileName.Find('.');
    CString message;
    if (dot < 0) {
        message.LoadString(IDS_DB_NEEDS_EXTENSION);
        return message;
    }
    const CString base = fileName.Left(dot);
    for (auto [name, id] : {std::pair{kBreedsDatabaseName, IDS_DB_CLASHES_BREEDS},
                            std::pair{kTitlesDatabaseName, IDS_DB_CLASHES_TITLES}}) {
        if (base.CompareNoCase(name) != 0) continue;
        CString format;
        format.LoadString(id);
        message.Format(format, (LPCTSTR)fileName);
        return message;
    }
    return message;
}

CString GetDatabaseSaveTempPath(LPCTSTR path)
{
    const CString fullPath = path;
    return fullPath.Left(FolderEnd(fullPath)) + kDatabaseSaveTempName;
}

CString GetDatabaseVersionPath(LPCTSTR path, int k)
{
    CString version = path;
    if (!version.IsEmpty()) version.SetAt(version.GetLength() - 1, char('0' + k));
    return version;
}

void CVersionRotation::Rotate(LPCTSTR path, int backupCount)
{
    const int count = backupCount > kMaxDatabaseVersions ? kMaxDatabaseVersions : backupCount;
    if (count < 1) return;
    for (int k = count; k >= 1; --k) {
        const CString version = GetDatabaseVersionPath(path, k);
        if (!PathExists(version)) continue;
        if (k == count) {
            CFile::Remove(version);
        } else {
            const CString moved = GetDatabaseVersionPath(path, k + 1);
            CFile::Rename(version, moved);
            m_moved.emplace_back(version, moved);
        }
    }
    const CString first = GetDatabaseVersionPath(path, 1);
    MakeFirstVersion(path, first);
    m_strMadeFirst = first;
}

void CVersionRotation::Undo()
{
    if (!m_strMadeFirst.IsEmpty()) ::unlink(m_strMadeFirst.ToUtf8().c_str());
    m_strMadeFirst.Empty();
    for (auto it = m_moved.rbegin(); it != m_moved.rend(); ++it)
        ::rename(it->second.ToUtf8().c_str(), it->first.ToUtf8().c_str());
    m_moved.clear();
}

void RotateDatabaseVersions(LPCTSTR path, int backupCount)
{
    CVersionRotation().Rotate(path, backupCount);
}

void SaveDatabaseFile(LPCTSTR path, int backupCount, BOOL replaceOnly,
                      const std::function<void(CFile&)>& write)
{
    const CString tempPath = GetDatabaseSaveTempPath(path);
    if (PathExists(tempPath)) ::unlink(tempPath.ToUtf8().c_str());
    CFile temp;
    CFileException error;
    // Created where nothing is: a link planted at the name is never followed.
    if (!temp.Open(tempPath, CFile::modeCreateNew | CFile::modeReadWrite, &error)) throw error;
    CVersionRotation rotation;
    try {
        write(temp);
        temp.Flush();
        temp.Close();
        if (!replaceOnly && PathExists(path)) rotation.Rotate(path, backupCount);
        CFile::Rename(tempPath, path);
    } catch (...) {
        temp.Abort();
        ::unlink(tempPath.ToUtf8().c_str());
        // The database is as it was; so are its versions, as far as they can be.
        rotation.Undo();
        throw;
    }
    FlushFolderOf(path);
}
