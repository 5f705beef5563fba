#include "persist/LoadSaveDriver.h"

#include "persist/LoadSaveError.h"
#include "persist/LoadSaveTexts.h"
#include "persist/ProgressArchive.h"
#include "platform/base/File.h"

#include <memory>
#include <unistd.h>

namespace {

constexpr int kBufferSize = 4096;

class CWaitCursorScope
{
public:
    CWaitCursorScope() { GetUiServices().BeginWaitCursor(); }
    ~CWaitCursorScope() { GetUiServices().EndWaitCursor(); }
    CWaitCursorScope(const CWaitCursorScope&) = delete;
    CWaitCursorScope& operator=(const CWaitCursorScope&) = delete;
};

} // namespace

BOOL LoadSaveWithProgress(BOOL storing, LPCTSTR path, LPCTSTR displayName, CObject* object, CFile* file,
                          CArchive* archive, BOOL noProgress, LPCTSTR messageFormat, int iconId)
{
    CWaitCursorScope waitCursor;

    std::unique_ptr<CFile> ownFile;
    if (!file) {
        ownFile = std::make_unique<CFile>();
        // Saving truncates whatever is at the path: callers give a temporary file here, which the
        // document renames over the database only once the save has succeeded.
        const UINT flags = storing ? CFile::modeCreate | CFile::modeReadWrite | CFile::shareExclusive
                                   : CFile::modeRead | CFile::shareDenyWrite;
        CFileException error;
        if (!ownFile->Open(path, flags, &error)) {
            ReportLoadSaveError(displayName, &error, storing,
                                storing ? kTextInvalidFileName : kTextFailedToOpen);
            return FALSE;
        }
        file = ownFile.get();
    }

    std::unique_ptr<BYTE[]> buffer;
    std::unique_ptr<CProgressArchive> ownArchive;
    if (!archive) {
        buffer = std::make_unique<BYTE[]>(kBufferSize);
        const UINT mode = (storing ? CArchive::store : CArchive::load) | CArchive::bNoFlushOnDelete;
        ownArchive = std::make_unique<CProgressArchive>(file, mode, kBufferSize, buffer.get());
        if (messageFormat && *messageFormat)
            ownArchive->SetMessageF(messageFormat, path);
        else
            ownArchive->SetMessageIdF(storing ? kTextSaving : kTextLoading, path);
        ownArchive->m_nIconId = iconId;
        archive = ownArchive.get();
    }
    CProgressArchive* progress = dynamic_cast<CProgressArchive*>(archive);
    if (progress) {
        if (noProgress) progress->m_bNoProgress = TRUE;
        progress->m_bRestoreWaitCursor = TRUE;
    }

    try {
        archive->BeginProgress(object);
        object->Serialize(*archive);
        archive->Close();
        file->Close();
    } catch (CException& e) {
        file->Abort();
        ownArchive.reset();
        buffer.reset();
        if (ownFile) {
            ownFile.reset();
            // A partly written file is of no use to anyone, and the path is a temporary one.
            if (storing) ::unlink(CString(path).ToUtf8().c_str());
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
