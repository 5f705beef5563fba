#pragma once
// The dialogs of Backup, Restore and Test Backup: Backup Database (411), the backup-folder dialog
// (599, captioned "Restore Database" or "Test Backup Database") and Select Backup (604). Each folder
// edit has a folder-browse button beside it; on OK the values go back to their preferences, which
// count as changed only when a value differs, and the changed settings are saved at once.

#include "store/document/BackupScan.h"
#include "store/document/DatabaseBackup.h"
#include "ui/dialogs/MyDialog.h"
#include "ui/files/BrowseButton.h"

class CBackupDlg : public CMyDialog
{
    DECLARE_DYNAMIC(CBackupDlg)
public:
    explicit CBackupDlg(CWnd* pParent = nullptr);

    CBackupChoice m_choice;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

private:
    CFolderButton m_folderButton;
};

class CRestoreDlg : public CMyDialog
{
    DECLARE_DYNAMIC(CRestoreDlg)
public:
    explicit CRestoreDlg(CWnd* pParent = nullptr);

    CRestoreChoice m_choice;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

private:
    CFolderButton m_backupButton;
    CFolderButton m_restoreButton;
    // The restore-to folder as offered: kept as the breeder's choice only once changed.
    CString m_strOfferedRestoreFolder;
};

class CSelectBackupDlg : public CMyDialog
{
    DECLARE_DYNAMIC(CSelectBackupDlg)
public:
    CSelectBackupDlg(const CStringArray& names, CWnd* pParent = nullptr);

    // The preselected name on entry, the chosen one after OK.
    CString m_strChosen;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    const CStringArray& m_names;
};

// Installs the three dialogs into the backup and restore seams.
void InstallBackupDialogs();
