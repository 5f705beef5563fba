#include "platform/base/FileSave.h"

#include "platform/base/Exception.h"
#include "platform/base/File.h"
#include "platform/base/ReplacementFile.h"
#include "resources/file_save.h"
#include "resources/resource.h"

#include <cerrno>
#include <sys/stat.h>

namespace {

constexpr UINT kCopyChunk = 1 << 16;

EFileSaved Save(LPCTSTR path, const std::function<void(CFile&)>& write,
                const std::function<void(const CString& file)>& beforeReplace,
                std::vector<CString>* leftovers, bool replace)
{
    CReplacementFile temp;
    CFileException error;
    if (!temp.Create(path, &error)) throw error;
    BOOL flushed = FALSE;
    try {
        write(temp);
        temp.Finish();
        if (beforeReplace) beforeReplace(temp.GetTargetPath());
        flushed = replace ? temp.Commit() : temp.CommitAsNew();
    } catch (...) {
        temp.Discard();
        throw;
    }
    if (leftovers && !temp.GetLeftover().IsEmpty()) leftovers->push_back(temp.GetLeftover());
    return flushed ? EFileSaved::durable : EFileSaved::notFlushable;
}

// The errors of a file system that makes no hard link here, where a copy does the link's work: none
// at all (FAT, many network shares), none across its parts, or none more to a file that has many.
bool MakesNoLink(LONG osError)
{
    return osError == EPERM || osError == EXDEV || osError == ENOTSUP || osError == EMLINK;
}

} // namespace

EFileSaved SaveFile(LPCTSTR path, const std::function<void(CFile&)>& write,
                    const std::function<void(const CString& file)>& beforeReplace,
                    std::vector<CString>* leftovers)
{
    return Save(path, write, beforeReplace, leftovers, true);
}

EFileSaved SaveNewFile(LPCTSTR path, const std::function<void(CFile&)>& write)
{
    // Nothing is written for a name that is already had.
    struct stat info;
    if (::lstat(CString(path).ToUtf8().c_str(), &info) == 0) CFileException::ThrowOsError(EEXIST, path);
    return Save(path, write, nullptr, nullptr, false);
}

void LinkOrCopyFile(LPCTSTR existing, LPCTSTR newName)
{
    try {
        CFile::Link(existing, newName);
        return;
    } catch (CFileException& e) {
        if (!MakesNoLink(e.m_lOsError)) throw;
    }
    CFile source(existing, CFile::modeRead);
    std::vector<char> buffer(kCopyChunk);
    SaveNewFile(newName, [&](CFile& copy) {
        for (UINT got; (got = source.Read(buffer.data(), kCopyChunk)) > 0;)
            copy.Write(buffer.data(), got);
    });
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
