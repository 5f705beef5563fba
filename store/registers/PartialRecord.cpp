#include "store/registers/PartialRecord.h"

#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/schema/FieldType.h"
#include "store/schema/RecordSchema.h"

CPartialRecord::CPartialRecord(CRegister& reg, const CIdArray& fieldIds)
    : m_cursor(reg, fieldIds), m_fields(fieldIds), m_pRecord(reg.CreateRecordObject())
{
}

CPartialRecord::~CPartialRecord() = default;

BOOL CPartialRecord::MoveTo(int r)
{
    m_bOnRecord = m_cursor.MoveTo(r);
    if (m_bOnRecord) CopyFields(m_cursor, m_fields, *m_pRecord);
    return m_bOnRecord;
}

void CPartialRecord::CopyFields(const CRecordCursor& cursor, const CIdArray& fieldIds, CRecord& record)
{
    record.m_nRecordNumber = cursor.GetRecordNumber();
    const CRecordSchema& schema = *record.m_pSchema;
    for (INT_PTR i = 0; i < fieldIds.GetSize(); ++i) {
        const int fieldId = int(fieldIds[i]);
        CFieldType* slot = record.GetTypedFieldValue(fieldId, CFieldType::kCurrentValues);
        if (!slot) continue;
        if (const CFieldType* value = cursor.GetValue(fieldId)) {
            slot->Assign(*value);
        } else {
            const std::unique_ptr<CFieldType> empty(schema.CreateFieldItem(fieldId));
            slot->Assign(*empty);
        }
    }
}
