/*
 * Answers questions about linked records by finding the register that a schema's link field points
 * to and reading the schema, value or record name there. Each query starts with GetLinkedRegister,
 * so a field that is no link ends as null or as an empty string.
 */
#include "store/registers/RegisterLinks.h"

#include "store/registers/FieldValueRef.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/schema/RecordSchema.h"

namespace {
// Owns the field reference behind the value, so the pointer from Get must not be used after this
// object is gone.
class CHeldLinkedValue : public CLinkedFieldValue
{
public:
    CHeldLinkedValue(CRegister& reg, int r, int fieldId, int valueSet) : m_ref(reg, r, fieldId, valueSet) {}
    CFieldType* Get() const override { return m_ref.Get(); }

private:
    CFieldValueRef m_ref;
};
} // namespace

CRegister* CRegisterLinks::GetLinkedRegister(const CRecordSchema& schema, int linkFieldId)
{
    if (schema.m_linkFields.IndexOf(linkFieldId) < 0) return nullptr;
    const int linkId = schema.m_linkIdByField[linkFieldId];
    // The id is used as an array index below, so a negative or too large one counts as no link.
    if (linkId < 0 || linkId >= CRecordSchema::kLinkIdCount) return nullptr;
    return m_table.GetAt(schema.m_targetByLinkId[linkId]);
}

const CRecordSchema* CRegisterLinks::GetLinkedSchema(const CRecordSchema& schema, int linkFieldId)
{
    CRegister* reg = GetLinkedRegister(schema, linkFieldId);
    return reg ? reg->GetSchema() : nullptr;
}

std::unique_ptr<CLinkedFieldValue> CRegisterLinks::ReadLinkedValue(const CRecordSchema& schema,
                                                                   int linkFieldId, int r, int fieldId,
                                                                   int valueSet)
{
    CRegister* reg = GetLinkedRegister(schema, linkFieldId);
    // A register without a schema cannot tell its fields, so it reads as no value too.
    if (!reg || !reg->GetSchema()) return nullptr;
    return std::make_unique<CHeldLinkedValue>(*reg, r, fieldId, valueSet);
}

CString CRegisterLinks::GetLinkedRecordName(const CRecordSchema& schema, int linkFieldId, int r)
{
    CRegister* reg = GetLinkedRegister(schema, linkFieldId);
    return reg && reg->HasRecord(r) ? reg->GetRecordName(r) : CString();
}
