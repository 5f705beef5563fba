/*
 * Lets the user choose the folders and options of a backup or restore, or pick one backup from a
 * list. InstallBackupDialogs registers three functions through which callers reach the dialogs;
 * each runs its dialog modally and copies the result out only after IDOK, so cancelling leaves the
 * caller's variables unchanged. The backup and restore dialogs exchange their controls with
 * m_choice, and their OnOK stores settings only once UpdateData has accepted the fields.
 */
#include "ui/document/gui/BackupDialogs.h"

#include "persist/PreferenceValues.h"
#include "persist/SettingsGroups.h"
#include "ui/exchange/PathExchange.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/ListBox.h"
#include "resources/backups.h"
#include "text/Path.h"

IMPLEMENT_DYNAMIC(CBackupDlg, CMyDialog)
IMPLEMENT_DYNAMIC(CRestoreDlg, CMyDialog)
IMPLEMENT_DYNAMIC(CSelectBackupDlg, CMyDialog)

namespace {

constexpr DWORD kFolderGiven = DDX_PATH_REQUIRED | DDX_PATH_FOLDER | DDX_PATH_MUST_EXIST;

// Shared by the backup and restore dialogs, so both templates have to give the folder field and
// its button the ids used here.
void ExchangeBackupFolder(CDataExchange* pDX, CFolderButton& button, CString& folder, LPCTSTR hint)
{
    DDX_FolderButton(pDX, IDC_BACKUP_FOLDER, button, hint);
    DdxPath(pDX, IDC_BACKUP_FOLDER, folder, 0, nullptr, kFolderGiven, "Backup Device Folder");
}

} // namespace

CBackupDlg::CBackupDlg(CWnd* pParent)
    : CMyDialog(IDD_BACKUP, pParent), m_choice{BackupDeviceDir, BackupBreedsAndTitles,
                                               WarnWhenOverwritingBackups}
{
}

void CBackupDlg::DoDataExchange(CDataExchange* pDX)
{
    CMyDialog::DoDataExchange(pDX);
    ExchangeBackupFolder(pDX, m_folderButton, m_choice.m_strFolder,
                         "This is the folder (directory) in which the backup is to be stored.");
    DDX_Check(pDX, IDC_BACKUP_LOOKUPS, m_choice.m_bLookupDatabases);
    DDX_Check(pDX, IDC_BACKUP_WARN_OVERWRITE, m_choice.m_bWarnOverwrite);
}

void CBackupDlg::OnOK()
{
    // A refused field leaves the dialog open with no setting changed.
    if (!UpdateData(TRUE)) return;
    SetTextSetting(BackupDeviceDir, m_choice.m_strFolder, TRUE);
    SetIntSetting(BackupBreedsAndTitles, m_choice.m_bLookupDatabases ? 1 : 0, TRUE);
    SetIntSetting(WarnWhenOverwritingBackups, m_choice.m_bWarnOverwrite ? 1 : 0, TRUE);
    // Saved at once, as the preferences are, so that a program killed afterwards keeps them.
    ConfirmSaveSettings(FALSE);
    // The fields have been read already, so the dialog ends here without going through the base
    // OnOK.
    EndDialog(IDOK);
}

CRestoreDlg::CRestoreDlg(CWnd* pParent) : CMyDialog(IDD_RESTORE, pParent) {}

BOOL CRestoreDlg::OnInitDialog()
{
    // Recorded before the base call runs the first exchange, as the value that OnOK compares the
    // chosen folder with. m_choice therefore has to be filled before DoModal.
    m_strOfferedRestoreFolder = NormalisePath(m_choice.m_strRestoreFolder);
    const BOOL result = CMyDialog::OnInitDialog();
    // The caller supplies the caption, since the same dialog serves more than one operation.
    SetWindowText(m_choice.m_strCaption);
    return result;
}

void CRestoreDlg::DoDataExchange(CDataExchange* pDX)
{
    CMyDialog::DoDataExchange(pDX);
    ExchangeBackupFolder(pDX, m_backupButton, m_choice.m_strBackupFolder,
                         "This is the folder (directory) from which the backup is to be restored.");
    DDX_FolderButton(pDX, IDC_RESTORE_FOLDER, m_restoreButton,
                     "This is the folder (directory) into which the backup is to be restored.");
    // A restore-to folder that is not used (Test Backup) is shown but neither checked nor kept.
    DdxPath(pDX, IDC_RESTORE_FOLDER, m_choice.m_strRestoreFolder, 0, nullptr,
            m_choice.m_bRestoreToInUse ? kFolderGiven : 0, "Folder To Restore To");
    // The label, the field and its browse button are switched together, on each exchange in either
    // direction.
    for (int id : {IDC_RESTORE_FOLDER_LABEL, IDC_RESTORE_FOLDER, IDC_RESTORE_FOLDER_BROWSE}) {
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(m_choice.m_bRestoreToInUse);
    }
}

void CRestoreDlg::OnOK()
{
    if (!UpdateData(TRUE)) return;
    // This is the setting the backup dialog starts from, so a folder accepted here is the one it
    // offers next.
    SetTextSetting(BackupDeviceDir, m_choice.m_strBackupFolder, TRUE);
    // A folder taken as offered is not a choice: while the breeder has chosen none, the offer follows
    // the open database.
    if (m_choice.m_bRestoreToInUse && m_choice.m_strRestoreFolder != m_strOfferedRestoreFolder)
        SetTextSetting(RestoreDir, m_choice.m_strRestoreFolder, TRUE);
    ConfirmSaveSettings(FALSE);
    EndDialog(IDOK);
}

CSelectBackupDlg::CSelectBackupDlg(const CStringArray& names, CWnd* pParent)
    : CMyDialog(IDD_SELECT_BACKUP, pParent), m_names(names)
{
}

BOOL CSelectBackupDlg::OnInitDialog()
{
    // The list is filled before the base exchanges the selection into it.
    if (auto* list = static_cast<CListBox*>(GetDlgItem(IDC_SELECT_BACKUP_LIST))) {
        for (const CString& name : m_names)
            list->AddString(name);
    }
    return CMyDialog::OnInitDialog();
}

void CSelectBackupDlg::DoDataExchange(CDataExchange* pDX)
{
    CMyDialog::DoDataExchange(pDX);
    // The choice is exchanged as text, not as an index, so the entries must be in the list before
    // the first exchange can select one.
    DDX_LBString(pDX, IDC_SELECT_BACKUP_LIST, m_strChosen);
}

void InstallBackupDialogs()
{
    SetBackupDialog([](CBackupChoice& choice) {
        // The caller's incoming values are not used: the constructor fills m_choice from the
        // stored settings.
        CBackupDlg dialog;
        if (dialog.DoModal() != IDOK) return FALSE;
        choice = dialog.m_choice;
        return TRUE;
    });
    SetRestoreDialog([](CRestoreChoice& choice) {
        CRestoreDlg dialog;
        // Copied in before DoModal because OnInitDialog and the first exchange read the caption,
        // the folders and the in-use flag from it.
        dialog.m_choice = choice;
        if (dialog.DoModal() != IDOK) return FALSE;
        choice = dialog.m_choice;
        return TRUE;
    });
    SetSelectBackupDialog([](const CStringArray& names, CString& chosen) {
        CSelectBackupDlg dialog(names);
        // Given before DoModal so that the list can open with the caller's name selected.
        dialog.m_strChosen = chosen;
        if (dialog.DoModal() != IDOK) return FALSE;
        chosen = dialog.m_strChosen;
        return TRUE;
    });
}
