#pragma once
// A list of record objects in an item vector: the records being edited and the work lists of record
// hooks. Items are pointer-wide; the list lives in memory only and is never stored.

#include "store/records/RecordStream.h"

class CRecord;

class CRecordObjectStream : public CRecordStream2
{
public:
    CRecordObjectStream();
    CRecordObjectStream(const CRecordObjectStream&) = delete;
    CRecordObjectStream& operator=(const CRecordObjectStream&) = delete;

    CRecord* GetAt(UINT i) const;
    void SetAt(UINT i, CRecord* record);
    // Appends the record; the list does not own it until DeleteRecords.
    void Add(CRecord* record);
    // Deletes every record held (empty places are passed over), then empties the list.
    void DeleteRecords();
    // Takes the first record with that record number out of the list and hands it back; null when no
    // record has it.
    CRecord* RemoveRecord(int recordNumber);
};
