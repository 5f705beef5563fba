#pragma once
// The database file type made known to the desktop: a desktop entry that opens database files with
// the program ("applications/pellidor.desktop") and a MIME type for the database extension
// ("mime/packages/pellidor-database.xml"), both in the user's data folder, each written only when it
// is missing or differs from what the running program would write. The desktop reads the MIME
// package once its MIME database is rebuilt (at the next login, or by update-mime-database).

#include "platform/base/String.h"
#include "platform/base/Types.h"

// $XDG_DATA_HOME, else ~/.local/share; empty when neither can be had.
CString UserDataFolder();

CString DesktopEntryText(LPCTSTR executablePath, LPCTSTR title, LPCTSTR extension);
CString MimePackageText(LPCTSTR description, LPCTSTR extension);

// Writes what is missing or different under dataFolder; TRUE when a file was written. A folder that
// cannot be written is passed over: the program works without the desktop knowing its files.
BOOL RegisterDatabaseFileType(LPCTSTR dataFolder, LPCTSTR executablePath, LPCTSTR title, LPCTSTR description,
                              LPCTSTR extension);
