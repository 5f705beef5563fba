#pragma once
// The roads by which the record selector and the link commands open a record's entry window: the record
// is opened for update (or created), held by number through the register's pinning holder while its
// type's window runs modally (CRecord::OpenEntryDialog), then committed or abandoned (kept or
// discarded).

#include "platform/base/String.h"
#include "platform/base/Types.h"

class CRecord;
class CRegister;
class CWnd;
// How a run of an entry window ended.
enum ERecordEntryOutcome
{
    // The record could not be opened for update (the user was told) or created.
    kEntryRefused,
    // The record type has no entry window (the user heard a beep).
    kEntryNoWindow,
    kEntryCancelled,
    // Ended with OK, without, respectively with, a change of the record.
    kEntryUnchanged,
    kEntryChanged,
};

// Runs the entry window the record's type gives (a beep and kEntryNoWindow when it has none) and deletes
// it; how the run ended.
int RunRecordEntryWindow(CRecord& record, BOOL bNew, int nEntryFlags, LPCTSTR lpszCaption, CWnd* pParent);

// The record type's singular name as messages and captions use it (the schema's, else the register's
// type name).
CString SelectorRecordTypeName(const CRegister& reg);

// Whether record r may be opened for update now: it exists and is not open for update already.
BOOL CanBeginRecordUpdate(CRegister& reg, int r);
// The information message that says why record r cannot be opened for update.
void ReportUpdateRefused(CRegister& reg, int r);

// Opens record r for update, runs its entry window and commits the change when the user made one,
// else abandons the update. A refused update is reported.
int EditRecordInEntryWindow(CRegister& reg, int r, int nEntryFlags, LPCTSTR lpszCaption, CWnd* pParent);
// Creates a record (of the register's new-record kind `nKind`), runs its entry window as for a new
// record and keeps it on OK, else discards it. The new record's number on OK, else kNoRecord; a refused
// creation is reported as "Unable to add new record: %s".
int AddRecordInEntryWindow(CRegister& reg, int nKind, int nEntryFlags, LPCTSTR lpszCaption, CWnd* pParent);
