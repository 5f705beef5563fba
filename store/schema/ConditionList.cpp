/*
 * Looks up conditions by field and stores or reads the whole list, writing the list's header here
 * and leaving each entry to SerializeConditionEntry.
 */
#include "store/schema/ConditionList.h"

#include "persist/FileFormatException.h"
#include "platform/base/Archive.h"
#include "resources/resource.h"
#include "store/schema/ConditionEntry.h"

namespace {
constexpr BYTE kConditionListTag = 0x8C;
constexpr BYTE kConditionListVersion = 0;
} // namespace

int CFieldConditionList::IndexOfField(int fieldId) const
{
    for (INT_PTR i = 0; i < GetSize(); ++i) {
        const CFieldCondition* condition = GetCondition(i);
        if (condition && condition->m_nFieldId == fieldId) return int(i);
    }
    return -1;
}

void CFieldConditionList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // An empty slot would be stored as a missing condition, which no list may hold when read.
        WORD count = 0;
        for (INT_PTR i = 0; i < GetSize(); ++i) {
            if (GetAt(i)) ++count;
        }
        // The count covers filled slots only, so it agrees with the entries that follow: slots A,
        // empty, B store count 2 and read back as positions 0 and 1.
        ar << kConditionListTag << kConditionListVersion << count;
        for (INT_PTR i = 0; i < GetSize(); ++i) {
            CFieldCondition* condition = GetCondition(i);
            if (condition) SerializeConditionEntry(ar, condition, false);
        }
        return;
    }
    DeleteAll();
    BYTE tag, version;
    WORD count;
    ar >> tag;
    if (tag != kConditionListTag) ThrowFileFormatError(IDS_FILE_FIELD_MATCH_DATA_ARRAY_EXPECTED, 1);
    ar >> version;
    if (version != kConditionListVersion)
        ThrowFileFormatError(IDS_FILE_UNSUPPORTED_FIELD_MATCH_DATA_ARRAY_FORMAT, 2);
    ar >> count;
    for (WORD i = 0; i < count; ++i) {
        CFieldCondition* condition = nullptr;
        // Code 0 is refused here, so a null never reaches Add. An entry that throws is not added
        // either, and the entries before it stay in the list.
        SerializeConditionEntry(ar, condition, false);
        Add(condition);
    }
}
