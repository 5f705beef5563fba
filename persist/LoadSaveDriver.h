#pragma once
// Loading or saving one object to one file through a progress archive: the file is opened, the
// object's Serialize (the whole file format; the driver adds nothing) runs under a progress window,
// everything is closed, and a failure is told to the user in one message.
//
// Saving is only ever pointed at a new temporary file, never at the live database: the document
// renames the temporary file into place only after a successful save. When the driver opens the
// file itself it creates it new, so a path where anything already is (a file, a link) is refused
// as a file that cannot be written and left as it is; a failed save removes the file it created,
// and nothing else.

#include "platform/base/Types.h"

class CArchive;
class CFile;
class CObject;

// Icon of the backup test's progress window ("Testing %s").
inline constexpr int kIconTesting = 1511;

// TRUE on success; FALSE after a failure, which has been reported (ReportLoadSaveError) under the
// display name. Without a file the driver opens `path` itself (for saving: a new file, which the
// caller must not have made; delete a stale temporary file first);
// without an archive it makes a progress archive with the message format (the path its argument)
// or "Saving %s" / "Loading %s", and the icon. A file or archive the caller gives stays the
// caller's: the driver closes a given file on success and aborts it on failure.
BOOL LoadSaveWithProgress(BOOL storing, LPCTSTR path, LPCTSTR displayName, CObject* object, CFile* file,
                          CArchive* archive, BOOL noProgress, LPCTSTR messageFormat, int iconId);
BOOL SaveWithProgress(LPCTSTR path, LPCTSTR displayName, CObject* object, CFile* file = nullptr,
                      CArchive* archive = nullptr, BOOL noProgress = FALSE);
BOOL LoadWithProgress(LPCTSTR path, LPCTSTR displayName, CObject* object, LPCTSTR messageFormat, int iconId);
