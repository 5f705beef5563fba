#pragma once
// Database > Backup: the database file, and with it the breeds and animal-titles lookup databases
// when wanted, copied into a backup folder under fixed names that Restore and Test Backup find
// again: the database's name up to its first full stop followed by ".bak" ("Herd.cav" and
// "Herd.2024.cav" are both "Herd.bak"), a lookup database's file name followed by ".bak". Each copy
// keeps its source's last-write time, and replaces an earlier backup only once it is whole.

#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <functional>

class CDatabaseDocument;
class CWnd;

inline constexpr LPCTSTR kBackupExtension = "bak";

// What the backup dialog asks, filled from the preferences before it shows.
struct CBackupChoice
{
    CString m_strFolder;
    BOOL m_bLookupDatabases = TRUE;
    BOOL m_bWarnOverwrite = TRUE;
};
// Shows the dialog; FALSE unless the user chose OK (the dialog writes the choice back to the
// preferences). Installed by the database dialogs; with none, no backup is made.
using BackupDialog = std::function<BOOL(CBackupChoice& choice)>;
BackupDialog SetBackupDialog(BackupDialog dialog);

// The backup's name of a database path: its file name up to the first full stop. FALSE when the path
// is empty or its file name has no full stop.
BOOL GetBackupName(LPCTSTR databasePath, CString& name);
// name followed by ".bak", in the folder.
CString GetBackupPath(LPCTSTR folder, LPCTSTR name);

// The command: the dialog, the save of unsaved changes after asking, the ready question, then one
// copy of every file under a progress window over parent (none: silently). TRUE when the backup was
// made, which sets the database's date of its last backup to today.
BOOL BackupDatabase(CDatabaseDocument& document, CWnd* parent);
