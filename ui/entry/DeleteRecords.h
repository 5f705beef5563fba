#pragma once
// Delete Records: the user chooses which records of the index's type go (the selected one, the tagged
// or all listed in the index, the tagged or all of the database) and they are deleted as one choice,
// with the questions of deleting one record or many.

class CRecordIndex;
class CWnd;

// Shows the choice with nScopeKind preselected (a CRecordIterator kind); 1 when a record was deleted,
// 0 when the user declined anywhere or nothing was chosen.
int DeleteRecords(CWnd* pParent, CRecordIndex& index, int nRecord, int nScopeKind);
