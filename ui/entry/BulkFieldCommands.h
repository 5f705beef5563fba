#pragma once
// Find + Replace, Change Case and Transfer Field over records of the index's type: the command's dialog,
// then the change of the chosen records (store/indexes/BulkFieldChange.h). Nothing happens when the
// dialog is cancelled.

class CRecordIndex;
class CWnd;

// Find + Replace acts on the records of `nScopeKind` (a CRecordIterator kind), which its dialog does
// not offer to change; the register keeps the request as the next run's start.
void FindReplaceRecords(CWnd* pParent, CRecordIndex& index, int nRecord, int nScopeKind);
// The register remembers the field and case chosen while the database is open.
void ChangeCaseRecords(CWnd* pParent, CRecordIndex& index, int nRecord, int nScopeKind);
void TransferFieldRecords(CWnd* pParent, CRecordIndex& index, int nRecord, int nScopeKind);
