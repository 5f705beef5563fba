#pragma once
// A file written to take the place of another: a new file beside its target, flushed to the disk
// and only then renamed over the target, so that a failure or a crash at any moment leaves the old
// file or the new one, whole, and never neither. A file the program writes over is never opened
// in place; it goes through this, the one save road of the database, the lookup databases, the
// settings and the exports alike.

#include "platform/base/File.h"
#include "platform/base/FileLock.h"

#include <vector>

// The file a path names: a symbolic link is followed to its end (a dangling link, or one whose end has a
// name the program cannot spell, names itself).
CString ResolveLinkedPath(const CString& path);
// Whether a file of the given name in the target's folder is a new file that a CReplacementFile of
// that target made (a leftover of one that was interrupted), and no other target's, whatever the
// length of the target's name.
BOOL IsReplacementFileOf(const CString& targetPath, const CString& name);
// Why the file at path may not be replaced: the system's error for writing it, EACCES also for one
// marked read-only (no write right for anybody) to a process whose rights pass over the mark; 0 when
// it may, ENOENT when nothing is there. A link is not followed here.
int GetReplacementRefusal(const CString& path);
// The names in the folder of path; none when it cannot be listed.
std::vector<CString> GetNamesBeside(const CString& path);
// A fresh path of the kind a CReplacementFile of the target (links resolved) takes, in its folder.
CString NewReplacementPathOf(const CString& targetPath);

class CReplacementFile : public CFile
{
public:
    CReplacementFile() = default;
    // Removes the new file unless it has taken its target's place.
    ~CReplacementFile() override;

    // Takes the target's lock unless this process holds it, until the new file is committed or
    // discarded: another process holding it refuses the file (sharingViolation), and so does a lock
    // that cannot be had (lockViolation, with the system's error; a folder that takes no lock file
    // takes no new file either). Under the lock nobody else writes the target, so what interrupted
    // saves of it left goes. Then creates a new, empty file open for reading and writing in the
    // target's folder, under a hidden name of its own ("." and the target's name and a suffix);
    // GetFilePath() names it. A target that is not a regular file (a folder, a device, a pipe) is
    // refused first (notRegularFile), before the lock or anything else is made. An existing target lends the
    // new file its access rights and, where the process may set it, its group, before a byte is written; one
    // that may not be written, or that is marked read-only (no write right for anybody), is refused as
    // opening it for writing would be. A symbolic link at the target is followed, so the file it names is
    // replaced and the link stays. FALSE and *error (when given) on failure.
    BOOL Create(LPCTSTR targetPath, CFileException* error = nullptr);
    // Flushes the bytes to the disk and closes the file, which may then be changed by its path
    // (its times) before Commit. Raises CFileException.
    void Finish();
    // Finishes the file when it is still open, renames it over the target and flushes the folder,
    // so that the rename itself survives a crash. Raises CFileException and leaves the target as it
    // was when the new file could not be finished or renamed. FALSE when the new file took its
    // target's place but the folder could not be flushed, so that a power cut could still undo it.
    BOOL Commit();
    // As Commit, for a target that must not stand yet: the new file takes the name only while nothing,
    // a link included, has it, and otherwise raises CFileException (EEXIST) and stays to be discarded.
    BOOL CommitAsNew();
    // Closes and removes the new file; nothing once committed. Never raises.
    void Discard();

    const CString& GetTargetPath() const { return m_strTargetPath; }
    // The lock file a commit could not remove (the save stands all the same), for the caller to tell
    // of; empty when nothing was left.
    const CString& GetLeftover() const { return m_strLeftover; }

private:
    BOOL Place(bool replace);
    // Creates the new file under the lock; false and failure when it cannot be made.
    bool CreateBesideTarget(CFileException& failure);

    CString m_strTargetPath;
    CFileLock m_lock;
    bool m_bPending = false; // a new file exists that is not yet in its target's place
    CString m_strLeftover;
};
