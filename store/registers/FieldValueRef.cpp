#include "store/registers/FieldValueRef.h"

#include "persist/FileFormatException.h"
#include "resources/resource.h"
#include "store/records/Record.h"
#include "store/registers/BackReferences.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterErrors.h"
#include "persist/IdArray.h"
#include "store/schema/FieldType.h"
#include "store/schema/IntField.h"
#include "store/schema/RecordSchema.h"

CFieldValueRef::CFieldValueRef(CRegister& reg, int r, int fieldId, int valueSet)
{
    UnpackFieldValue(reg, r, fieldId, valueSet);
}

CFieldValueRef::~CFieldValueRef() = default;

BOOL CFieldValueRef::IsEmpty() const
{
    return !m_pValue || m_pValue->m_bEmpty;
}

void CFieldValueRef::UnpackFieldValue(CRegister& reg, int r, int fieldId, int valueSet)
{
    const CRecordSchema& schema = *reg.GetSchema();
    if (schema.m_linkCountFields.IndexOf(fieldId) >= 0) {
        CountLinks(reg, r, fieldId, valueSet);
    } else if (!reg.HasRecord(r)) {
        // A link read from a file may name a number without a record: it reads as empty.
        m_pOwned.reset(schema.CreateFieldItem(fieldId));
    } else if (valueSet == CFieldType::kCurrentValues && !reg.PeekRecord(r)) {
        m_pOwned.reset(reg.GetStoredFieldValue(r, fieldId));
        if (!m_pOwned) {
            if (schema.m_storedFields.IndexOf(fieldId) >= 0)
                ThrowFileFormatError(IDS_FILE_INVALID_CLUSTER, kFieldUndecodable);
            m_pOwned.reset(schema.CreateFieldItem(fieldId));
        }
    } else {
        m_pHolder = std::make_unique<CRecordPtr>(&reg, r);
        CRecord* pRecord = m_pHolder->Get();
        m_pValue = pRecord ? pRecord->PeekFieldValue(fieldId, valueSet) : nullptr;
        if (m_pValue) return;
        m_pHolder.reset();
        m_pOwned.reset(schema.CreateFieldItem(fieldId));
    }
    m_pValue = m_pOwned.get();
}

void CFieldValueRef::CountLinks(CRegister& reg, int r, int fieldId, int valueSet)
{
    CIdArray linkIds;
    reg.GetPrototype()->GetCountedLinks(fieldId, linkIds);
    int count = 0;
    if (valueSet == CFieldType::kCurrentValues && !reg.PeekRecord(r)) {
        count = reg.CountBackReferences(r, linkIds);
    } else if (const CRecord* pRecord = reg.GetRecord(r)) {
        count = CountBackReferencesIn(*pRecord, linkIds);
    }
    auto pCount = std::make_unique<CIntFieldType>();
    pCount->m_nFieldId = fieldId;
    pCount->SetNumber(count);
    m_pOwned = std::move(pCount);
}
