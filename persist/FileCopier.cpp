#include "persist/FileCopier.h"

#include "persist/FileErrorMessage.h"
#include "persist/TextFiles.h"
#include "persist/UiServices.h"
#include "persist/UserPrompts.h"
#include "text/FileTimes.h"
#include "text/Path.h"

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

IMPLEMENT_DYNAMIC(CFileCopier, CObject)

namespace {

// One read and one write per step; the progress window is updated (and a cancel noticed) as often.
constexpr size_t kTransferSize = 32768;
constexpr UINT kProgressFlags = ProgressBar | ProgressIcon | ProgressSmoothBar | ProgressMessageLine;

void Warn(int kind, const CString& path, LPCTSTR suffix = "")
{
    ShowWarningText(GetFileErrorMessage(kind, path, 0) + suffix);
}

CString Formatted(LPCTSTR format, LPCTSTR path)
{
    CString text;
    text.Format(format, path);
    return text;
}

// Where OpenFileStream finds the path: a relative one lies in the installation folder.
std::string OnDisk(const CString& path)
{
    return InstallFolderPath(path).ToUtf8();
}

void RemoveFile(const CString& path)
{
    ::unlink(OnDisk(path).c_str());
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
    for (int i = 0; i < pairs; ++i) {
        const CString& source = m_strSources[i];
        const CString& destination = m_strDestinations[i];
        struct stat info;
        if (::stat(OnDisk(source).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
            ShowWarningText(Formatted(
                "Can't access source file %s - it either doesn't exist or is not a normal file.", source));
            return FALSE;
        }
        const ULONGLONG size = ULONGLONG(info.st_size);
        const dev_t sourceDevice = info.st_dev;
        const ino_t sourceInode = info.st_ino;
        if (::stat(OnDisk(destination).c_str(), &info) == 0) {
            if (!S_ISREG(info.st_mode)) {
                ShowWarningText(Formatted("%s exists but is not a normal file.", destination));
                return FALSE;
            }
            // Opening the destination for writing would empty the source before a byte is read.
            if (info.st_dev == sourceDevice && info.st_ino == sourceInode) {
                ShowWarningText(Formatted("%s cannot be copied onto itself.", source));
                return FALSE;
            }
            if (m_bConfirmOverwrite &&
                !UserAskYesNo(Formatted("%s already exists.\n\nDo you want to overwrite it?", destination)))
                return FALSE;
        }
        total += size;
    }
    if (pairs == 0) return FALSE;

    std::unique_ptr<CProgressDisplay> progress;
    if (parent) {
        progress = GetUiServices().CreateProgressDisplay();
        if (progress && progress->Show(parent, animationId, title, nullptr, kProgressFlags))
            progress->SetRange(0, LONGLONG(total));
        else
            progress.reset();
    }

    std::vector<char> buffer(kTransferSize);
    CStringArray completed;
    ULONGLONG copied = 0;
    BOOL failed = FALSE;
    for (int i = 0; i < pairs && !failed; ++i) {
        const CString& source = m_strSources[i];
        const CString& destination = m_strDestinations[i];
        if (progress) {
            CString line;
            line.Format("Copying\n   %s\nto\n   %s", source.GetString(), destination.GetString());
            progress->SetTitle(line);
        }
        CFileTime sourceTime;
        if (!GetFileWriteTime(InstallFolderPath(source), sourceTime)) {
            Warn(1, source);
            failed = TRUE;
            break;
        }
        FILE* in = OpenFileStream(source, "rb");
        if (!in) {
            Warn(1, source);
            failed = TRUE;
            break;
        }
        FILE* out = OpenFileStream(destination, "wb");
        if (!out) {
            CloseFileStream(in);
            Warn(2, destination, " - is this disk full?");
            failed = TRUE;
            break;
        }
        ULONGLONG remaining = 0;
        {
            struct stat info;
            if (::fstat(::fileno(in), &info) == 0) remaining = ULONGLONG(info.st_size);
        }
        while (remaining > 0 && !failed) {
            if (progress) {
                progress->PumpMessages();
                if (progress->IsCancelled()) break;
            }
            const size_t n = size_t(std::min<ULONGLONG>(remaining, kTransferSize));
            if (std::fread(buffer.data(), 1, n, in) != n) {
                Warn(5, source);
                failed = TRUE;
                break;
            }
            if (std::fwrite(buffer.data(), 1, n, out) != n) {
                Warn(6, destination, " - is this disk full?");
                failed = TRUE;
                break;
            }
            remaining -= n;
            copied += n;
            if (progress) progress->SetRange(LONGLONG(copied), LONGLONG(total));
        }
        CloseFileStream(in);
        if (CloseFileStream(out) != 0) {
            if (!failed) Warn(4, destination);
            failed = TRUE;
        } else if (!SetFileTimes(InstallFolderPath(destination), sourceTime)) {
            if (!failed) Warn(19, destination);
            failed = TRUE;
        }
        // Bytes still left: cancelled in the middle of the file.
        if (remaining > 0) failed = TRUE;
        if (failed) {
            // What was written of this pair is no copy of anything: it goes.
            RemoveFile(destination);
        } else {
            completed.Add(destination);
        }
    }

    if (failed && m_bDeleteCopiesOnFailure) {
        for (const CString& path : completed)
            RemoveFile(path);
    }
    return !failed;
}
