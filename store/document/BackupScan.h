#pragma once
// The backup folder of Restore and Test Backup: the dialog that asks for it (and, for Restore, for
// the folder to restore into), and the scan that finds the backups in it. A database backup is any
// plain, not hidden file named "<name>.bak" (the extension in any case, no other full stop) whose
// name is not that of a lookup database; those of the lookup databases are noted beside it.

#include "platform/base/Array.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <functional>
#include <vector>

// What the backup-folder dialog asks, filled from the preferences before it shows. Without
// m_bRestoreToInUse (Test Backup) the restore-to folder is shown disabled and not checked.
struct CRestoreChoice
{
    CString m_strCaption;
    CString m_strBackupFolder;
    CString m_strRestoreFolder;
    BOOL m_bRestoreToInUse = FALSE;
};
// FALSE unless the user chose OK (the dialog writes the folders back to the preferences).
using RestoreDialog = std::function<BOOL(CRestoreChoice& choice)>;
RestoreDialog SetRestoreDialog(RestoreDialog dialog);
BOOL RunRestoreDialog(CRestoreChoice& choice);

// Picks one of several database backups, given sorted, the first preselected; FALSE on Cancel.
using SelectBackupDialog = std::function<BOOL(const CStringArray& names, CString& chosen)>;
SelectBackupDialog SetSelectBackupDialog(SelectBackupDialog dialog);

struct CBackupScan
{
    CString m_strName; // of the chosen database backup, without ".bak"
    // One entry per lookup database (GetLookupDatabaseFiles), in its order: its backup is present.
    std::vector<bool> m_lookupPresent;
};

// Lists the folder: no database backup, or a folder that cannot be listed, is a warning and FALSE;
// one is chosen at once; of several the user picks one, sorted without regard to case.
BOOL ScanBackups(LPCTSTR folder, CBackupScan& scan);
