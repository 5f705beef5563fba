#include "store/schema/DateField.h"

IMPLEMENT_DYNAMIC(CDateFieldType, CFieldType)

void CDateFieldType::SetTriple(const CPartialDate& date)
{
    if (&date != &m_date) m_date = date;
    m_bEmpty = date.IsEmpty();
}

CConfigObject* CDateFieldType::Clone() const
{
    auto* copy = new CDateFieldType;
    copy->Assign(*this);
    return copy;
}

BOOL CDateFieldType::IsEqual(const CConfigObject* other) const
{
    const auto* typed = DynamicDowncast<CDateFieldType>(other);
    if (!typed) return FALSE;
    if (m_bEmpty || typed->m_bEmpty) return m_bEmpty && typed->m_bEmpty;
    return m_date.Compare(typed->m_date) == 0;
}

void CDateFieldType::Assign(const CFieldType& other)
{
    if (&other == this) return;
    const auto& typed = static_cast<const CDateFieldType&>(other);
    m_nFieldId = typed.m_nFieldId;
    m_bEmpty = typed.m_bEmpty;
    m_date = typed.m_date;
}

void CDateFieldType::GetCanonicalText(CString& text) const
{
    text = m_date.Format("yyyy/mm/dd");
}
