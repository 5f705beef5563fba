#include "store/registers/IndexConditionList.h"

#include "persist/FileFormatException.h"
#include "platform/base/Archive.h"
#include "resources/resource.h"

namespace {

enum EIndexConditionErrorSite
{
    kIndexConditionsTagWrong = 1,
    kIndexConditionsFormatUnknown = 2,
};

} // namespace

void CIndexConditionList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kTag << kFormat;
        m_conditions.Serialize(ar);
        ar << DWORD(m_bMatchAny & 0xFF ? 1 : 0);
        return;
    }
    WORD tag, format;
    ar >> tag;
    if (tag != kTag) ThrowFileFormatError(IDS_FILE_ENTRY_MATCH_DATA_EXPECTED, kIndexConditionsTagWrong);
    ar >> format;
    if (format != kFormat)
        ThrowFileFormatError(IDS_FILE_UNSUPPORTED_ENTRY_MATCH_DATA_FORMAT, kIndexConditionsFormatUnknown);
    m_conditions.Serialize(ar);
    DWORD matchAny;
    ar >> matchAny;
    m_bMatchAny = BOOL(matchAny);
}

void CIndexConditionList::Assign(const CIndexConditionList& other)
{
    if (&other == this) return;
    m_conditions.CloneFrom(other.m_conditions);
    m_bMatchAny = other.m_bMatchAny;
}

BOOL CIndexConditionList::IsEqual(const CIndexConditionList& other) const
{
    return !m_bMatchAny == !other.m_bMatchAny && m_conditions.Compare(other.m_conditions);
}
