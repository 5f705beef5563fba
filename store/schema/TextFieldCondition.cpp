#include "store/schema/TextField.h"

#include "persist/FileFormatException.h"
#include "platform/base/Archive.h"
#include "resources/resource.h"
#include "store/schema/FieldTexts.h"

#include <memory>

IMPLEMENT_DYNCREATE(CTextFieldCondition, CFieldCondition)

namespace {
constexpr BYTE kTextConditionTag = 0x89;
// Version 0 stored no ignore-case bit: those conditions always ignored case.
constexpr BYTE kTextConditionVersion = 1;

// The search item's options for a match on the left and on the right: the key is a prefix, compared
// from the end for a right match.
constexpr DWORD kLeftKeyOptions = COMPARE_PREFIXB;
constexpr DWORD kRightKeyOptions = COMPARE_PREFIXB | COMPARE_FROMEND;

std::unique_ptr<CTextFieldType> MakeTextValue(int fieldId, const CString& text)
{
    auto value = std::make_unique<CTextFieldType>();
    value->m_nFieldId = fieldId;
    value->SetTextOrEmpty(text);
    return value;
}
} // namespace

CConfigObject* CTextFieldCondition::Clone() const
{
    auto* copy = new CTextFieldCondition;
    *copy = *this;
    return copy;
}

BOOL CTextFieldCondition::IsEqual(const CConfigObject* other) const
{
    const auto* condition = DynamicDowncast<CTextFieldCondition>(other);
    return condition && condition->m_nFieldId == m_nFieldId && condition->m_nMode == m_nMode &&
           condition->m_nOptions == m_nOptions && condition->m_strPattern == m_strPattern;
}

void CTextFieldCondition::InitFromValue(const CFieldType& value)
{
    const auto& text = static_cast<const CTextFieldType&>(value);
    if (text.m_bEmpty) {
        m_nMode = kNoValue;
        return;
    }
    m_nMode = kSpecific;
    m_nOptions = kTextMatchExact | kTextMatchIgnoreCase;
    m_strPattern = text.m_strText;
}

BOOL CTextFieldCondition::GetIndexRange(CFieldItem*& item, CFieldType*& low, CFieldType*& high) const
{
    if (m_nMode != kSpecific || (m_nOptions & kTextMatchIgnoreCase) == 0) return FALSE;
    DWORD keyOptions;
    switch (m_nOptions & kTextMatchKindMask) {
    case kTextMatchExact:
        keyOptions = 0;
        break;
    case kTextMatchLeft:
        keyOptions = kLeftKeyOptions;
        break;
    case kTextMatchRight:
        keyOptions = kRightKeyOptions;
        break;
    default:
        return FALSE;
    }
    std::unique_ptr<CTextFieldType> lowKey = MakeTextValue(m_nFieldId, m_strPattern);
    std::unique_ptr<CFieldType> highKey(static_cast<CFieldType*>(lowKey->Clone()));
    auto* ascending = new CTextFieldItem;
    ascending->m_nFieldId = m_nFieldId;
    ascending->m_nOptions = keyOptions;
    item = ascending;
    low = lowKey.release();
    high = highKey.release();
    return TRUE;
}

void CTextFieldCondition::Describe(CString& text, const CRecordSchema& schema) const
{
    static constexpr FieldText kKindTexts[] = {FieldText::ExactMatch, FieldText::LeftMatch,
                                               FieldText::RightMatch, FieldText::MatchAnywhere};
    GetModeText(text);
    if (!text.IsEmpty() || m_nMode != kSpecific) return;
    text = "'" + m_strPattern + "', " + GetFieldText(kKindTexts[m_nOptions & kTextMatchKindMask]);
    if (m_nOptions & kTextMatchIgnoreCase) text += ", " + GetFieldText(FieldText::IgnoreCase);
}

void CTextFieldCondition::Serialize(CArchive& ar)
{
    CFieldCondition::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kTextConditionTag << kTextConditionVersion << DWORD(m_nOptions) << m_strPattern;
        return;
    }
    BYTE tag, version;
    DWORD options;
    ar >> tag;
    if (tag != kTextConditionTag) ThrowFileFormatError(IDS_FILE_TEXT_FIELD_MATCH_DATA_EXPECTED, 1);
    ar >> version;
    if (version > kTextConditionVersion)
        ThrowFileFormatError(IDS_FILE_UNSUPPORTED_TEXT_FIELD_MATCH_DATA_FORMAT, 2);
    ar >> options >> m_strPattern;
    m_nOptions = version == 0 ? options | kTextMatchIgnoreCase : options;
}
