/*
 * Shared base behaviour for field values, sort items, conditions and replacements. Sort items and
 * conditions save themselves as a tag byte, a version byte, a 16-bit field id and one byte of
 * state, and loading checks them in that order. Sorting goes through precomputed keys and
 * CompareKeys, while editors and dialogs come from GetFieldDialogs, whose null result yields a
 * null pointer or FALSE.
 */
#include "store/schema/FieldType.h"

#include "persist/FileFormatException.h"
#include "persist/ObjectOwnerArray.h"
#include "platform/base/Archive.h"
#include "resources/resource.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/FieldEditors.h"
#include "store/schema/FieldTexts.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CFieldType, CConfigObject)
IMPLEMENT_DYNAMIC(CFieldItem, CConfigObject)
IMPLEMENT_DYNAMIC(CFieldCondition, CConfigObject)
IMPLEMENT_DYNAMIC(CFieldReplace, CConfigObject)

namespace {
constexpr BYTE kFieldItemTag = 0x83;
constexpr BYTE kFieldItemVersion = 0;
constexpr BYTE kFieldConditionTag = 0x88;
// Version 0 stored only whether the condition wanted no value; version 1 stores the mode.
constexpr BYTE kFieldConditionVersion = 1;
// Sub-code of the condition's error for a field id outside the field table.
constexpr int kBadFieldIdSubCode = 3;
} // namespace

void CFieldType::GetFieldIds(CIdArray& ids) const
{
    ids.RemoveAll();
    ids.Add(DWORD(m_nFieldId));
}

// Default for families without text parsing: returns 0 and leaves values untouched.
int CFieldType::ParseText(const CRecordSchema& schema, LPCTSTR text, LPCTSTR format,
                          CObjectOwnerArray& values) const
{
    return 0;
}

// On input, position is the index to start from, with null or a negative value meaning 0; on
// output it is the match's index, or -1. To find the next duplicate, add one first: after a hit at
// 2, pass 3, or the same item is returned again.
CFieldType* FindItemByFieldId(const CObjectOwnerArray& values, int fieldId, int* position)
{
    for (INT_PTR i = position && *position > 0 ? *position : 0; i < values.GetSize(); ++i) {
        auto* value = static_cast<CFieldType*>(values.GetAt(i));
        if (value && value->m_nFieldId == fieldId) {
            if (position) *position = int(i);
            return value;
        }
    }
    if (position) *position = -1;
    return nullptr;
}

CFieldItemDlg* CFieldType::CreateFormatDialog(CWnd* parent, const CRecordSchema& schema) const
{
    CFieldDialogs* dialogs = GetFieldDialogs();
    return dialogs ? dialogs->CreateFormatDialog(*this, schema, parent) : nullptr;
}

void CFieldItem::GetSortOrderName(CString& text) const
{
    text = GetFieldText(m_bAscending ? FieldText::Ascending : FieldText::Descending);
}

BOOL CFieldItem::EditOrder(const CRecordSchema& schema, CWnd* parent)
{
    CFieldDialogs* dialogs = GetFieldDialogs();
    return dialogs ? dialogs->EditOrder(*this, schema, parent) : FALSE;
}

void CFieldItem::SortPositions(const CSortKeyBuffer& keys, int* positions, size_t count) const
{
    // Equal keys fall back to the position itself, which makes the result repeatable although
    // std::sort is not stable: positions 2, 0, 1 with equal keys become 0, 1, 2.
    std::sort(positions, positions + count, [&](int a, int b) {
        const int order = CompareKeys(keys, a, b);
        return order != 0 ? order < 0 : a < b;
    });
}

void CFieldItem::FreeKeys(CSortKeyBuffer*& keys)
{
    delete keys;
    keys = nullptr;
}

void CFieldItem::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kFieldItemTag << kFieldItemVersion << WORD(m_nFieldId) << BYTE(m_bAscending);
        return;
    }
    // A failed read resets the item to field 0, ascending, then rethrows, so no earlier setting
    // survives in it.
    try {
        BYTE tag, version, ascending;
        WORD fieldId;
        ar >> tag;
        if (tag != kFieldItemTag) ThrowFileFormatError(IDS_FILE_FIELD_COMPARE_DATA_EXPECTED, 1);
        ar >> version;
        if (version != kFieldItemVersion)
            ThrowFileFormatError(IDS_FILE_UNSUPPORTED_FIELD_COMPARE_DATA_FORMAT, 2);
        ar >> fieldId >> ascending;
        m_nFieldId = fieldId;
        m_bAscending = ascending;
    } catch (...) {
        m_nFieldId = 0;
        m_bAscending = 1;
        throw;
    }
}

void CFieldCondition::GetDependentFields(CIdArray& ids) const
{
    // Appends without clearing, unlike CFieldType::GetFieldIds, so ids from several conditions can
    // gather in one array.
    ids.Add(DWORD(m_nFieldId));
}

void CFieldCondition::GetModeText(CString& text) const
{
    if (m_nMode == kNoValue)
        text = GetFieldText(FieldText::NoValue);
    else if (m_nMode == kAnyValue)
        text = GetFieldText(FieldText::AnyValue);
    else
        text.Empty();
}

CFieldMatchEditor* CFieldCondition::CreateMatchEditor(const CRecordSchema& schema) const
{
    CFieldDialogs* dialogs = GetFieldDialogs();
    return dialogs ? dialogs->CreateMatchEditor(*this, schema) : nullptr;
}

CFieldReplaceEditor* CFieldReplace::CreateReplaceEditor(const CRecordSchema& schema, int fieldId) const
{
    CFieldDialogs* dialogs = GetFieldDialogs();
    // A negative index means the field is not in the required list, so its value may be left
    // unset.
    const BOOL mayBeNotSet = schema.m_requiredFields.IndexOf(fieldId) < 0;
    return dialogs ? dialogs->CreateReplaceEditor(*this, schema, mayBeNotSet) : nullptr;
}

// makeEmpty is three-way: 1 marks the value empty, 0 marks it filled, anything else keeps the
// flag. The result is TRUE if the flag flipped or the payload changed; 1 on an already empty value
// returns just payloadChanged.
BOOL CFieldType::SettleEmptyAfterReplace(int makeEmpty, BOOL payloadChanged)
{
    if (makeEmpty == 1 && !m_bEmpty) {
        m_bEmpty = 1;
        return TRUE;
    }
    if (makeEmpty == 0 && m_bEmpty) {
        m_bEmpty = 0;
        return TRUE;
    }
    return payloadChanged;
}

void CFieldCondition::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kFieldConditionTag << kFieldConditionVersion << WORD(m_nFieldId) << BYTE(m_nMode);
        return;
    }
    // Reading into locals keeps the members unchanged if a check or read throws.
    BYTE tag, version, mode;
    WORD fieldId;
    ar >> tag;
    if (tag != kFieldConditionTag) ThrowFileFormatError(IDS_FILE_FIELD_MATCH_DATA_EXPECTED, 1);
    ar >> version;
    if (version > kFieldConditionVersion)
        ThrowFileFormatError(IDS_FILE_UNSUPPORTED_FIELD_MATCH_DATA_FORMAT, 2);
    ar >> fieldId;
    if (fieldId > CIdArray::kMaxFieldId)
        ThrowFileFormatError(IDS_FILE_FIELD_MATCH_DATA_EXPECTED, kBadFieldIdSubCode);
    ar >> mode;
    m_nFieldId = fieldId;
    // In version 0 a byte of 1 loads as kNoValue; in version 1 the byte is the mode itself, and
    // one above kNoValue falls back to kSpecific instead of failing.
    if (version == 0)
        m_nMode = mode != 0 ? kNoValue : kSpecific;
    else
        m_nMode = mode <= kNoValue ? int(mode) : int(kSpecific);
}
