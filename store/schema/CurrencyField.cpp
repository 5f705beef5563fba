#include "store/schema/CurrencyField.h"

IMPLEMENT_DYNAMIC(CCurrencyFieldType, CFieldType)

void CCurrencyFieldType::SetPair(const CCurrencyAmount& amount)
{
    m_amount = amount;
    m_bEmpty = !amount.m_bHasValue;
}

CConfigObject* CCurrencyFieldType::Clone() const
{
    auto* copy = new CCurrencyFieldType;
    copy->Assign(*this);
    return copy;
}

BOOL CCurrencyFieldType::IsEqual(const CConfigObject* other) const
{
    const auto* typed = DynamicDowncast<CCurrencyFieldType>(other);
    if (!typed) return FALSE;
    if (m_bEmpty || typed->m_bEmpty) return m_bEmpty && typed->m_bEmpty;
    return m_amount.m_nValue == typed->m_amount.m_nValue;
}

void CCurrencyFieldType::Assign(const CFieldType& other)
{
    if (&other == this) return;
    const auto& typed = static_cast<const CCurrencyFieldType&>(other);
    m_nFieldId = typed.m_nFieldId;
    m_bEmpty = typed.m_bEmpty;
    m_amount = typed.m_amount;
}

void CCurrencyFieldType::GetCanonicalText(CString& text) const
{
    text = m_amount.Format("X.Y", "-X.Y", CCurrencySettings());
}
