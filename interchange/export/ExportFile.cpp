/*
 * Gathers appended bytes in memory and hands them to a replacement file in large writes, turning
 * file exceptions into a warning and a FALSE result. The calls run Open, then Append as often as
 * needed, then Finish, then Commit.
 */
#include "interchange/export/ExportFile.h"

#include "interchange/export/ExportProgress.h"
#include "persist/FileErrorMessage.h"
#include "persist/UiServices.h"
#include "platform/base/FileSave.h"

BOOL CExportFile::Open()
{
    CFileException error;
    if (m_file.Create(m_strPath, &error)) return TRUE;
    ShowWarningText(GetSaveOpenErrorMessage(m_strPath, 0, error));
    return FALSE;
}

BOOL CExportFile::Append(const char* text, size_t length)
{
    m_buffer.append(text, length);
    // Below 65536 gathered bytes nothing is written, so TRUE may only mean that the bytes were
    // taken; a write error can show as late as Finish.
    return m_buffer.size() < kExportWriteChunk || Flush();
}

BOOL CExportFile::Finish()
{
    // The tail too short for a chunk is still in the buffer here.
    if (!Flush()) return FALSE;
    try {
        m_file.Finish();
        return TRUE;
    } catch (CFileException&) {
        ShowWarningText(GetFileErrorMessage(FileErrorClose, m_strPath, 0));
        return FALSE;
    }
}

BOOL CExportFile::Commit()
{
    try {
        // A folder that could not be flushed still holds the whole new file.
        if (!m_file.Commit()) ShowWarningText(GetNotFlushedText(m_strPath));
        return TRUE;
    } catch (CFileException&) {
        ShowWarningText(GetFileErrorMessage(FileErrorClose, m_strPath, 0));
        return FALSE;
    }
}

BOOL CExportFile::Flush()
{
    try {
        m_file.Write(m_buffer.data(), UINT(m_buffer.size()));
        m_buffer.clear();
        return TRUE;
    } catch (CFileException&) {
        ShowWarningText(GetFileErrorMessage(FileErrorWrite, m_strPath, 0));
        return FALSE;
    }
}
