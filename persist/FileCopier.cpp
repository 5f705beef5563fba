#include "persist/FileCopier.h"

#include "persist/FileErrorMessage.h"
#include "persist/TextFiles.h"
#include "persist/UiServices.h"
#include "persist/UserPrompts.h"
#include "platform/base/Exception.h"
#include "platform/base/FileSave.h"
#include "platform/base/ReplacementFile.h"
#include "text/FileTimes.h"
#include "text/Path.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

IMPLEMENT_DYNAMIC(CFileCopier, CObject)

namespace {

// One read and one write per step; the progress window is updated (and a cancel noticed) as often.
constexpr size_t kTransferSize = 32768;
constexpr UINT kCopyProgressFlags = ProgressBar | ProgressIcon | ProgressSmoothBar | ProgressMessageLine;
const char kDiskFullHint[] = " - is this disk full?";

void WarnCopyFailure(int kind, const CString& path, LPCTSTR suffix = "")
{
    ShowWarningText(GetFileErrorMessage(kind, path, 0) + suffix);
}

CString CopierText(LPCTSTR format, LPCTSTR path)
{
    CString text;
    text.Format(format, path);
    return text;
}

// Where OpenFileStream finds the path: a relative one lies in the installation folder.
std::string CopierPathOnDisk(const CString& path)
{
    return InstallFolderPath(path).ToUtf8();
}

// A whole copy waiting to take its destination's place.
struct CFinishedCopy
{
    std::unique_ptr<CReplacementFile> m_file;
    CString m_strDestination;
    bool m_bReplacesAFile; // the destination existed before the batch
};

struct CCopyProgress
{
    CProgressDisplay* m_pDisplay; // null: a silent copy
    ULONGLONG m_nCopied;
    ULONGLONG m_nTotal;
};

// Copies the source into a new file for the destination and gives it the source's last-write time;
// true when the copy is whole. A failure is told to the user, a cancel is not.
bool CopyIntoReplacement(const CString& source, const CString& destination, CReplacementFile& copy,
                         std::vector<char>& buffer, CCopyProgress& progress)
{
    CFileTime sourceTime;
    if (!GetFileWriteTime(InstallFolderPath(source), sourceTime)) {
        WarnCopyFailure(FileErrorOpenRead, source);
        return false;
    }
    const std::unique_ptr<FILE, int (*)(FILE*)> in(OpenFileStream(source, "rb"), &CloseFileStream);
    if (!in) {
        WarnCopyFailure(FileErrorOpenRead, source);
        return false;
    }
    CFileException error;
    if (!copy.Create(InstallFolderPath(destination), &error)) {
        // Where the destination's name leads nowhere a file can be written (a loop of links), that is
        // the cause, not the disk.
        if (IsSaveOpenFaultOfName(error))
            ShowWarningText(GetSaveOpenErrorMessage(destination, 0, error));
        else
            WarnCopyFailure(FileErrorOpenWrite, destination, kDiskFullHint);
        return false;
    }
    ULONGLONG remaining = 0;
    struct stat info;
    if (::fstat(::fileno(in.get()), &info) == 0) remaining = ULONGLONG(info.st_size);
    while (remaining > 0) {
        if (progress.m_pDisplay) {
            progress.m_pDisplay->PumpMessages();
            if (progress.m_pDisplay->IsCancelled()) return false;
        }
        const size_t n = size_t(std::min<ULONGLONG>(remaining, kTransferSize));
        if (std::fread(buffer.data(), 1, n, in.get()) != n) {
            WarnCopyFailure(FileErrorRead, source);
            return false;
        }
        try {
            copy.Write(buffer.data(), UINT(n));
        } catch (CFileException&) {
            WarnCopyFailure(FileErrorWrite, destination, kDiskFullHint);
            return false;
        }
        remaining -= n;
        progress.m_nCopied += n;
        if (progress.m_pDisplay)
            progress.m_pDisplay->SetRange(LONGLONG(progress.m_nCopied), LONGLONG(progress.m_nTotal));
    }
    if (!SetFileTimes(copy.GetFilePath(), sourceTime)) {
        WarnCopyFailure(FileErrorSetTime, destination);
        return false;
    }
    try {
        copy.Finish();
    } catch (CFileException&) {
        WarnCopyFailure(FileErrorClose, destination);
        return false;
    }
    return true;
}

} // namespace

void CFileCopier::AddPair(LPCTSTR source, LPCTSTR destination)
{
    m_strSources.Add(NormalisePath(source));
    m_strDestinations.Add(NormalisePath(destination));
}

BOOL CFileCopier::Execute(CWnd* parent, LPCTSTR title, UINT animationId)
{
    const int pairs = int(std::min(m_strSources.GetSize(), m_strDestinations.GetSize()));
    ULONGLONG total = 0;
    std::vector<bool> replaces(size_t(std::max(pairs, 0)), false);
    for (int i = 0; i < pairs; ++i) {
        const CString& source = m_strSources[i];
        const CString& destination = m_strDestinations[i];
        struct stat info;
        if (::stat(CopierPathOnDisk(source).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
            ShowWarningText(CopierText(
                "Can't access source file %s - it either doesn't exist or is not a normal file.", source));
            return FALSE;
        }
        const ULONGLONG size = ULONGLONG(info.st_size);
        const dev_t sourceDevice = info.st_dev;
        const ino_t sourceInode = info.st_ino;
        if (::stat(CopierPathOnDisk(destination).c_str(), &info) == 0) {
            if (!S_ISREG(info.st_mode)) {
                ShowWarningText(CopierText("%s exists but is not a normal file.", destination));
                return FALSE;
            }
            if (info.st_dev == sourceDevice && info.st_ino == sourceInode) {
                ShowWarningText(CopierText("%s cannot be copied onto itself.", source));
                return FALSE;
            }
            if (m_bConfirmOverwrite &&
                !UserAskYesNo(CopierText("%s already exists.\n\nDo you want to overwrite it?", destination),
                              EAnswer::no))
                return FALSE;
            replaces[size_t(i)] = true;
        }
        total += size;
    }
    if (pairs == 0) return FALSE;

    std::unique_ptr<CProgressDisplay> display;
    if (parent) {
        display = GetUiServices().CreateProgressDisplay();
        if (display && display->Show(parent, animationId, title, nullptr, kCopyProgressFlags))
            display->SetRange(0, LONGLONG(total));
        else
            display.reset();
    }

    // Every pair is copied into a new file beside its destination; the destinations change only
    // once their copies are whole, so a failed or cancelled copy never touches the file it was to
    // replace.
    std::vector<char> buffer(kTransferSize);
    CCopyProgress progress = {display.get(), 0, total};
    std::vector<CFinishedCopy> finished;
    BOOL failed = FALSE;
    for (int i = 0; i < pairs; ++i) {
        const CString& source = m_strSources[i];
        const CString& destination = m_strDestinations[i];
        if (display) {
            CString line;
            line.Format("Copying\n   %s\nto\n   %s", source.GetString(), destination.GetString());
            display->SetTitle(line);
        }
        auto copy = std::make_unique<CReplacementFile>();
        if (!CopyIntoReplacement(source, destination, *copy, buffer, progress)) {
            failed = TRUE;
            break;
        }
        finished.push_back({std::move(copy), destination, replaces[size_t(i)]});
    }

    // The pairs copied whole take their places, unless a failed batch is to leave nothing behind:
    // then their new files go and every destination stays as it was.
    if (failed && m_bDeleteCopiesOnFailure) return FALSE;
    if (!finished.empty() && m_beforePlacing && !m_beforePlacing()) return FALSE;
    size_t placed = 0;
    CString notFlushed; // told once for the batch, however many of its folders could not be flushed
    for (; placed < finished.size(); ++placed) {
        try {
            if (!finished[placed].m_file->Commit()) notFlushed = finished[placed].m_strDestination;
        } catch (CFileException&) {
            WarnCopyFailure(FileErrorRename, finished[placed].m_strDestination);
            failed = TRUE;
            break;
        }
    }
    if (!notFlushed.IsEmpty()) ShowWarningText(GetNotFlushedText(notFlushed));
    if (failed && m_bDeleteCopiesOnFailure) {
        // Only a rename can fail this late. A copy that replaced a file stays: removing it would
        // leave nothing where the user had a file.
        for (size_t i = 0; i < placed; ++i) {
            if (!finished[i].m_bReplacesAFile)
                ::unlink(CopierPathOnDisk(finished[i].m_strDestination).c_str());
        }
    }
    return !failed;
}
