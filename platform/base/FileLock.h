#pragma once
// A lock that says a file is in use by this process, so that another process (another copy of the
// program) does not open or write it at the same time. It is an advisory lock on a hidden lock file
// beside the file (".<name>.lock"), so it outlives the file being replaced by a rename, and the
// system releases it when the process ends, however it ends. Every lock of one file within the
// process is the same lock: the first takes it, the last one released gives it up. A lock that
// cannot be had is never taken for granted: only a folder that takes no new file (where the file
// cannot be saved over either) lets the work go on without one.

#include "platform/base/String.h"

class CFileLock
{
public:
    enum class EResult
    {
        acquired,          // the file is this process's until Release
        heldElsewhere,     // another process holds the file's lock
        folderTakesNoFile, // no lock file is there and its folder takes none (read-only, or missing):
                           // nothing can be saved there either
        unavailable,       // the lock cannot be had for another reason, which GetFailure gives
    };

    CFileLock() = default;
    ~CFileLock() { Release(); }
    CFileLock(CFileLock&& other) noexcept;
    CFileLock& operator=(CFileLock&& other) noexcept;
    CFileLock(const CFileLock&) = delete;
    CFileLock& operator=(const CFileLock&) = delete;

    // Locks the file a path names (a symbolic link followed), giving up a lock held before. Never
    // waits and never raises. Whatever stands at the lock file's place is never followed: a link,
    // or anything else but a plain file, makes the lock unavailable.
    EResult Acquire(LPCTSTR path);
    // The system's error number for the last Acquire that answered unavailable: EACCES or EPERM for a
    // lock file that may not be opened (another user's), ELOOP for something that is no plain file
    // at its place.
    int GetFailure() const { return m_nFailure; }
    // Why the lock of the file at path could not be had, for the user, from the last Acquire that
    // answered unavailable.
    CString GetFailureText(const CString& path) const;
    // Acquire for a file about to be opened or saved: the empty text when the work may go on (the
    // lock taken, or a folder that takes no lock file, where nothing can be saved), else why not:
    // heldElsewhereText when another process holds the lock, GetFailureText when it cannot be had.
    CString AcquireOrExplain(LPCTSTR path, const CString& heldElsewhereText);
    // Gives the lock up; the last holder within the process removes the lock file. The lock file
    // that could not be removed, for the caller to tell of; empty when none is left.
    CString Release();
    BOOL IsHeld() const { return !m_strFile.IsEmpty(); }
    // Whether the lock is held on the file that path names.
    BOOL Locks(LPCTSTR path) const;

private:
    CString m_strFile; // the locked file, links resolved; empty when nothing is held
    int m_nFailure = 0;
};

// The name of the lock file of a file of the given name, and whether a name is one. A name too long
// to take the lock file's marks within a file name's 255 bytes is cut short and ends in a hash of
// the whole name, so that two long names sharing their start keep locks of their own.
CString GetLockFileName(const CString& fileName);
BOOL IsLockFileName(const CString& name);
