#pragma once
// A lock that says a file is in use by this process, so that another process (another copy of the
// program) does not open or write it at the same time. It is an advisory lock on a hidden lock file
// beside the file (".<name>.lock"), so it outlives the file being replaced by a rename, and the
// system releases it when the process ends, however it ends. Every lock of one file within the
// process is the same lock: the first takes it, the last one released gives it up.

#include "platform/base/String.h"

class CFileLock
{
public:
    enum class EResult
    {
        acquired,      // the file is this process's until Release
        heldElsewhere, // another process holds the file's lock
        unavailable,   // no lock file can be made beside the file (a read-only folder)
    };

    CFileLock() = default;
    ~CFileLock() { Release(); }
    CFileLock(CFileLock&& other) noexcept;
    CFileLock& operator=(CFileLock&& other) noexcept;
    CFileLock(const CFileLock&) = delete;
    CFileLock& operator=(const CFileLock&) = delete;

    // Locks the file a path names (a symbolic link followed), giving up a lock held before. Never
    // waits and never raises.
    EResult Acquire(LPCTSTR path);
    // Gives the lock up; the last holder within the process removes the lock file.
    void Release();
    BOOL IsHeld() const { return !m_strFile.IsEmpty(); }
    // Whether the lock is held on the file that path names.
    BOOL Locks(LPCTSTR path) const;

private:
    CString m_strFile; // the locked file, links resolved; empty when nothing is held
};

// The name of the lock file of a file of the given name, and whether a name is one.
CString GetLockFileName(const CString& fileName);
BOOL IsLockFileName(const CString& name);
