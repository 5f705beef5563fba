#include "store/document/DatabaseFileSave.h"

#include "platform/base/Exception.h"
#include "platform/base/File.h"
#include "platform/base/FileLock.h"
#include "platform/base/FileSave.h"
#include "platform/base/RegularFile.h"
#include "platform/base/ReplacementFile.h"
#include "resources/database.h"
#include "store/document/LookupDatabaseFiles.h"

#include <sys/stat.h>

namespace {

bool PathExists(const CString& path)
{
    struct stat info;
    return ::lstat(path.ToUtf8().c_str(), &info) == 0;
}

int FolderEnd(const CString& path)
{
    return path.ReverseFind('/') + 1;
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

CString TakeDatabaseLock(LPCTSTR path, CFileLock& lock)
{
    const CString database = path;
    // Told as opening it would tell, before the lock file is made beside it.
    if (IsNonRegularFile(ResolveLinkedPath(database).ToUtf8().c_str()))
        return CFileException(CFileException::notRegularFile, 0, path).GetErrorMessage();
    CString inUse;
    inUse.Format(LoadedString(IDS_DB_IN_USE), LPCTSTR(database.Mid(FolderEnd(database))));
    return lock.AcquireOrExplain(path, inUse);
}

BOOL IsDatabaseSaveLeftover(LPCTSTR path, const CString& name)
{
    return IsReplacementFileOf(CString(path), name) || IsVersionRotationFile(path, name);
}

EFileSaved SaveDatabaseFile(LPCTSTR path, int backupCount, BOOL replaceOnly,
                            const std::function<void(CFile&)>& write, std::vector<CString>* leftovers)
{
    CVersionRotation rotation;
    EFileSaved saved = EFileSaved::durable;
    try {
        saved = SaveFile(
            path, write,
            [&](const CString& database) {
                if (!replaceOnly && PathExists(database))
                    rotation.Rotate(database, backupCount);
                else
                    rotation.Recover(database);
            },
            leftovers);
    } catch (...) {
        // The database is as it was; so are its versions, as far as they can be.
        rotation.Undo();
        throw;
    }
    for (const CString& left : rotation.Finish())
        if (leftovers) leftovers->push_back(left);
    return saved;
}
