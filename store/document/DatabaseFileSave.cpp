/*
 * Checks a database's name, takes its lock, replaces its file while keeping previous versions, and
 * turns what a save leaves behind into texts for the user. The save hands the writing to SaveFile
 * and the versions to one CVersionRotation, which is finished after a successful write and undone
 * after an exception. What either could not clear away travels in a CDatabaseSaveLeftovers, which
 * DescribeSaveLeftovers words. PutRightInterruptedSaves runs the rotation's recovery alone,
 * without writing a database.
 */
#include "store/document/DatabaseFileSave.h"

#include "platform/base/Exception.h"
#include "platform/base/File.h"
#include "platform/base/FileLock.h"
#include "platform/base/FileSave.h"
#include "platform/base/RegularFile.h"
#include "platform/base/ReplacementFile.h"
#include "resources/database.h"
#include "store/document/LookupDatabaseFiles.h"
#include "text/TermTable.h"

#include <sys/stat.h>
#include <utility>

namespace {

// Whether a file stands at the path, a link followed: a dangling link holds nothing to keep.
bool FileStands(const CString& path)
{
    struct stat info;
    return ::stat(path.ToUtf8().c_str(), &info) == 0;
}

// Index of the first character after the last slash. Without a slash ReverseFind gives -1, so the
// result is 0 and the whole path counts as the name.
int FolderEnd(const CString& path)
{
    return path.ReverseFind('/') + 1;
}

} // namespace

// Returns the reason a name is refused, or an empty text when it is accepted. A null path is
// treated as empty and so is refused for having no extension.
CString CheckDatabaseFileName(LPCTSTR path)
{
    const CString fullPath = path ? path : "";
    const CString fileName = fullPath.Mid(FolderEnd(fullPath));
    // The first dot ends the base name: "a.b.c" is compared as "a". Folders are cut off
    // beforehand, so a dot in a folder name does not count as an extension.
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
                            const std::function<void(CFile&)>& write, CDatabaseSaveLeftovers* leftovers)
{
    CVersionRotation rotation;
    EFileSaved saved = EFileSaved::durable;
    CDatabaseSaveLeftovers left;
    try {
        saved = SaveFile(
            path, write,
            [&](const CString& database) {
                // Versions move up only when there is a file to keep and the caller wants
                // rotation; otherwise this step just settles what an earlier interrupted rotation
                // left.
                if (!replaceOnly && FileStands(database))
                    rotation.Rotate(database, backupCount);
                else
                    rotation.Recover(database);
            },
            &left.m_made);
    } catch (...) {
        // The database is as it was; so are its versions, as far as they can be.
        rotation.Undo();
        // The caller still gets the original exception, and its leftovers object stays unassigned.
        throw;
    }
    for (const CString& file : rotation.Finish())
        left.m_made.push_back(file);
    left.m_unresolved = rotation.TakeUnresolved();
    if (leftovers) *leftovers = std::move(left);
    return saved;
}

std::vector<CString> DescribeSaveLeftovers(LPCTSTR path, const CDatabaseSaveLeftovers& leftovers)
{
    std::vector<CString> texts;
    for (const CString& file : leftovers.m_made)
        texts.push_back(GetSaveLeftoverText(path, file));
    for (const CString& file : leftovers.m_unresolved) {
        CString text;
        text.Format(LoadedString(IDS_DB_SAVE_UNRESOLVED), path, LPCTSTR(file));
        texts.push_back(text);
    }
    return texts;
}

// A failed recovery becomes one of the returned texts instead of an exception, and the unresolved
// files are still reported after it.
std::vector<CString> PutRightInterruptedSaves(LPCTSTR path)
{
    CVersionRotation rotation;
    std::vector<CString> texts;
    try {
        rotation.Recover(ResolveLinkedPath(CString(path)));
    } catch (CException& e) {
        // The versions stay in a state the next save takes up again.
        texts.push_back(e.GetErrorMessage());
    }
    CDatabaseSaveLeftovers left;
    left.m_unresolved = rotation.TakeUnresolved();
    for (const CString& text : DescribeSaveLeftovers(path, left))
        texts.push_back(text);
    return texts;
}

CString GetNoVersionsText(LPCTSTR path)
{
    if (DatabaseNameKeepsVersions(path)) return CString();
    const CString database = path;
    const CString name = database.Mid(FolderEnd(database));
    // The newest version's name, unless that is the database's own.
    CString version = GetDatabaseVersionPath(name, 1);
    // Version 1 may bear the database's own name, which would be useless as an example in the
    // message, so version 2 is named then.
    if (version == name) version = GetDatabaseVersionPath(name, 2);
    CString text;
    text.Format(LoadedString(IDS_DB_NO_VERSIONS_FOR_NAME), LPCTSTR(name), LPCTSTR(version),
                LPCTSTR(name + "." + SubstitutedTerms("~ext~")));
    return text;
}
