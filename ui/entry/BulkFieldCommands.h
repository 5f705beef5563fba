#pragma once
// Find + Replace, Change Case and Transfer Field over records of the index's type: the command's dialog,
// then the change of the chosen records (store/indexes/BulkFieldChange.h). Nothing happens when the
// dialog is cancelled.

class CRecordIndex;
class CWnd;

// Each dialog proposes the records of `nScopeKind` (a CRecordIterator kind) and lets the user choose
// others. Find + Replace starts from the register's last request and keeps the new one.
void FindReplaceRecords(CWnd* pParent, CRecordIndex& index, int nRecord, int nScopeKind);
// The register remembers the field and case chosen while the database is open.
void ChangeCaseRecords(CWnd* pParent, CRecordIndex& index, int nRecord, int nScopeKind);
void TransferFieldRecords(CWnd* pParent, CRecordIndex& index, int nRecord, int nScopeKind);
