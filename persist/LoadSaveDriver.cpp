/*
 * Runs one object's Serialize over one file and turns the outcome into TRUE or FALSE. A file or
 * archive the caller leaves out is made here and owned locally; the rest of the function works
 * through the plain pointers either way. Exceptions of the framework raised while serializing or
 * closing end in a single cleanup path that aborts the file, removes a file made by this save and
 * reports the error. The save and load functions at the end only fill in arguments.
 */
#include "persist/LoadSaveDriver.h"

#include "persist/LoadSaveError.h"
#include "persist/LoadSaveTexts.h"
#include "persist/ProgressArchive.h"
#include "persist/WaitCursorHolder.h"
#include "platform/base/File.h"

#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kDriverBufferSize = 4096;

// Unlinks the path only while it still leads to the file described by `created`, matched by device
// and inode number. lstat does not follow links, so a symbolic link put at the path has its own
// inode and does not match.
void RemoveIfCreatedHere(LPCTSTR path, const struct stat& created)
{
    const std::string onDisk = CString(path).ToUtf8();
    struct stat now;
    if (::lstat(onDisk.c_str(), &now) == 0 && now.st_dev == created.st_dev && now.st_ino == created.st_ino)
        ::unlink(onDisk.c_str());
}

} // namespace

BOOL LoadSaveWithProgress(BOOL storing, LPCTSTR path, LPCTSTR displayName, CObject* object, CFile* file,
                          CArchive* archive, BOOL noProgress, LPCTSTR messageFormat, int iconId)
{
    CWaitCursorHolder waitCursor;
    waitCursor.Show();

    std::unique_ptr<CFile> ownFile;
    struct stat created = {};
    if (!file) {
        ownFile = std::make_unique<CFile>();
        // A save makes a new file and never opens one that is there: whatever is at the path (the
        // database itself, given by mistake) is refused, not emptied.
        const UINT flags = storing ? CFile::modeCreateNew | CFile::modeReadWrite | CFile::shareExclusive
                                   : CFile::modeRead | CFile::shareDenyWrite;
        CFileException error;
        if (!ownFile->Open(path, flags, &error)) {
            ReportLoadSaveError(displayName, &error, storing,
                                storing ? kTextInvalidFileName : kTextFailedToOpen);
            return FALSE;
        }
        // The identity comes from the open handle, not the path, so it belongs to the file just
        // created whatever happens to the name later.
        if (storing) ::fstat(ownFile->m_hFile, &created);
        file = ownFile.get();
    }

    // Declared before the archive that uses it: locals are destroyed in reverse order, so the
    // buffer outlives the archive.
    std::unique_ptr<BYTE[]> buffer;
    std::unique_ptr<CProgressArchive> ownArchive;
    if (!archive) {
        buffer = std::make_unique<BYTE[]>(kDriverBufferSize);
        // With bNoFlushOnDelete, destroying the archive after a failure does not write the
        // buffered rest into the aborted file.
        const UINT mode = (storing ? CArchive::store : CArchive::load) | CArchive::bNoFlushOnDelete;
        ownArchive = std::make_unique<CProgressArchive>(file, mode, kDriverBufferSize, buffer.get());
        if (messageFormat && *messageFormat)
            ownArchive->SetMessageF(messageFormat, path);
        else
            ownArchive->SetMessageIdF(storing ? kTextSaving : kTextLoading, path);
        ownArchive->m_nIconId = iconId;
        archive = ownArchive.get();
    }
    // Null when the caller gave an archive of another kind; noProgress then has no effect.
    CProgressArchive* progress = dynamic_cast<CProgressArchive*>(archive);
    if (progress) {
        if (noProgress) progress->m_bNoProgress = TRUE;
        progress->m_bRestoreWaitCursor = TRUE;
    }

    try {
        archive->BeginProgress(object);
        object->Serialize(*archive);
        // Closing the archive writes out its buffer, so it must come before the file is closed.
        // Both stand inside the try because a full disk may show only here.
        archive->Close();
        file->Close();
    } catch (CException& e) {
        file->Abort();
        // The archive goes before its buffer and its file, both of which it refers to.
        ownArchive.reset();
        buffer.reset();
        if (ownFile) {
            ownFile.reset();
            // A partly written file is of no use to anyone. Only the file this save created goes:
            // should anything else have taken its name since, it stays.
            if (storing) RemoveIfCreatedHere(path, created);
        }
        ReportLoadSaveError(displayName, &e, storing, storing ? kTextFailedToSave : kTextFailedToOpen);
        return FALSE;
    }
    if (progress) progress->m_bRestoreWaitCursor = FALSE;
    return TRUE;
}

BOOL SaveWithProgress(LPCTSTR path, LPCTSTR displayName, CObject* object, CFile* file, CArchive* archive,
                      BOOL noProgress)
{
    return LoadSaveWithProgress(TRUE, path, displayName, object, file, archive, noProgress, nullptr, 0);
}

BOOL LoadWithProgress(LPCTSTR path, LPCTSTR displayName, CObject* object, LPCTSTR messageFormat, int iconId)
{
    return LoadSaveWithProgress(FALSE, path, displayName, object, nullptr, nullptr, FALSE, messageFormat,
                                iconId);
}
