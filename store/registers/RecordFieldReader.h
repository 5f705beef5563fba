#pragma once
// CRecordFieldReader: the field values of one record of a register as its record object answers them,
// without unpacking a record that is not loaded. Each field asked for is decoded on its own from the
// stored entry, by the decoder the record object unpacks with, and kept while the reader lives. A
// loaded record answers from its own values, which may be newer than its stored entry, and stays
// pinned while the reader holds it. Scans that test or order records by a few fields (finds, counts,
// an index's upkeep and idle check) read records through it: unpacking every record of a large
// register cost them most of their time.

#include "platform/base/Types.h"
#include "store/registers/RecordPtr.h"
#include "store/schema/FieldValueSource.h"

#include <memory>
#include <utility>
#include <vector>

class CRecord;
class CRegister;

class CRecordFieldReader : public CFieldValueSource
{
public:
    CRecordFieldReader(CRegister& reg, int r);
    ~CRecordFieldReader() override;
    CRecordFieldReader(const CRecordFieldReader&) = delete;
    CRecordFieldReader& operator=(const CRecordFieldReader&) = delete;

    // Whether the number has a record; without one every field reads as no value.
    BOOL HasRecord() const { return m_bHasRecord; }

    // Only the current values are read from the stored entry; the second value set (a transaction's
    // values from before a change) fetches the record object, and the pre-edit copies are a loaded
    // record's alone. A stored entry whose field cannot be decoded raises the file-format error, as
    // unpacking it would.
    CFieldType* GetTypedFieldValue(int fieldId, int valueSet) override;
    CFieldType* PeekFieldValue(int fieldId, int valueSet) const override;
    // Nothing is changed through a reader.
    CFieldType* GetFieldValueForEdit(int fieldId) override { return nullptr; }

private:
    // The record object the value set is read from; null while the stored entry answers.
    CRecord* RecordFor(int valueSet) const;
    CFieldType* Decode(int fieldId) const;

    CRegister& m_reg;
    int m_nRecord;
    BOOL m_bHasRecord = FALSE;
    mutable CRecordPtr m_loaded;
    mutable std::vector<std::pair<int, std::unique_ptr<CFieldType>>> m_decoded;
};
