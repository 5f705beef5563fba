#include "store/schema/TextField.h"

IMPLEMENT_DYNAMIC(CTextFieldType, CFieldType)

void CTextFieldType::SetText(const CString& text)
{
    m_strText = text;
    m_bEmpty = 0;
}

CConfigObject* CTextFieldType::Clone() const
{
    auto* copy = new CTextFieldType;
    copy->Assign(*this);
    return copy;
}

BOOL CTextFieldType::IsEqual(const CConfigObject* other) const
{
    const auto* typed = DynamicDowncast<CTextFieldType>(other);
    if (!typed) return FALSE;
    if (m_bEmpty || typed->m_bEmpty) return m_bEmpty && typed->m_bEmpty;
    return m_strText == typed->m_strText;
}

void CTextFieldType::Assign(const CFieldType& other)
{
    if (&other == this) return;
    const auto& typed = static_cast<const CTextFieldType&>(other);
    m_nFieldId = typed.m_nFieldId;
    m_bEmpty = typed.m_bEmpty;
    m_strText = typed.m_strText;
}

void CTextFieldType::GetCanonicalText(CString& text) const
{
    text = m_strText;
}
