#include "store/schema/TextField.h"

#include "persist/FileFormatException.h"
#include "platform/base/Archive.h"
#include "resources/resource.h"
#include "store/schema/FieldValueSource.h"
#include "store/schema/TextFieldKeyColumn.h"

IMPLEMENT_DYNCREATE(CTextFieldItem, CFieldItem)

namespace {
constexpr BYTE kTextItemTag = 0x84;
constexpr BYTE kTextItemVersion = 0;
// Keys compare as values do: case ignored, empty texts last.
constexpr int kTextKeyFlags = COMPARE_NOCASE | COMPARE_EMPTYLAST;
} // namespace

CConfigObject* CTextFieldItem::Clone() const
{
    auto* copy = new CTextFieldItem;
    copy->m_nFieldId = m_nFieldId;
    copy->m_bAscending = m_bAscending;
    copy->m_nOptions = m_nOptions;
    return copy;
}

BOOL CTextFieldItem::IsEqual(const CConfigObject* other) const
{
    const auto* item = DynamicDowncast<CTextFieldItem>(other);
    return item && IsSameFieldAndOrder(*item) && item->m_nOptions == m_nOptions;
}

BOOL CTextFieldItem::IsSameOrder(const CFieldItem& other) const
{
    const auto* item = DynamicDowncast<CTextFieldItem>(&other);
    const DWORD otherOptions = item ? item->m_nOptions : 0;
    return SameSortOrder(other) && ((m_nOptions ^ otherOptions) & COMPARE_FROMEND) == 0;
}

CSortKeyBuffer* CTextFieldItem::AllocKeys(int count) const
{
    return new CKeyColumn(count);
}

void CTextFieldItem::LoadKey(CSortKeyBuffer& keys, int position, CFieldValueSource& record,
                             int valueSet) const
{
    const auto* value = static_cast<const CTextFieldType*>(record.GetTypedFieldValue(m_nFieldId, valueSet));
    const CString empty;
    const CString& text = value->m_bEmpty ? empty : value->m_strText;
    static_cast<CKeyColumn&>(keys).StoreKey(position, text, DWORD(text.GetLength()));
}

int CTextFieldItem::CompareKeys(const CSortKeyBuffer& keys, int i, int j) const
{
    return static_cast<const CKeyColumn&>(keys).CompareKeys(i, j, kTextKeyFlags | int(m_nOptions),
                                                            m_bAscending);
}

void CTextFieldItem::SortPositions(const CSortKeyBuffer& keys, int* positions, size_t count) const
{
    static_cast<const CKeyColumn&>(keys).SortPositions(positions, count, kTextKeyFlags | int(m_nOptions),
                                                       m_bAscending);
}

void CTextFieldItem::Serialize(CArchive& ar)
{
    CFieldItem::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kTextItemTag << kTextItemVersion << DWORD(m_nOptions);
        return;
    }
    BYTE tag, version;
    DWORD options;
    ar >> tag;
    if (tag != kTextItemTag) ThrowFileFormatError(IDS_FILE_TEXT_FIELD_COMPARISON_DATA_EXPECTED, 1);
    ar >> version;
    if (version != kTextItemVersion)
        ThrowFileFormatError(IDS_FILE_UNSUPPORTED_TEXT_FIELD_COMPARISON_DATA_FORMAT, 2);
    ar >> options;
    m_nOptions = options;
}
