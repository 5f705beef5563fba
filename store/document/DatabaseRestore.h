#pragma once
// Database > Restore and Database > Test Backup, over the backups that Backup wrote (BackupScan.h
// finds them).
//
// Restore brings back the lookup databases whose backups are present, each after its own question,
// then the database, into the restore-to folder, and opens it in place of the open database. A file
// that a restore replaces is first kept as its version 1, with the save road's version naming
// ("Herd.ca1"); the backup is copied into a new file beside it that takes its place only once whole,
// so a failed copy leaves the file as it was, and the kept version goes again.
//
// Test Backup reads every backup file through the reader that opens it (the lookup databases' own,
// the database document's in a secondary document thrown away afterwards); nothing on disk and
// nothing of the open database changes.

#include "platform/base/Types.h"

#include <functional>
#include <memory>

class CDatabaseDocument;
class CWnd;

// Makes the empty document Test Backup reads a database backup into: the program's own, with a
// register of every record type. Without one, a plain database document, which reads only a database
// without registers.
using BackupReaderMaker = std::function<std::unique_ptr<CDatabaseDocument>()>;
BackupReaderMaker SetBackupReaderMaker(BackupReaderMaker maker);

// TRUE when the database was restored and opened.
BOOL RestoreDatabase(CDatabaseDocument& document, CWnd* parent);
// TRUE when every backup file could be read.
BOOL TestBackup();
