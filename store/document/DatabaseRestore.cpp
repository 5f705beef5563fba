#include "store/document/DatabaseRestore.h"

#include "persist/FileChooserFolder.h"
#include "persist/FileCopier.h"
#include "persist/LoadSaveDriver.h"
#include "persist/PathParts.h"
#include "persist/PathSpelling.h"
#include "persist/PreferenceValues.h"
#include "persist/UiServices.h"
#include "persist/UserPrompts.h"
#include "platform/base/Exception.h"
#include "platform/base/FileLock.h"
#include "platform/base/FileSave.h"
#include "resources/backups.h"
#include "resources/database.h"
#include "resources/progress.h"
#include "store/document/BackupScan.h"
#include "store/document/DatabaseBackup.h"
#include "store/document/DatabaseDocument.h"
#include "store/document/DatabaseFileSave.h"
#include "store/document/LookupDatabaseFiles.h"
#include "store/schema/LinkedRecords.h"
#include "text/FileTimes.h"
#include "text/Path.h"
#include "text/TermTable.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <utility>

namespace {

BackupReaderMaker& InstalledReaderMaker()
{
    static BackupReaderMaker maker;
    return maker;
}

enum class EStep
{
    goOn,
    stop,
};

void ShowRestoreInformation(const CString& text)
{
    GetUiServices().ShowMessage(text, kMessageBoxInformation, 0);
}

BOOL BackupTargetExists(const CString& path)
{
    std::error_code error;
    return std::filesystem::exists(path.ToUtf8(), error);
}

// Version 1 is what a restore promises to keep, whatever "BackupCount" says.
int KeptVersions()
{
    return std::max(BackupCount, 1);
}

// Keeps the file as its version 1; FALSE, after telling why, when the versions could not be moved.
BOOL KeepPreviousVersion(CVersionRotation& rotation, const CString& path)
{
    try {
        rotation.Rotate(path, KeptVersions());
        return TRUE;
    } catch (CException& e) {
        ShowWarningText(e.GetErrorMessage());
        return FALSE;
    }
}

// The rotation stands: the hidden files it leaves beside the file are told, as a save tells them.
void FinishKeeping(CVersionRotation& rotation, const CString& path)
{
    CDatabaseSaveLeftovers left;
    left.m_made = rotation.Finish();
    left.m_unresolved = rotation.TakeUnresolved();
    for (const CString& text : DescribeSaveLeftovers(path, left))
        ShowWarningText(text);
}

// One copy that replaces the destination only when whole. The user agreed to the replacement
// before the copy, so the copier does not ask again. `keep` keeps the file about to be replaced once
// the copy is whole, just before it takes the file's place, so that a copy that fails or is cancelled
// never moves a version.
BOOL CopyBackup(const CString& backup, const CString& destination, CWnd* parent, const CString& title,
                std::function<BOOL()> keep)
{
    CFileCopier copier;
    copier.m_bConfirmOverwrite = FALSE;
    copier.m_bDeleteCopiesOnFailure = TRUE;
    copier.m_beforePlacing = std::move(keep);
    copier.AddPair(backup, destination);
    return copier.Execute(parent, title, IDR_DATABASE_ANIMATION);
}

EStep RestoreLookupDatabase(const CLookupDatabaseFile& lookup, const CString& folder, CWnd* parent)
{
    const CString backup = GetBackupPath(folder, lookup.m_strName);
    const CString current = lookup.GetPath();
    const CString term = SubstitutedTerms(lookup.m_strTerm);
    const CString termCapital = SubstitutedTerms(lookup.m_strTermCapital);
    CFileTime time;
    if (!GetFileWriteTime(backup, time)) {
        CString text;
        text.Format(LoadedString(IDS_RESTORE_NO_FILE_TIME), LPCTSTR(backup));
        ShowWarningText(text);
        return EStep::stop;
    }
    CString question;
    question.Format(LoadedString(IDS_RESTORE_LOOKUP_QUESTION), LPCTSTR(term), LPCTSTR(folder),
                    LPCTSTR(FormatFileTime(time)));
    if (!UserAskYesNo(question, EAnswer::no)) return EStep::goOn;
    if (lookup.m_test && !lookup.m_test(backup)) {
        CString refusal;
        refusal.Format(LoadedString(IDS_RESTORE_LOOKUP_UNREADABLE), LPCTSTR(backup), LPCTSTR(term));
        ShowWarningText(refusal);
        return EStep::stop;
    }

    CVersionRotation rotation;
    BOOL kept = FALSE;
    const auto keep = [&] {
        if (!BackupTargetExists(current)) return TRUE;
        if (!KeepPreviousVersion(rotation, current)) return FALSE;
        kept = TRUE;
        CString text;
        text.Format(LoadedString(IDS_RESTORE_LOOKUP_KEPT), LPCTSTR(term), LPCTSTR(GetFileNamePart(current)),
                    LPCTSTR(GetFileNamePart(GetDatabaseVersionPath(current, 1))),
                    LPCTSTR(lookup.m_strFolder));
        ShowRestoreInformation(text);
        return TRUE;
    };
    CString title;
    title.Format(LoadedString(IDS_RESTORE_LOOKUP_TITLE), LPCTSTR(termCapital));
    if (!CopyBackup(backup, current, parent, title, keep)) {
        rotation.Undo();
        if (kept) {
            CString putBack;
            putBack.Format(LoadedString(IDS_RESTORE_LOOKUP_PUT_BACK), LPCTSTR(term));
            ShowRestoreInformation(putBack);
        }
        return EStep::stop;
    }
    FinishKeeping(rotation, current);
    CString done;
    done.Format(LoadedString(IDS_RESTORE_LOOKUP_DONE), LPCTSTR(termCapital));
    ShowRestoreInformation(done);
    GetUiServices().BeginWaitCursor();
    if (lookup.m_close) lookup.m_close();
    if (lookup.m_open) lookup.m_open();
    GetUiServices().EndWaitCursor();
    return EStep::goOn;
}

// After the restored file failed to open: the file it replaced goes back (a file that was not there
// before goes), and the database that was open is opened again from its file.
void GiveBackOpenDatabase(CDatabaseDocument& document, CVersionRotation& rotation, BOOL keeps,
                          const CString& target, const CString& openPath)
{
    if (keeps) {
        try {
            if (rotation.PutBack(target)) ShowRestoreInformation(LoadedString(IDS_RESTORE_PUT_BACK));
        } catch (CException& e) {
            ShowWarningText(e.GetErrorMessage());
            FinishKeeping(rotation, target);
        }
    } else {
        std::error_code ignored;
        std::filesystem::remove(target.ToUtf8(), ignored);
    }
    if (!openPath.IsEmpty() && document.OnOpenDocument(openPath)) document.SetPathName(openPath);
}

BOOL RestoreMainDatabase(CDatabaseDocument& document, const CRestoreChoice& choice, const CString& name,
                         CWnd* parent)
{
    const CString backup = GetBackupPath(choice.m_strBackupFolder, name);
    const CString targetName = name + "." + SubstitutedTerms("~ext~");
    const CString target = JoinPath(choice.m_strRestoreFolder, targetName);
    // A database open in another copy of the program is not replaced under it.
    CFileLock lock;
    const CString refusal = TakeDatabaseLock(target, lock);
    if (!refusal.IsEmpty()) {
        ShowWarningText(refusal);
        return FALSE;
    }
    CVersionRotation rotation;
    const BOOL keeps = BackupTargetExists(target);
    if (keeps) {
        CString question;
        question.Format(LoadedString(IDS_RESTORE_OVERWRITE), LPCTSTR(targetName),
                        LPCTSTR(choice.m_strRestoreFolder));
        if (!UserAskYesNo(question, EAnswer::no)) return FALSE;
    }
    BOOL kept = FALSE;
    const auto keep = [&] {
        if (!keeps) return TRUE;
        if (!KeepPreviousVersion(rotation, target)) return FALSE;
        kept = TRUE;
        CString text;
        text.Format(LoadedString(IDS_RESTORE_KEPT), LPCTSTR(target),
                    LPCTSTR(GetDatabaseVersionPath(target, 1)));
        ShowRestoreInformation(text);
        return TRUE;
    };
    if (!CopyBackup(backup, target, parent, LoadedString(IDS_RESTORE_TITLE), keep)) {
        rotation.Undo();
        if (kept) ShowRestoreInformation(LoadedString(IDS_RESTORE_PUT_BACK));
        return FALSE;
    }
    // The open database is given up without a save question: the restored one takes its place.
    const CString openPath = document.GetPathName();
    document.m_bAutosaved = FALSE;
    document.SetModifiedFlag(FALSE);
    // The open puts right what interrupted saves left beside the name only once the restored file has
    // opened: a file placed where no database was (the versions of a database moved away beside it)
    // that fails goes again, and they stay as they were.
    if (!document.OnOpenDocument(target)) {
        GiveBackOpenDatabase(document, rotation, kept, target, openPath);
        return FALSE;
    }
    // The versions stand only once the restored database is open.
    FinishKeeping(rotation, target);
    document.SetPathName(target);
    return TRUE;
}

CString BackupFolderText(UINT id, LPCTSTR path)
{
    CString text;
    text.Format(LoadedString(id), path);
    return text;
}

// Reads a database backup through the reader that opens a database, into a document of its own that
// is never attached to views, never writes settings and takes no lock; FALSE, after the reader told
// why, when it does not read. The document would make itself the holder of the links that link fields
// read: the open database stays that.
BOOL ReadDatabaseBackup(const CString& path)
{
    CLinkedRecords* links = GetLinkedRecords();
    std::unique_ptr<CDatabaseDocument> tested =
        InstalledReaderMaker() ? InstalledReaderMaker()() : std::make_unique<CDatabaseDocument>();
    SetLinkedRecords(links);
    tested->SetSecondary(TRUE);
    const BOOL read =
        LoadWithProgress(path, path, tested.get(), LoadedString(IDS_TEST_BACKUP_TESTING), kIconTesting);
    tested.reset();
    SetLinkedRecords(links);
    return read;
}

// Until the breeder chooses a restore folder, a backup goes back beside the database it came from:
// the open database's folder, or with none the folder that new databases are saved in.
CString DefaultRestoreFolder(const CDatabaseDocument& document)
{
    if (!document.GetPathName().IsEmpty()) return GetFolderPart(document.GetPathName());
    const CString chooser = GetFileChooserFolder();
    if (!chooser.IsEmpty()) return chooser;
    // A home folder the program cannot spell counts as none.
    CString home;
    return GetEnvironmentPath("HOME", &home) ? home : CString("/");
}

} // namespace

BackupReaderMaker SetBackupReaderMaker(BackupReaderMaker maker)
{
    return std::exchange(InstalledReaderMaker(), std::move(maker));
}

BOOL RestoreDatabase(CDatabaseDocument& document, CWnd* parent)
{
    const CString restoreFolder = RestoreDir.IsEmpty() ? DefaultRestoreFolder(document) : RestoreDir;
    CRestoreChoice choice{LoadedString(IDS_RESTORE_CAPTION), BackupDeviceDir, restoreFolder, TRUE};
    CBackupScan scan;
    if (!RunRestoreDialog(choice) || !ScanBackups(choice.m_strBackupFolder, scan)) return FALSE;
    // A backup that does not read would replace the database with a file that cannot be opened: it is
    // refused before anything is saved, rotated or replaced.
    const CString backup = GetBackupPath(choice.m_strBackupFolder, scan.m_strName);
    if (!ReadDatabaseBackup(backup)) {
        ShowWarningText(BackupFolderText(IDS_RESTORE_UNREADABLE, backup));
        return FALSE;
    }
    if (document.IsModified()) {
        const int answer = UserAskYesNoCancel(
            nullptr, BackupFolderText(IDS_RESTORE_SAVE_QUESTION, document.GetTitle()), EAnswer::yes);
        if (answer == kAnswerCancel) return FALSE;
        if (answer == kAnswerYes && !document.DoFileSave()) return FALSE;
    }
    const std::vector<CLookupDatabaseFile> lookups = GetLookupDatabaseFiles();
    for (size_t n = 0; n < lookups.size() && n < scan.m_lookupPresent.size(); ++n) {
        if (scan.m_lookupPresent[n] &&
            RestoreLookupDatabase(lookups[n], choice.m_strBackupFolder, parent) == EStep::stop)
            return FALSE;
    }
    return RestoreMainDatabase(document, choice, scan.m_strName, parent);
}

BOOL TestBackup()
{
    CRestoreChoice choice{LoadedString(IDS_TEST_BACKUP_CAPTION), BackupDeviceDir, RestoreDir, FALSE};
    CBackupScan scan;
    if (!RunRestoreDialog(choice) || !ScanBackups(choice.m_strBackupFolder, scan)) return FALSE;
    BOOL failed = FALSE;
    const std::vector<CLookupDatabaseFile> lookups = GetLookupDatabaseFiles();
    for (size_t n = 0; n < lookups.size() && n < scan.m_lookupPresent.size(); ++n) {
        if (!scan.m_lookupPresent[n] || !lookups[n].m_test) continue;
        if (lookups[n].m_test(GetBackupPath(choice.m_strBackupFolder, lookups[n].m_strName))) continue;
        failed = TRUE;
        if (!UserAskYesNo(LoadedString(IDS_TEST_BACKUP_CONTINUE), EAnswer::no)) return FALSE;
    }
    if (!ReadDatabaseBackup(GetBackupPath(choice.m_strBackupFolder, scan.m_strName))) failed = TRUE;
    if (failed) {
        ShowWarningText(LoadedString(IDS_TEST_BACKUP_ERRORS));
        return FALSE;
    }
    ShowRestoreInformation(LoadedString(IDS_TEST_BACKUP_OK));
    return TRUE;
}
