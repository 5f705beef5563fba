#pragma once
// Tidying of the paths every file name passes through before use: folders from the settings or
// typed by the user, the program folder, database and backup names, temporary files, pictures.
//
// Paths are POSIX paths held as Windows-1252 texts; they become UTF-8 only at the file system.
// A stored path written on another system may use backslashes: they are read as slashes. A drive
// letter ("C:") has no meaning here: it stays as written, and a path that has one is never taken as
// relative, so that it is not quietly moved under another folder.

#include "platform/base/String.h"

// Backslashes become slashes, white space is trimmed at both ends, and one trailing slash is
// removed unless the path is the root "/" itself. A null path gives the empty text.
CString NormalisePath(LPCTSTR path);

// TRUE unless the path is empty (or tidies to nothing), begins with a slash or backslash, or has a
// drive letter (":" as its second character).
BOOL IsRelativePath(LPCTSTR path);

// Both parts tidied, with one slash between them unless the folder is empty or already ends in one
// (the root does). An empty name gives the folder followed by a slash.
CString JoinPath(LPCTSTR folder, LPCTSTR name);

// A relative name joined to the installation folder (the term "InstDir"); any other name unchanged.
CString InstallFolderPath(LPCTSTR name);
