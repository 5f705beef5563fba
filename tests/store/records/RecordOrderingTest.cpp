/*
 * Exercises ordering and selection of records on a two-field schema of a text and a number. Sort
 * items are compared in list order until one differs, and conditions are tested either all
 * together or one by one, as the flag passed to MatchesConditions says. Much of it concerns
 * missing values: a field never set, a field set and then cleared, and lists with nothing in them.
 */
#include "store/records/Record.h"

#include "store/schema/ConditionList.h"
#include "store/schema/IntField.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/SortItemList.h"
#include "store/schema/TextField.h"

#include <gtest/gtest.h>

namespace {

constexpr int kOrderName = 2;
constexpr int kOrderCount = 393;

// A record type of a text and a number, both sortable and selectable.
const CRecordSchema& OrderingSchema()
{
    // Built on the first call and never deleted, so the schema pointer each record keeps stays
    // valid until the program ends.
    static CRecordSchema* schema = [] {
        auto* made = new CRecordSchema;
        made->AddTextField(kOrderName, 0, "Name\nName\nName\nName\n20", "");
        made->AddCountField(kOrderCount, 0, "Count\nCount\nCount\nCnt\n4");
        made->Finish();
        return made;
    }();
    return *schema;
}

class COrderingRecord : public CRecord
{
public:
    COrderingRecord()
    {
        m_pSchema = &OrderingSchema();
        SizeValueArrays();
    }
    CRecord* Clone() const override { return nullptr; }
};

// Sort items on the name, then the count, in the directions given.
void AddItems(CSortItemList& items, BOOL nameAscending, BOOL countAscending)
{
    // The temporary field type only makes the item, which goes on being used after the temporary
    // is gone. The order of the Add calls is the sort priority: name before count.
    CFieldItem* name = CTextFieldType().CreateItem(kOrderName);
    name->SetAscending(nameAscending);
    items.Add(name);
    CFieldItem* count = CIntFieldType().CreateItem(kOrderCount);
    count->SetAscending(countAscending);
    items.Add(count);
}

TEST(RecordOrdering, AValueSortsBeforeNoValueInBothDirections)
{
    // Direction turns round the comparison of two values, but not that of a value with no value:
    // empty records come last either way.
    for (BOOL ascending : {TRUE, FALSE}) {
        CSortItemList items;
        AddItems(items, ascending, ascending);
        COrderingRecord set, absent, markedEmpty;
        set.SetFieldText(kOrderName, "Bramble");
        markedEmpty.SetFieldText(kOrderName, "Holly");
        // This record once held a name and the absent one never did, yet the two must compare as
        // equal.
        markedEmpty.ClearField(kOrderName);
        EXPECT_LT(set.CompareBySortItems(absent, items, 0), 0) << ascending;
        EXPECT_GT(absent.CompareBySortItems(set, items, 0), 0) << ascending;
        EXPECT_LT(set.CompareBySortItems(markedEmpty, items, 0), 0) << ascending;
        EXPECT_EQ(absent.CompareBySortItems(markedEmpty, items, 0), 0) << "every sort field empty";
    }
}

TEST(RecordOrdering, TheFirstItemThatDiffersDecidesInItsDirection)
{
    CSortItemList items;
    AddItems(items, TRUE, FALSE);
    COrderingRecord a, b;
    a.SetFieldText(kOrderName, "Bramble");
    b.SetFieldText(kOrderName, "Bramble");
    a.SetFieldNumber(kOrderCount, 1);
    b.SetFieldNumber(kOrderCount, 2);
    // The names tie, so the count decides: 1 against 2 is less, and descending turns that into a
    // positive result.
    EXPECT_GT(a.CompareBySortItems(b, items, 0), 0) << "the count decides, descending";
    b.SetFieldText(kOrderName, "Clover");
    EXPECT_LT(a.CompareBySortItems(b, items, 0), 0) << "the name decides first";
    EXPECT_EQ(a.CompareBySortItems(a, items, 0), 0);
}

TEST(RecordMatching, EmptyListsAnswerTheirMark)
{
    CFieldConditionList none;
    COrderingRecord record;
    EXPECT_FALSE(record.MatchesConditions(none, FALSE, 0)) << "an empty all-list selects nothing";
    EXPECT_TRUE(record.MatchesConditions(none, TRUE, 0)) << "an empty any-list selects everything";
}

TEST(RecordMatching, NoValueConditionMeetsARecordThatNeverHadTheField)
{
    CFieldConditionList conditions;
    CFieldCondition* noValue = CIntFieldType().CreateCondition(kOrderCount);
    // The mode is changed again below, after the condition has joined the list, and the next match
    // follows it, so the list works on this same object.
    noValue->m_nMode = CFieldCondition::kNoValue;
    conditions.Add(noValue);
    COrderingRecord record;
    // Peeking gives null for a field never set, so matching has to answer without a value object
    // to ask.
    ASSERT_EQ(record.PeekFieldValue(kOrderCount, 0), nullptr);
    EXPECT_TRUE(record.MatchesConditions(conditions, FALSE, 0));
    noValue->m_nMode = CFieldCondition::kAnyValue;
    EXPECT_FALSE(record.MatchesConditions(conditions, FALSE, 0));
}

TEST(RecordMatching, AnyNeedsOneMetConditionAllNeedsEvery)
{
    COrderingRecord wanted;
    wanted.SetFieldText(kOrderName, "Bramble");
    wanted.SetFieldNumber(kOrderCount, 7);
    CFieldConditionList conditions;
    // The values write their own conditions, name equal to Bramble and count equal to 7. Both
    // fields must be set first, as peeking would otherwise give null.
    wanted.PeekFieldValue(kOrderName, 0)->AppendEqualCondition(conditions);
    wanted.PeekFieldValue(kOrderCount, 0)->AppendEqualCondition(conditions);

    struct Case
    {
        LPCTSTR name;
        int count;
        BOOL all;
        BOOL any;
    };
    const Case cases[] = {
        {"Bramble", 7, TRUE, TRUE},
        {"Bramble", 8, FALSE, TRUE},
        {"Clover", 7, FALSE, TRUE},
        {"Clover", 8, FALSE, FALSE},
    };
    for (const Case& c : cases) {
        COrderingRecord record;
        record.SetFieldText(kOrderName, c.name);
        record.SetFieldNumber(kOrderCount, c.count);
        EXPECT_EQ(record.MatchesConditions(conditions, FALSE, 0), c.all) << c.name << c.count;
        EXPECT_EQ(record.MatchesConditions(conditions, TRUE, 0), c.any) << c.name << c.count;
    }
}

} // namespace
