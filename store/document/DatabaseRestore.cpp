#include "store/document/DatabaseRestore.h"

#include "persist/FileCopier.h"
#include "persist/LoadSaveDriver.h"
#include "persist/PathParts.h"
#include "persist/PreferenceValues.h"
#include "persist/UiServices.h"
#include "persist/UserPrompts.h"
#include "platform/base/Exception.h"
#include "platform/base/FileLock.h"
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
#include <filesystem>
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

// One copy that replaces the destination only when whole. The user agreed to the replacement
// before the copy, so the copier does not ask again.
BOOL CopyBackup(const CString& backup, const CString& destination, CWnd* parent, const CString& title)
{
    CFileCopier copier;
    copier.m_bConfirmOverwrite = FALSE;
    copier.m_bDeleteCopiesOnFailure = TRUE;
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
    if (!UserAskYesNo(question)) return EStep::goOn;

    CVersionRotation rotation;
    const BOOL keeps = BackupTargetExists(current);
    if (keeps) {
        if (!KeepPreviousVersion(rotation, current)) return EStep::stop;
        CString kept;
        kept.Format(LoadedString(IDS_RESTORE_LOOKUP_KEPT), LPCTSTR(term), LPCTSTR(GetFileNamePart(current)),
                    LPCTSTR(GetFileNamePart(GetDatabaseVersionPath(current, 1))),
                    LPCTSTR(lookup.m_strFolder));
        ShowRestoreInformation(kept);
    }
    CString title;
    title.Format(LoadedString(IDS_RESTORE_LOOKUP_TITLE), LPCTSTR(termCapital));
    if (!CopyBackup(backup, current, parent, title)) {
        rotation.Undo();
        if (keeps) {
            CString putBack;
            putBack.Format(LoadedString(IDS_RESTORE_LOOKUP_PUT_BACK), LPCTSTR(term));
            ShowRestoreInformation(putBack);
        }
        return EStep::stop;
    }
    rotation.Finish();
    CString done;
    done.Format(LoadedString(IDS_RESTORE_LOOKUP_DONE), LPCTSTR(termCapital));
    ShowRestoreInformation(done);
    GetUiServices().BeginWaitCursor();
    if (lookup.m_close) lookup.m_close();
    if (lookup.m_open) lookup.m_open();
    GetUiServices().EndWaitCursor();
    return EStep::goOn;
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
        if (!UserAskYesNo(question)) return FALSE;
        if (!KeepPreviousVersion(rotation, target)) return FALSE;
        CString kept;
        kept.Format(LoadedString(IDS_RESTORE_KEPT), LPCTSTR(target),
                    LPCTSTR(GetDatabaseVersionPath(target, 1)));
        ShowRestoreInformation(kept);
    }
    if (!CopyBackup(backup, target, parent, LoadedString(IDS_RESTORE_TITLE))) {
        rotation.Undo();
        if (keeps) ShowRestoreInformation(LoadedString(IDS_RESTORE_PUT_BACK));
        return FALSE;
    }
    rotation.Finish();
    // The open database is given up without a save question: the restored one takes its place.
    document.m_bAutosaved = FALSE;
    document.SetModifiedFlag(FALSE);
    if (!document.OnOpenDocument(target)) return FALSE;
    document.SetPathName(target);
    return TRUE;
}

CString BackupFolderText(UINT id, LPCTSTR path)
{
    CString text;
    text.Format(LoadedString(id), path);
    return text;
}

} // namespace

BackupReaderMaker SetBackupReaderMaker(BackupReaderMaker maker)
{
    return std::exchange(InstalledReaderMaker(), std::move(maker));
}

BOOL RestoreDatabase(CDatabaseDocument& document, CWnd* parent)
{
    CRestoreChoice choice{LoadedString(IDS_RESTORE_CAPTION), BackupDeviceDir, RestoreDir, TRUE};
    CBackupScan scan;
    if (!RunRestoreDialog(choice) || !ScanBackups(choice.m_strBackupFolder, scan)) return FALSE;
    if (document.IsModified()) {
        const int answer =
            UserAskYesNoCancel(nullptr, BackupFolderText(IDS_RESTORE_SAVE_QUESTION, document.GetTitle()));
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
        if (!UserAskYesNo(LoadedString(IDS_TEST_BACKUP_CONTINUE))) return FALSE;
    }
    {
        // A document of its own, never attached to views, never writing settings or taking a lock. It
        // would make itself the holder of the links that link fields read: the open database stays that.
        CLinkedRecords* links = GetLinkedRecords();
        std::unique_ptr<CDatabaseDocument> tested =
            InstalledReaderMaker() ? InstalledReaderMaker()() : std::make_unique<CDatabaseDocument>();
        SetLinkedRecords(links);
        tested->SetSecondary(TRUE);
        const CString path = GetBackupPath(choice.m_strBackupFolder, scan.m_strName);
        if (!LoadWithProgress(path, path, tested.get(), LoadedString(IDS_TEST_BACKUP_TESTING), kIconTesting))
            failed = TRUE;
        tested.reset();
        SetLinkedRecords(links);
    }
    if (failed) {
        ShowWarningText(LoadedString(IDS_TEST_BACKUP_ERRORS));
        return FALSE;
    }
    ShowRestoreInformation(LoadedString(IDS_TEST_BACKUP_OK));
    return TRUE;
}
