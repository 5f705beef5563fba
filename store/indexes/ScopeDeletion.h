#pragma once
// Deleting the records of a scope the user chose: one record goes the way of the single delete with
// its link questions; several are asked about once and deleted with their links emptied or cascaded.

#include <functional>
#include <vector>

class CRecordIterator;
class CRegister;

// 1 when a record was deleted, 0 when there was none or the user declined.
int DeleteRecordsInScope(CRegister& reg, CRecordIterator& scope);
// Deletes the records of the list that still exist, their links emptied or cascaded, with the
// register's indexes upkept in one pass for all of them; `progress`, when given, hears the count
// after each deletion. The number deleted.
int RemoveRecords(CRegister& reg, const std::vector<int>& numbers, const std::function<void(int)>& progress);
