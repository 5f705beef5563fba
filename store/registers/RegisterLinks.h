#pragma once
// CRegisterLinks: what the link family reads of linked records, answered from the registers of one
// open database. The database installs one for its register table (SetLinkedRecords) while it is open.

#include "store/schema/LinkedRecords.h"

class CRegister;
class CRegisterTable;

class CRegisterLinks : public CLinkedRecords
{
public:
    explicit CRegisterLinks(const CRegisterTable& table) : m_table(table) {}

    const CRecordSchema* GetLinkedSchema(const CRecordSchema& schema, int linkFieldId) override;
    // The value is held through the register's field reference: a loaded record stays pinned, a stored
    // one is decoded into a value of its own, and a number without a record reads as no value.
    std::unique_ptr<CLinkedFieldValue> ReadLinkedValue(const CRecordSchema& schema, int linkFieldId, int r,
                                                       int fieldId, int valueSet) override;
    CString GetLinkedRecordName(const CRecordSchema& schema, int linkFieldId, int r) override;
    // The register a link field of `schema` points to; null when it is no link or the type is missing.
    CRegister* GetLinkedRegister(const CRecordSchema& schema, int linkFieldId) override;

private:
    const CRegisterTable& m_table;
};
