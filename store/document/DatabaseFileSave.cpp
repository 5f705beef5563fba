#include "store/document/DatabaseFileSave.h"

#include "platform/base/Exception.h"
#include "platform/base/File.h"
#include "platform/base/FileLock.h"
#include "platform/base/FileSave.h"
#include "platform/base/RegularFile.h"
#include "platform/base/ReplacementFile.h"
#include "resources/database.h"
#include "store/document/LookupDatabaseFiles.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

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

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Version 1 shares the current file's bytes; where the file system has no hard links it is a
// flushed copy, written through a replacement file so that a failure leaves no half copy.
void MakeFirstVersion(const CString& path, const CString& version)
{
    try {
        CFile::Link(path, version);
        return;
    } catch (CFileException& e) {
        const LONG linkError = e.m_lOsError;
        if (linkError != EPERM && linkError != EXDEV && linkError != ENOTSUP && linkError != EMLINK) throw;
    }
    CFile source(path, CFile::modeRead);
    CReplacementFile copy;
    CFileException error;
    if (!copy.Create(version, &error)) throw error;
    char buffer[65536];
    for (UINT got; (got = source.Read(buffer, sizeof buffer)) > 0;)
        copy.Write(buffer, got);
    copy.Commit();
}

// The versions of path that a rotation keeping count versions uses, newest first: none is the
// database itself.
std::vector<CString> VersionSlots(const CString& path, int count)
{
    std::vector<CString> slots;
    for (int k = 1; k <= count && k <= kMaxDatabaseVersions; ++k) {
        const CString version = GetDatabaseVersionPath(path, k);
        if (version != path) slots.push_back(version);
    }
    return slots;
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

CString GetDatabaseVersionPath(LPCTSTR path, int k)
{
    CString version = path;
    if (!version.IsEmpty()) version.SetAt(version.GetLength() - 1, char('0' + k));
    return version;
}

BOOL IsDatabaseSaveLeftover(LPCTSTR path, const CString& name)
{
    return IsReplacementFileOf(CString(path), name);
}

BOOL IsPreviousVersionOfAnotherDatabase(LPCTSTR path)
{
    const CString database = path;
    const CString name = database.Mid(FolderEnd(database));
    // Only a name ending in a digit shares its family of names with its own versions.
    if (name.GetLength() < 2 || !IsDigit(name[name.GetLength() - 1])) return FALSE;
    struct stat own;
    if (::stat(database.ToUtf8().c_str(), &own) != 0) return FALSE;
    const CString stem = name.Left(name.GetLength() - 1);
    for (const CString& other : GetNamesBeside(database)) {
        if (other == name || other.GetLength() != name.GetLength() || other.Left(stem.GetLength()) != stem)
            continue;
        if (!IsDigit(other[other.GetLength() - 1])) return TRUE;
        // A version was the database once, so it is never newer than the database it belongs to.
        struct stat info;
        const CString otherPath = database.Left(FolderEnd(database)) + other;
        if (::stat(otherPath.ToUtf8().c_str(), &info) == 0 &&
            (info.st_mtim.tv_sec > own.st_mtim.tv_sec ||
             (info.st_mtim.tv_sec == own.st_mtim.tv_sec && info.st_mtim.tv_nsec > own.st_mtim.tv_nsec)))
            return TRUE;
    }
    return FALSE;
}

void CVersionRotation::Rotate(LPCTSTR path, int backupCount)
{
    const CString database = path;
    const std::vector<CString> slots = VersionSlots(database, backupCount);
    if (slots.empty() || IsPreviousVersionOfAnotherDatabase(path)) return;
    // The oldest kept version waits under a leftover's name until the save stands, so that a failed
    // save can give it back.
    const CString& oldest = slots.back();
    if (PathExists(oldest)) {
        CString aside;
        do
            aside = NewReplacementPathOf(database);
        while (PathExists(aside));
        CFile::Rename(oldest, aside);
        m_strDropped = aside;
        m_strDroppedFrom = oldest;
    }
    for (size_t k = slots.size() - 1; k-- > 0;) {
        if (!PathExists(slots[k])) continue;
        CFile::Rename(slots[k], slots[k + 1]);
        m_moved.emplace_back(slots[k], slots[k + 1]);
    }
    MakeFirstVersion(database, slots.front());
    m_strMadeFirst = slots.front();
}

void CVersionRotation::Undo()
{
    if (!m_strMadeFirst.IsEmpty()) ::unlink(m_strMadeFirst.ToUtf8().c_str());
    m_strMadeFirst.Empty();
    for (auto it = m_moved.rbegin(); it != m_moved.rend(); ++it)
        ::rename(it->second.ToUtf8().c_str(), it->first.ToUtf8().c_str());
    m_moved.clear();
    if (!m_strDropped.IsEmpty()) ::rename(m_strDropped.ToUtf8().c_str(), m_strDroppedFrom.ToUtf8().c_str());
    m_strDropped.Empty();
}

BOOL CVersionRotation::PutBack(LPCTSTR path)
{
    if (m_strMadeFirst.IsEmpty()) {
        Undo();
        return FALSE;
    }
    try {
        CFile::Rename(m_strMadeFirst, path);
    } catch (CFileException&) {
        Finish();
        throw;
    }
    m_strMadeFirst.Empty();
    Undo();
    return TRUE;
}

CString CVersionRotation::Finish()
{
    m_strMadeFirst.Empty();
    m_moved.clear();
    CString leftover;
    if (!m_strDropped.IsEmpty()) {
        try {
            CFile::Remove(m_strDropped);
        } catch (CFileException&) {
            // The next save removes it too, but until then the user sees a file nobody explained.
            leftover = m_strDropped;
        }
    }
    m_strDropped.Empty();
    return leftover;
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
                if (!replaceOnly && PathExists(database)) rotation.Rotate(database, backupCount);
            },
            leftovers);
    } catch (...) {
        // The database is as it was; so are its versions, as far as they can be.
        rotation.Undo();
        throw;
    }
    const CString dropped = rotation.Finish();
    if (leftovers && !dropped.IsEmpty()) leftovers->push_back(dropped);
    return saved;
}
