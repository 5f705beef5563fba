#pragma once
// Writing the database file without risk to it: the new contents go to a new file of this save's
// own in the database's folder, flushed to the disk; the previous versions rotate ("Herd.ca1" newest
// to "Herd.ca9"); then the new file is renamed over the database in one step and the folder is
// flushed. The database file itself is never deleted or moved away, so a failure at any moment
// leaves it byte-identical.

#include "platform/base/FileSave.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <functional>
#include <utility>
#include <vector>

class CFile;
class CFileLock;

// The most previous versions kept.
inline constexpr int kMaxDatabaseVersions = 9;

// The message that refuses a database file name (no extension; the name of a lookup database),
// or the empty text when the name may be saved under.
CString CheckDatabaseFileName(LPCTSTR path);
// Takes the lock of the database at path into lock, answering why the database may not be opened
// or saved when it cannot be had (not a file but a folder, a device or a pipe, refused before any
// lock file is made; open in another copy of the program; no lock to be had, said why), or the empty
// text. A folder that takes no lock file lets the database open: nothing can be saved
// there.
CString TakeDatabaseLock(LPCTSTR path, CFileLock& lock);
// Version k (1 to 9) of path: its last character replaced by the digit.
CString GetDatabaseVersionPath(LPCTSTR path, int k);
// Whether a file of the given name in the database's folder is what an interrupted save of that
// database left behind (its new file, or its oldest version on the way out), and nothing else's.
BOOL IsDatabaseSaveLeftover(LPCTSTR path, const CString& name);

// Moves versions 1.. up by one, dropping the one beyond backupCount (at most 9), and makes
// version 1 the current file, as a hard link (a flushed copy where the file system has none). A
// backupCount below 1 keeps no versions. No version is ever the database itself: a name ending in
// the digit of one of its own versions skips that version, and a database that is itself a
// previous version of another (a file of its name with another last character that is no version,
// or a newer one) keeps no versions, so that the other database's stay as they are. Raises
// CFileException. Each step is remembered, so that a save failing after the rotation can put the
// versions back with Undo; the dropped version goes for good only with Finish.
class CVersionRotation
{
public:
    ~CVersionRotation() { Undo(); }
    void Rotate(LPCTSTR path, int backupCount);
    // Best effort, never raises: version 1 goes, the moved versions move back.
    void Undo();
    // The file at path was replaced after the rotation (a restored file that would not open): version 1
    // goes back under the file's name, over what replaced it, and the moved versions move back as with
    // Undo. FALSE when no version 1 was made. Raises CFileException when version 1 cannot go back; the
    // rotation then stands, version 1 holding the file.
    BOOL PutBack(LPCTSTR path);
    // The rotation stands: the dropped version is removed. Where that fails, the hidden file it waited
    // in is left, and named in the answer (empty when nothing is left).
    CString Finish();

private:
    std::vector<std::pair<CString, CString>> m_moved;
    CString m_strMadeFirst;
    CString m_strDropped; // where the dropped version waits, and its own name
    CString m_strDroppedFrom;
};

// Whether a database keeps its own previous versions, or is itself one of another database's.
BOOL IsPreviousVersionOfAnotherDatabase(LPCTSTR path);

// Writes the database at path through SaveFile, which takes its lock, removes what interrupted saves
// left and replaces the file; the versions rotate once the new file is whole (unless replaceOnly,
// which an autosaved database asks so that the versions keep the state from before its first
// autosave). Any failure raises again, having put the rotated versions back. A database marked
// read-only is refused. The files the completed save could not remove (a dropped version's hidden
// file, the lock file) are added to *leftovers, when given, for the caller to tell of.
EFileSaved SaveDatabaseFile(LPCTSTR path, int backupCount, BOOL replaceOnly,
                            const std::function<void(CFile&)>& write,
                            std::vector<CString>* leftovers = nullptr);
