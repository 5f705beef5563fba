#pragma once
// CRecordCursor: chosen fields of many records of a register, read one record at a time. A record
// that is not in the cache is not unpacked: its stored entry is read once by a CPackedFieldReader,
// which decodes only the chosen fields into values the cursor keeps from record to record. A record in
// the cache answers from its own object, which may hold newer values than its stored entry, and stays
// pinned while the cursor is on it, so no trim takes the values away. The roads that read many records
// (exports, reports, walks over a pedigree, index rebuilds) read them through one cursor each.

#include "persist/IdArray.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"
#include "store/records/PackedFieldReader.h"
#include "store/registers/RecordPtr.h"
#include "store/schema/FieldValueSource.h"
#include "values/PartialDate.h"

#include <initializer_list>
#include <memory>
#include <vector>

class CFieldType;
class CRegister;

// As a field value source, so that code written for a record object reads a cursor alike, it answers
// the current values whatever value set is asked for and changes none; a chosen field a cached record
// holds no value of is answered, where a value is asked to be made, by an empty value of the cursor's.
class CRecordCursor : public CFieldValueSource
{
public:
    // The cursor reads the fields named, which should be fields the register's type stores; any other
    // reads as no value.
    CRecordCursor(CRegister& reg, const CIdArray& fieldIds);
    CRecordCursor(CRegister& reg, std::initializer_list<int> fieldIds);
    ~CRecordCursor() override;
    CRecordCursor(const CRecordCursor&) = delete;
    CRecordCursor& operator=(const CRecordCursor&) = delete;

    // Moves to record r; FALSE, every field reading as no value, when the number has no record. A
    // stored entry whose chosen fields do not decode raises the file-format error, as unpacking it would.
    BOOL MoveTo(int r);
    // The record the cursor is on; CRegister::kNoRecord for none.
    int GetRecordNumber() const { return m_nRecord; }
    CRegister& GetRegister() const { return m_reg; }

    // The current value of a chosen field as the record object holds it; null when it holds none.
    const CFieldType* GetValue(int fieldId) const;
    CFieldType* GetTypedFieldValue(int fieldId, int valueSet) override;
    CFieldType* PeekFieldValue(int fieldId, int valueSet) const override
    {
        return const_cast<CFieldType*>(GetValue(fieldId));
    }
    CFieldType* GetFieldValueForEdit(int fieldId) override { return nullptr; }
    BOOL IsEmpty(int fieldId) const;
    // As CRecord's typed reads of the current values: the default for an empty value or one of
    // another kind. GetInt reads a flag, time, whole number or link's record number.
    int GetInt(int fieldId, int defaultValue) const;
    // The empty text for an empty value.
    const CString& GetText(int fieldId) const;
    CPartialDate GetDate(int fieldId) const;

private:
    int IndexOf(int fieldId) const;

    CRegister& m_reg;
    CPackedFieldReader m_reader;
    // A chosen field's index in the reader by field id; -1 for a field not chosen.
    std::vector<int> m_indexOf;
    int m_nRecord;
    // By chosen field: the empty value GetTypedFieldValue answers with, made when first needed.
    std::vector<std::unique_ptr<CFieldType>> m_empty;
    // The cached record the cursor is on, pinned; empty while a stored entry answers.
    CRecordPtr m_loaded;
    const CRecord* m_pLoaded = nullptr;
};
