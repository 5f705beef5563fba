// How a record orders against another under sort items and whether it meets selection conditions: the
// decisions every index and search makes for each record it places or tests.

#include "store/records/Record.h"

#include "store/schema/ConditionList.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/SortItemList.h"

namespace {

// The value of a field in a value set without creating one; null for a field the type does not store.
const CFieldType* PeekStoredValue(const CRecord& record, int fieldId, int valueSet)
{
    if (record.m_pSchema->m_storedFields.IndexOf(fieldId) < 0) return nullptr;
    return record.PeekFieldValue(fieldId, valueSet);
}

} // namespace

int CRecord::CompareBySortItems(const CRecord& other, const CSortItemList& items, int valueSet) const
{
    for (INT_PTR i = 0; i < items.GetSize(); ++i) {
        const CFieldItem* item = items.GetItem(i);
        if (!item) continue;
        const CFieldType* mine = PeekStoredValue(*this, item->m_nFieldId, valueSet);
        const CFieldType* theirs = PeekStoredValue(other, item->m_nFieldId, valueSet);
        const BOOL mineEmpty = !mine || mine->m_bEmpty;
        const BOOL theirsEmpty = !theirs || theirs->m_bEmpty;
        int result;
        if (mineEmpty || theirsEmpty)
            result = mineEmpty == theirsEmpty ? 0 : (mineEmpty ? 1 : -1);
        else
            result = mine->Compare(*theirs, *m_pSchema, *item, valueSet);
        if (result != 0) return result;
    }
    return 0;
}

BOOL CRecord::MatchesConditions(const CFieldConditionList& conditions, BOOL matchAny, int valueSet) const
{
    // An empty any-list selects every record, an empty all-list none.
    if (conditions.GetSize() == 0) return matchAny;
    for (INT_PTR i = 0; i < conditions.GetSize(); ++i) {
        const CFieldCondition* condition = conditions.GetCondition(i);
        if (!condition) continue;
        const CFieldType* value = PeekStoredValue(*this, condition->m_nFieldId, valueSet);
        const BOOL met = value ? value->Matches(*m_pSchema, *condition, valueSet)
                               : condition->m_nMode == CFieldCondition::kNoValue;
        if (matchAny && met) return TRUE;
        if (!matchAny && !met) return FALSE;
    }
    return !matchAny;
}
