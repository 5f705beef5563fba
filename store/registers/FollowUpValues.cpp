#include "store/registers/FollowUpValues.h"

#include "store/schema/DateField.h"
#include "store/schema/ReferenceField.h"
#include "store/schema/TextField.h"

CFollowUpValues::~CFollowUpValues()
{
    for (INT_PTR i = 0; i < m_presets.GetSize(); ++i)
        delete m_presets[i];
}

void CFollowUpValues::AddLink(int fieldId, int record)
{
    auto* value = new CReferenceFieldType;
    value->m_nFieldId = fieldId;
    value->m_nRecord = record;
    value->m_bEmpty = 0;
    m_presets.Add(value);
}

void CFollowUpValues::AddText(int fieldId, const CString& text)
{
    auto* value = new CTextFieldType;
    value->m_nFieldId = fieldId;
    value->m_strText = text;
    value->m_bEmpty = 0;
    m_presets.Add(value);
}

void CFollowUpValues::AddDate(int fieldId, const CPartialDate& date)
{
    auto* value = new CDateFieldType;
    value->m_nFieldId = fieldId;
    value->m_date = date;
    value->m_bEmpty = date.IsEmpty();
    m_presets.Add(value);
}
