/*
 * Follows a link field of the current values to the record it points at and gives one of that
 * record's texts or its name. Both ways need linked-record access and a filled link, and answer
 * with empty text otherwise.
 */
#include "store/records/Record.h"

#include "store/schema/LinkedRecords.h"
#include "store/schema/ReferenceField.h"
#include "store/schema/TextField.h"

#include <memory>

CString CRecord::GetLinkedFieldText(int linkFieldId, int fieldId)
{
    CLinkedRecords* links = GetLinkedRecords();
    if (!links || IsFieldEmpty(linkFieldId, CFieldType::kCurrentValues)) return CString();
    const int r = GetFieldInt(linkFieldId, kNoLinkedRecord, CFieldType::kCurrentValues);
    const std::unique_ptr<CLinkedFieldValue> held =
        links->ReadLinkedValue(*m_pSchema, linkFieldId, r, fieldId, CFieldType::kCurrentValues);
    // A linked field that is not a text field reads as empty text too.
    const auto* text = held ? DynamicDowncast<CTextFieldType>(held->Get()) : nullptr;
    return text && !text->m_bEmpty ? text->m_strText : CString();
}

CString CRecord::GetLinkedRecordName(int linkFieldId)
{
    CLinkedRecords* links = GetLinkedRecords();
    if (!links || IsFieldEmpty(linkFieldId, CFieldType::kCurrentValues)) return CString();
    const int r = GetFieldInt(linkFieldId, kNoLinkedRecord, CFieldType::kCurrentValues);
    return links->GetLinkedRecordName(*m_pSchema, linkFieldId, r);
}
