#pragma once
// Database > Restore and Database > Test Backup, over the backups that Backup wrote (BackupScan.h
// finds them).
//
// Restore brings back the lookup databases whose backups are present, each after its own question,
// then the database, into the restore-to folder (until the breeder chooses one, the open database's),
// and opens it in place of the open database. Every backup is read through first, as Test Backup
// reads it: one that does not read is refused before anything is saved, kept or replaced. The backup
// is copied into a new file beside the file it replaces; once whole, the file is kept as its version
// 1, with the save road's version naming ("Herd.ca1"), and the copy takes its place. A failed copy
// leaves the file and its versions as they were; a restored database that does not open goes again,
// the kept file back in its place and the database that was open opened again.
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
