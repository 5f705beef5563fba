#pragma once
// CPartialRecord: one record object of a register's type holding chosen fields of the record moved to,
// read through a record cursor, and no other value. The record type's own methods that read only those
// fields (a titled name, a sex letter, a computed name) run on it as on the record itself, so that a
// scan over many records neither unpacks each of them nor makes and frees a record object for each:
// the object and its values are made once and reused. Whoever uses one names every field the methods
// it calls read; a field left out reads as empty.

#include "persist/IdArray.h"
#include "platform/base/Types.h"
#include "store/registers/RecordCursor.h"

#include <memory>
#include <vector>

class CFieldType;
class CRecord;
class CRegister;

class CPartialRecord
{
public:
    CPartialRecord(CRegister& reg, const CIdArray& fieldIds);
    ~CPartialRecord();
    CPartialRecord(const CPartialRecord&) = delete;
    CPartialRecord& operator=(const CPartialRecord&) = delete;

    // Moves to record r; FALSE, and no record, when the number has none. A stored entry whose fields do
    // not decode raises the file-format error.
    BOOL MoveTo(int r);
    // The object holding record r's chosen fields, numbered r; null when the cursor is on no record.
    CRecord* Get() const { return m_bOnRecord ? m_pRecord.get() : nullptr; }

    // The chosen fields of the record the cursor is on, copied into the record object: each value as
    // the cursor reads it, an empty one where the record holds none.
    static void CopyFields(const CRecordCursor& cursor, const CIdArray& fieldIds, CRecord& record);

private:
    CRecordCursor m_cursor;
    CIdArray m_fields;
    std::unique_ptr<CRecord> m_pRecord;
    BOOL m_bOnRecord = FALSE;
};
