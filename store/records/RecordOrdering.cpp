// How a record orders against another under sort items and whether it meets selection conditions: the
// decisions every index and search makes for each record it places or tests.

#include "store/records/Record.h"

#include "store/schema/ConditionList.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/SortItemList.h"

int CRecord::CompareBySortItems(const CRecord& other, const CSortItemList& items, int valueSet) const
{
    return CompareBySortItems(*this, other, *m_pSchema, items, valueSet);
}

// The sort items are tried in order and the first one that tells the two sources apart decides. A
// result of 0 means that they tie on every item.
int CRecord::CompareBySortItems(const CFieldValueSource& mine, const CFieldValueSource& theirs,
                                const CRecordSchema& schema, const CSortItemList& items, int valueSet)
{
    for (INT_PTR i = 0; i < items.GetSize(); ++i) {
        const CFieldItem* item = items.GetItem(i);
        if (!item) continue;
        const CFieldType* mineValue = mine.PeekFieldValue(item->m_nFieldId, valueSet);
        const CFieldType* theirValue = theirs.PeekFieldValue(item->m_nFieldId, valueSet);
        // A missing value and one that orders as empty count as the same thing.
        const BOOL mineEmpty = !mineValue || mineValue->OrdersAsEmpty();
        const BOOL theirsEmpty = !theirValue || theirValue->OrdersAsEmpty();
        int result;
        // Empty goes after filled: if only mine is empty the result is 1, if only theirs is, -1.
        // Two empty values tie and leave the decision to the next item. Compare is not called
        // here, so nothing in the sort item can turn this order round.
        if (mineEmpty || theirsEmpty)
            result = mineEmpty == theirsEmpty ? 0 : (mineEmpty ? 1 : -1);
        else
            result = mineValue->Compare(*theirValue, schema, *item, valueSet);
        if (result != 0) return result;
    }
    return 0;
}

BOOL CRecord::MatchesConditions(const CFieldConditionList& conditions, BOOL matchAny, int valueSet) const
{
    return MatchesConditions(*this, *m_pSchema, conditions, matchAny, valueSet);
}

BOOL CRecord::MatchesConditions(const CFieldValueSource& source, const CRecordSchema& schema,
                                const CFieldConditionList& conditions, BOOL matchAny, int valueSet)
{
    // An empty any-list selects every record, an empty all-list none.
    if (conditions.GetSize() == 0) return matchAny;
    for (INT_PTR i = 0; i < conditions.GetSize(); ++i) {
        const CFieldCondition* condition = conditions.GetCondition(i);
        if (!condition) continue;
        const CFieldType* value = source.PeekFieldValue(condition->m_nFieldId, valueSet);
        // With no value object there is nothing to run Matches on; such a field meets the kNoValue
        // condition and fails the others.
        const BOOL met = value ? value->Matches(schema, *condition, valueSet)
                               : condition->m_nMode == CFieldCondition::kNoValue;
        if (matchAny && met) return TRUE;
        if (!matchAny && !met) return FALSE;
    }
    // No condition settled the matter earlier: an any-list found none that was met, an all-list
    // none that failed.
    return !matchAny;
}
