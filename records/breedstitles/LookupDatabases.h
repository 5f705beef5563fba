#pragma once
// The breeds and animal-titles databases together, as the application shell and the database
// document use them: both opened at start-up and whenever a database is created, opened or restored
// without them, both closed at exit, and their files handed to backup, restore and test backup.

// Opens whichever of the two is not loaded (offering the first use's set-up of a missing file).
void OpenLookupDatabases();
// Closes both; for the shell's exit.
void CloseLookupDatabases();
// Installs the database document's lookup step (New and Open have both databases open), the two
// files for backup, restore and test backup, and the completion of sample breeds and titles. Called once at
// start-up, before the first database.
void InstallLookupDatabases();
