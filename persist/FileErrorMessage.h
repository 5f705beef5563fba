#pragma once
// The one wording of file errors for the whole program: which operation failed on which file of
// which type, finished as a sentence ("Failed to open text file /a.txt for read access. ").

#include "platform/base/String.h"
#include "platform/base/Types.h"

class CFileException;

// Kinds of file error.
enum
{
    FileErrorOpenRead = 1,
    FileErrorOpenWrite = 2,
    FileErrorCreate = 3,
    FileErrorClose = 4,
    FileErrorRead = 5,
    FileErrorWrite = 6,
    FileErrorSave = 7,
    FileErrorLoad = 8,
    FileErrorTooLarge = 9,
    FileErrorReadOnly = 10,
    FileErrorDelete = 11,
    FileErrorRename = 12,
    FileErrorFolderAccess = 13,
    FileErrorFolderCreate = 14,
    FileErrorFolderRead = 15,
    FileErrorFolderWrite = 16,
    FileErrorFolderDelete = 17,
    FileErrorGetTime = 18,
    FileErrorSetTime = 19,
    FileErrorAccess = 20,
    // A file no reading makes text of: UTF-8 and Windows-1252 would give it control characters, and
    // UTF-16 gives it no text either.
    FileErrorNotText = 21,
};

// The name may be null and the type 0 (no type); an unknown kind gives "Undefined error. ".
CString GetFileErrorMessage(int kind, LPCTSTR name, int type);

// Whether a file could not be opened to be saved over because of where its name leads: to a folder, a
// device or a pipe, or nowhere a file can be (a loop of links, a name too long, a file on the way that
// is no folder).
BOOL IsSaveOpenFaultOfName(const CFileException& error);
// A file that could not be opened to be saved over (FileErrorOpenWrite), and when the fault is where its
// name leads (IsSaveOpenFaultOfName), what opening it says of that.
CString GetSaveOpenErrorMessage(LPCTSTR name, int type, const CFileException& error);
