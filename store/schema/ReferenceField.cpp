#include "store/schema/ReferenceField.h"

IMPLEMENT_DYNAMIC(CReferenceFieldType, CFieldType)

void CReferenceFieldType::SetRecordNumber(int record)
{
    m_bEmpty = record < 0 || record >= kNoLinkedRecord;
    m_nRecord = m_bEmpty ? kNoLinkedRecord : record;
}

CConfigObject* CReferenceFieldType::Clone() const
{
    auto* copy = new CReferenceFieldType;
    copy->Assign(*this);
    return copy;
}

BOOL CReferenceFieldType::IsEqual(const CConfigObject* other) const
{
    const auto* typed = DynamicDowncast<CReferenceFieldType>(other);
    if (!typed) return FALSE;
    if (m_bEmpty || typed->m_bEmpty) return m_bEmpty && typed->m_bEmpty;
    return m_nRecord == typed->m_nRecord;
}

void CReferenceFieldType::Assign(const CFieldType& other)
{
    if (&other == this) return;
    const auto& typed = static_cast<const CReferenceFieldType&>(other);
    m_nFieldId = typed.m_nFieldId;
    m_bEmpty = typed.m_bEmpty;
    m_nRecord = typed.m_nRecord;
}
