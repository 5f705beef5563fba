#include "store/schema/TimeField.h"

IMPLEMENT_DYNAMIC(CTimeFieldType, CFieldType)

namespace {
constexpr int kMinutesPerDay = 1440;
} // namespace

void CTimeFieldType::SetMinutes(int minutes)
{
    m_bEmpty = minutes < 0 || minutes >= kMinutesPerDay;
    m_nMinutes = m_bEmpty ? NO_TIME : minutes;
}

CConfigObject* CTimeFieldType::Clone() const
{
    auto* copy = new CTimeFieldType;
    copy->Assign(*this);
    return copy;
}

BOOL CTimeFieldType::IsEqual(const CConfigObject* other) const
{
    const auto* typed = DynamicDowncast<CTimeFieldType>(other);
    if (!typed) return FALSE;
    if (m_bEmpty || typed->m_bEmpty) return m_bEmpty && typed->m_bEmpty;
    return m_nMinutes == typed->m_nMinutes;
}

void CTimeFieldType::Assign(const CFieldType& other)
{
    if (&other == this) return;
    const auto& typed = static_cast<const CTimeFieldType&>(other);
    m_nFieldId = typed.m_nFieldId;
    m_bEmpty = typed.m_bEmpty;
    m_nMinutes = typed.m_nMinutes;
}

void CTimeFieldType::GetCanonicalText(CString& text) const
{
    text = FormatTime(m_nMinutes, TRUE);
}
