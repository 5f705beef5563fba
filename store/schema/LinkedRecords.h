#pragma once
// What the link family reads of the records that links point to. The families are given a record type's
// schema, not its register; the register layer installs the answer at start-up (and tests install their
// own), so that the schema need not include the registers.

#include "platform/base/String.h"

#include <memory>

class CFieldType;
class CRecordSchema;
class CRegister;

// One field of a linked record, kept in memory while this object lives (a cache trim cannot take it).
class CLinkedFieldValue
{
public:
    virtual ~CLinkedFieldValue() = default;
    // Null when the record has no such value.
    virtual CFieldType* Get() const = 0;
};

class CLinkedRecords
{
public:
    virtual ~CLinkedRecords() = default;
    // The schema of the record type that the link field `linkFieldId` of records of `schema` points to;
    // null when it is not known.
    virtual const CRecordSchema* GetLinkedSchema(const CRecordSchema& schema, int linkFieldId) = 0;
    // The value of `fieldId` in record `r` of that type. A number that names no allocated record gives a
    // holder of no value; a field that cannot be decoded raises the file-format error.
    virtual std::unique_ptr<CLinkedFieldValue> ReadLinkedValue(const CRecordSchema& schema, int linkFieldId,
                                                               int r, int fieldId, int valueSet) = 0;
    // The name of record `r` of that type; empty when there is none.
    virtual CString GetLinkedRecordName(const CRecordSchema& schema, int linkFieldId, int r) = 0;
    // The register of that type, for the dialogs that list its records to pick from; null when it is
    // not known. The families themselves never need it.
    virtual CRegister* GetLinkedRegister(const CRecordSchema& schema, int linkFieldId) { return nullptr; }
};

// Null removes them (tests); until installed, links read as pointing to records without values.
void SetLinkedRecords(CLinkedRecords* links);
CLinkedRecords* GetLinkedRecords();
