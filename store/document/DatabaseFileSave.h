#pragma once
// Writing the database file without risk to it: the new contents go to a temporary file in the
// database's folder, flushed to the disk; the previous versions rotate ("Herd.ca1" newest to
// "Herd.ca9"); then the temporary file is renamed over the database in one step and the folder is
// flushed. The database file itself is never deleted or moved away, so a failure at any moment
// leaves it byte-identical.

#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <functional>
#include <utility>
#include <vector>

class CFile;

// The name every save writes first, in the database's folder.
inline constexpr const char* kDatabaseSaveTempName = "_$t7m6p5.123";
// The most previous versions kept.
inline constexpr int kMaxDatabaseVersions = 9;

// The message that refuses a database file name (no extension; the name of a lookup database),
// or the empty text when the name may be saved under.
CString CheckDatabaseFileName(LPCTSTR path);
// The temporary path of a save to path: the folder of path and kDatabaseSaveTempName.
CString GetDatabaseSaveTempPath(LPCTSTR path);
// Version k (1 to 9) of path: its last character replaced by the digit.
CString GetDatabaseVersionPath(LPCTSTR path, int k);

// Moves versions 1.. up by one, dropping the one beyond backupCount (at most 9), and makes
// version 1 the current file, as a hard link (a flushed copy where the file system has none). A
// backupCount below 1 keeps no versions. Raises CFileException. Each step is remembered, so that a
// save failing after the rotation can put the versions back with Undo (all but a dropped one).
class CVersionRotation
{
public:
    void Rotate(LPCTSTR path, int backupCount);
    // Best effort, never raises: version 1 goes, the moved versions move back.
    void Undo();

private:
    std::vector<std::pair<CString, CString>> m_moved;
    CString m_strMadeFirst;
};
void RotateDatabaseVersions(LPCTSTR path, int backupCount);

// Writes the database at path: removes a temporary file left by an interrupted save (raising
// CFileException when it cannot), creates the temporary file exclusively, lets write fill it,
// flushes and closes it; then rotates the versions (unless replaceOnly, which an autosaved
// database asks so that the versions keep the state from before its first autosave) and renames
// the temporary file over path. Any failure removes the temporary file and raises again (a
// CFileException, or whatever write raised), having put the rotated versions back.
void SaveDatabaseFile(LPCTSTR path, int backupCount, BOOL replaceOnly,
                      const std::function<void(CFile&)>& write);
