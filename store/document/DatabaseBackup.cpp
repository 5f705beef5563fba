/*
 * Runs the backup command as a chain of steps, each of which can end it with FALSE before any file
 * is copied: the installed dialog fills in the choice, the name is derived from the document's
 * path, unsaved changes are saved, and the user confirms. One copier then takes all the source and
 * target pairs together. The dialog is shared state, set through SetBackupDialog.
 */
#include "store/document/DatabaseBackup.h"

#include "persist/FileCopier.h"
#include "persist/PathParts.h"
#include "persist/PreferenceValues.h"
#include "persist/UiServices.h"
#include "persist/UserPrompts.h"
#include "resources/backups.h"
#include "resources/progress.h"
#include "store/document/DatabaseDocument.h"
#include "store/document/DatabaseSettings.h"
#include "store/document/LookupDatabaseFiles.h"
#include "text/Path.h"
#include "values/PartialDate.h"

#include <utility>

namespace {

constexpr UINT kMessageBoxOkCancel = 0x01;
constexpr int kAnswerOkButton = 1;

BackupDialog& InstalledDialog()
{
    static BackupDialog dialog;
    return dialog;
}

CString Formatted(UINT id, LPCTSTR argument)
{
    CString text;
    text.Format(LoadedString(id), argument);
    return text;
}

} // namespace

BackupDialog SetBackupDialog(BackupDialog dialog)
{
    // Hands back the dialog installed before, so a caller can put it back later.
    return std::exchange(InstalledDialog(), std::move(dialog));
}

BOOL GetBackupName(LPCTSTR databasePath, CString& name)
{
    CString fileName;
    return SplitPath(databasePath, nullptr, &fileName) && SplitExtension(fileName, &name, nullptr);
}

CString GetBackupPath(LPCTSTR folder, LPCTSTR name)
{
    return JoinPath(folder, CString(name) + "." + kBackupExtension);
}

BOOL BackupDatabase(CDatabaseDocument& document, CWnd* parent)
{
    CBackupChoice choice{BackupDeviceDir, BackupBreedsAndTitles, WarnWhenOverwritingBackups};
    // Calling an empty std::function would throw, so it is tested first.
    if (!InstalledDialog() || !InstalledDialog()(choice)) return FALSE;

    const CString path = document.GetPathName();
    CString name;
    if (!GetBackupName(path, name)) {
        ShowWarningText(Formatted(IDS_BACKUP_BAD_FILE_NAME, path));
        return FALSE;
    }
    // The copier reads the file on disk, so changes still in memory would be missing from the
    // backup; declining the save ends the command.
    if (document.IsModified()) {
        if (!UserAskYesNo(LoadedString(IDS_BACKUP_SAVE_FIRST), EAnswer::yes)) return FALSE;
        if (!document.DoFileSave()) return FALSE;
    }
    const CString ready = Formatted(IDS_BACKUP_READY, choice.m_strFolder);
    if (GetUiServices().ShowMessage(ready, kMessageBoxInformation | kMessageBoxOkCancel, 0) !=
        kAnswerOkButton)
        return FALSE;

    CFileCopier copier;
    copier.m_bConfirmOverwrite = choice.m_bWarnOverwrite;
    copier.m_bDeleteCopiesOnFailure = FALSE;
    copier.AddPair(path, GetBackupPath(choice.m_strFolder, name));
    if (choice.m_bLookupDatabases) {
        for (const CLookupDatabaseFile& lookup : GetLookupDatabaseFiles())
            copier.AddPair(lookup.GetPath(), GetBackupPath(choice.m_strFolder, lookup.m_strName));
    }
    if (!copier.Execute(parent, LoadedString(IDS_BACKUP_TITLE), IDR_DATABASE_ANIMATION)) return FALSE;

    GetUiServices().ShowMessage(LoadedString(IDS_BACKUP_COMPLETED), kMessageBoxInformation, 0);
    // Reached only after the copier succeeds, so a cancelled or failed backup leaves the date
    // RemindOfBackup goes by unchanged.
    if (auto* settings = dynamic_cast<CDatabaseSettings*>(document.GetSettings())) {
        CPartialDate today;
        today.SetToday();
        // Packs the date into decimal digits, so later dates compare greater: 7 March 2024 gives
        // 20240000 + 300 + 7 = 20240307.
        settings->m_nDateLastBackup = DWORD(today.m_nYear * 10000 + today.m_nMonth * 100 + today.m_nDay);
    }
    return TRUE;
}
