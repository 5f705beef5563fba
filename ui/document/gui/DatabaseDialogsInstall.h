#pragma once
// Puts the database document's dialogs into its seams: dialog 410 for the sample-data question of
// New, the program's file dialog (database files) for a path to save under, the Preferences sheet,
// the Terminology dialog, the list entries editor (480) for the autocompletion terms, the error-list
// dialog for the repair log and the inconsistency checks' findings, the options dialog (424) for the
// choice of inconsistency checks, the contact pickers of the recent addresses (608, 652), Database Properties
// (455), the Configure dialogs of the database's configured lists, and the dialogs of Backup, Restore and
// Test Backup (BackupDialogs.h) and of the import of configuration data (ConfigImportDialogs.h). Called once
// at start-up.

void InstallDatabaseDialogs();
