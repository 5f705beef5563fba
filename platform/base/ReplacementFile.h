#pragma once
// A file written to take the place of another: a new file beside its target, flushed to the disk
// and only then renamed over the target, so that a failure or a crash at any moment leaves the old
// file or the new one, whole, and never neither. A file the program writes over is never opened
// in place; it goes through this.

#include "platform/base/File.h"

// Flushes the folder holding `path`, so that a rename or link made in it survives a crash. Best
// effort: a file system that cannot flush a folder has already done what it can.
void FlushFolderOf(const CString& path);

class CReplacementFile : public CFile
{
public:
    CReplacementFile() = default;
    // Removes the new file unless it has taken its target's place.
    ~CReplacementFile() override;

    // Creates a new, empty file open for reading and writing in the target's folder, under a
    // hidden name of its own ("." and the target's name and a suffix); GetFilePath() names it. An
    // existing target lends the new file its access rights, and one that may not be written is
    // refused as opening it for writing would be. A symbolic link at the target is followed, so the
    // file it names is replaced and the link stays. FALSE and *error (when given) on failure.
    BOOL Create(LPCTSTR targetPath, CFileException* error = nullptr);
    // Flushes the bytes to the disk and closes the file, which may then be changed by its path
    // (its times) before Commit. Raises CFileException.
    void Finish();
    // Finishes the file when it is still open, renames it over the target and flushes the folder,
    // so that the rename itself survives a crash. Raises CFileException and leaves the target as it
    // was when the new file could not be finished or renamed.
    void Commit();
    // Closes and removes the new file; nothing once committed. Never raises.
    void Discard();

    const CString& GetTargetPath() const { return m_strTargetPath; }

private:
    CString m_strTargetPath;
    bool m_bPending = false; // a new file exists that is not yet in its target's place
};
