#pragma once
// Opening a document or a web address in the program the user's desktop associates with it, and
// telling the user why that failed.
//
// Only documents and addresses are opened, never programs: a file or a stored address may come
// from a record field or an imported file, and opening it must not start anything. So an address
// must be http, https or mailto, and a file must be an existing plain file without execute
// permission whose extension is not that of a program or a script. Everything goes through the
// desktop's own open call (CUiServices::OpenWithDesktop), never through a command line.

#include "platform/base/String.h"
#include "platform/base/Types.h"

// TRUE for an http, https or mailto address.
BOOL IsOpenableAddress(LPCTSTR text);
// TRUE for an existing plain file that is no program (see above).
BOOL IsOpenableDocument(LPCTSTR path);

// Shows "Cannot access file <file>.", a blank line and the reason for the failure code (the
// numbering of the open results: 2 file not found, 5 access denied, 31 no associated program ...).
void ReportShellExecuteError(int code, LPCTSTR file);
// Opens a document; FALSE, after telling the user why, when it does not exist, is no document or
// cannot be opened.
BOOL OpenDocument(LPCTSTR file);
// Opens a document or an address (http, https, mailto); FALSE after ReportShellExecuteError.
BOOL ShellOpenFile(LPCTSTR file);
