#include "platform/base/FileSave.h"

#include "platform/base/Exception.h"
#include "platform/base/File.h"
#include "platform/base/ReplacementFile.h"
#include "resources/file_save.h"
#include "resources/resource.h"

EFileSaved SaveFile(LPCTSTR path, const std::function<void(CFile&)>& write,
                    const std::function<void(const CString& file)>& beforeReplace,
                    std::vector<CString>* leftovers)
{
    CReplacementFile temp;
    CFileException error;
    if (!temp.Create(path, &error)) throw error;
    BOOL flushed = FALSE;
    try {
        write(temp);
        temp.Finish();
        if (beforeReplace) beforeReplace(temp.GetTargetPath());
        flushed = temp.Commit();
    } catch (...) {
        temp.Discard();
        throw;
    }
    if (leftovers && !temp.GetLeftover().IsEmpty()) leftovers->push_back(temp.GetLeftover());
    return flushed ? EFileSaved::durable : EFileSaved::notFlushable;
}

CString GetNotFlushedText(LPCTSTR path)
{
    CString text;
    text.Format(LoadedString(IDS_FILE_NOT_FLUSHED), path);
    return text;
}

CString GetSaveLeftoverText(LPCTSTR path, LPCTSTR leftover)
{
    CString text;
    text.Format(LoadedString(IDS_FILE_SAVE_LEFTOVER), path, leftover);
    return text;
}
