#pragma once
// Writing the database file without risk to it: the new contents go to a new file of this save's
// own in the database's folder, flushed to the disk; the previous versions rotate ("Herd.ca1" newest
// to "Herd.ca9"); then the new file is renamed over the database in one step and the folder is
// flushed. The database file itself is never deleted or moved away, so a failure at any moment
// leaves it byte-identical.

#include "platform/base/FileSave.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"
#include "store/document/VersionRotation.h"

#include <functional>
#include <vector>

class CFile;
class CFileLock;

// The message that refuses a database file name (no extension; the name of a lookup database),
// or the empty text when the name may be saved under.
CString CheckDatabaseFileName(LPCTSTR path);
// Takes the lock of the database at path into lock, answering why the database may not be opened
// or saved when it cannot be had (not a file but a folder, a device or a pipe, refused before any
// lock file is made; open in another copy of the program; no lock to be had, said why), or the empty
// text. A folder that takes no lock file lets the database open: nothing can be saved
// there.
CString TakeDatabaseLock(LPCTSTR path, CFileLock& lock);
// Whether a file of the given name in the database's folder is what an interrupted save of that
// database left behind (its new file, or its rotation's file, which may hold its oldest version on the
// way out), and nothing else's.
BOOL IsDatabaseSaveLeftover(LPCTSTR path, const CString& name);

// What a completed save of a database left beside it, for the user to hear of.
struct CDatabaseSaveLeftovers
{
    // Made by the save and no longer needed, but not removed (the lock file, the rotation's file).
    std::vector<CString> m_made;
    // Left by interrupted saves and not put right: they may hold a previous version.
    std::vector<CString> m_unresolved;
};

// Writes the database at path through SaveFile, which takes its lock, removes the new files of
// interrupted saves and replaces the file; once the new file is whole, what interrupted rotations left
// is put right and the versions rotate (unless replaceOnly, which an autosaved database asks so that
// the versions keep the state from before its first autosave). Where no file is at path (nothing, or a
// dangling link), none of that: the versions there wait for their database. Any failure raises again, having
// put the rotated versions back. A database marked read-only is refused. The files the completed save could
// not remove or put right are added to *leftovers, when given, for the caller to tell of.
EFileSaved SaveDatabaseFile(LPCTSTR path, int backupCount, BOOL replaceOnly,
                            const std::function<void(CFile&)>& write,
                            CDatabaseSaveLeftovers* leftovers = nullptr);
// What the user is told of each file a save, a restore or an open of the database at path left.
std::vector<CString> DescribeSaveLeftovers(LPCTSTR path, const CDatabaseSaveLeftovers& leftovers);
// Puts right what interrupted saves left of the versions of the database at path, as its next save
// would, so that a database opened after a crash shows every kept version. Under the database's lock.
// What the user is told of what could not be put right.
std::vector<CString> PutRightInterruptedSaves(LPCTSTR path);
// Why a save of the database at path keeping versions keeps none, told once: its name ends in a
// digit. The empty text where its name keeps them.
CString GetNoVersionsText(LPCTSTR path);
