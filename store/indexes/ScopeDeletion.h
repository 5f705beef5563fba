#pragma once
// Deleting the records of a scope the user chose: one record goes the way of the single delete with
// its link questions; several are asked about once and deleted with their links emptied or cascaded.

class CRecordIterator;
class CRegister;

// 1 when a record was deleted, 0 when there was none or the user declined.
int DeleteRecordsInScope(CRegister& reg, CRecordIterator& scope);
