/*
 * Pins down how a yes/no field value, which is 0, 1 or empty, compares, sorts, matches, is
 * replaced, read from text, written as text and turned into an index range. Much of it turns on
 * when empty counts as No. IsEqual, sorting and conditions keep the two apart, whereas the
 * interchange value, the entry text and a replace rule that looks for No treat them alike. Small
 * helpers build values, rules and sort items on the one flag field, and tests that need a schema
 * make a CFlagSchema of their own.
 */
#include "store/schema/BoolField.h"

#include "FieldFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using field_fixtures::CFakeRecord;
using field_fixtures::CFlagSchema;
using field_fixtures::kFlagField;

// Marks an empty flag in the test tables. It is tested for before SetFlag is called, so -1 itself
// is never stored in a value.
constexpr int kEmptyFlag = -1;

CBoolFieldType Flag(int value)
{
    CBoolFieldType flag;
    flag.m_nFieldId = kFlagField;
    // A newly made value is already empty, so leaving out SetFlag is enough to get one.
    if (value != kEmptyFlag) flag.SetFlag(value);
    return flag;
}

CBoolFieldReplace FlagRule(int matchMode, int matchValue, int replaceMode, int replacement)
{
    CBoolFieldReplace rule;
    rule.m_nFieldId = kFlagField;
    rule.m_nMatchMode = matchMode;
    rule.m_nMatchValue = matchValue;
    rule.m_nReplaceMode = replaceMode;
    rule.m_nReplacementValue = replacement;
    return rule;
}

CBoolFieldItem FlagItem(int ascending)
{
    CBoolFieldItem item;
    item.m_nFieldId = kFlagField;
    item.SetAscending(ascending);
    return item;
}

TEST(BoolField, EmptyValuesAreEqualButNotEqualToTheFirstChoice)
{
    const CBoolFieldType empty = Flag(kEmptyFlag), other = Flag(kEmptyFlag), no = Flag(0);
    EXPECT_TRUE(empty.IsEqual(&other));
    EXPECT_FALSE(empty.IsEqual(&no));
    CString a, b, extra;
    // Both give "0", so this text alone cannot tell an empty flag from No, although IsEqual can.
    empty.GetInterchangeValue(a, 0, extra);
    no.GetInterchangeValue(b, 0, extra);
    EXPECT_EQ(a, "0");
    EXPECT_EQ(b, "0");
}

// Sorting by Compare and by keys gives the same order: No, Yes, then empty ascending; Yes, No, then empty
// descending.
TEST(BoolField, KeysSortInTheOrderOfCompareWithEmptiesLast)
{
    CFlagSchema fixture;
    // There are two of each, so that ties occur. By row number the ascending order is 2, 4, 1, 5,
    // 0, 3 and the descending one 1, 5, 2, 4, 0, 3: the set values change places, but the empty
    // rows 0 and 3 stay last.
    const std::vector<int> stored = {kEmptyFlag, 1, 0, kEmptyFlag, 0, 1};
    std::vector<std::unique_ptr<CFakeRecord>> records;
    for (int value : stored) {
        records.push_back(std::make_unique<CFakeRecord>(fixture.schema));
        auto* flag = static_cast<CBoolFieldType*>(records.back()->GetFieldValueForEdit(kFlagField));
        if (value != kEmptyFlag) flag->SetFlag(value);
    }
    for (int ascending : {1, 0}) {
        const CBoolFieldItem item = FlagItem(ascending);
        std::vector<int> byCompare(stored.size()), byKeys(stored.size());
        for (size_t i = 0; i < stored.size(); ++i)
            byCompare[i] = byKeys[i] = int(i);
        auto value = [&](int i) { return records[size_t(i)]->GetTypedFieldValue(kFlagField, 0); };
        // The sort has to be stable. Equal flags then keep their row order in both sorts, and the
        // two lists of row numbers can be compared exactly at the end.
        std::stable_sort(byCompare.begin(), byCompare.end(), [&](int i, int j) {
            return value(i)->Compare(*value(j), fixture.schema, item, 0) < 0;
        });
        CSortKeyBuffer* keys = item.AllocKeys(int(stored.size()));
        // Key i must come from record i, because CompareKeys is given row numbers, and the keys
        // must be loaded before the sort reads them.
        for (size_t i = 0; i < stored.size(); ++i)
            item.LoadKey(*keys, int(i), *records[i], 0);
        std::stable_sort(byKeys.begin(), byKeys.end(),
                         [&](int i, int j) { return item.CompareKeys(*keys, i, j) < 0; });
        // FreeKeys also sets the caller's pointer to null, so the buffer can't be reached through
        // it afterwards.
        CFieldItem::FreeKeys(keys);
        EXPECT_EQ(keys, nullptr);

        std::vector<int> order;
        for (int i : byCompare)
            order.push_back(stored[size_t(i)]);
        const std::vector<int> expected = ascending ? std::vector<int>{0, 0, 1, 1, kEmptyFlag, kEmptyFlag}
                                                    : std::vector<int>{1, 1, 0, 0, kEmptyFlag, kEmptyFlag};
        EXPECT_EQ(order, expected) << "ascending " << ascending;
        EXPECT_EQ(byKeys, byCompare) << "ascending " << ascending;
    }
}

TEST(BoolField, MatchAndReplaceTreatTheEmptyFlagApart)
{
    CFlagSchema fixture;
    // m_nValue is left as constructed, which means No, since Flag(0) matches. An empty flag fails
    // this condition, unlike the replace rule for No in the table below.
    CBoolFieldCondition noCondition;
    noCondition.m_nFieldId = kFlagField;
    noCondition.m_nMode = CFieldCondition::kSpecific;
    EXPECT_FALSE(Flag(kEmptyFlag).Matches(fixture.schema, noCondition, 0));
    EXPECT_TRUE(Flag(0).Matches(fixture.schema, noCondition, 0));
    noCondition.m_nMode = CFieldCondition::kNoValue;
    EXPECT_TRUE(Flag(kEmptyFlag).Matches(fixture.schema, noCondition, 0));
    EXPECT_FALSE(Flag(1).Matches(fixture.schema, noCondition, 0));

    // Replace mode 0 writes the replacement value and mode 1 empties the flag. The result reports
    // a change, not a match: replacing 1 with 1 finds the value yet gives FALSE, and so does
    // emptying a flag that is empty already.
    const struct
    {
        int before;
        CBoolFieldReplace rule;
        BOOL changed;
        int after;
    } cases[] = {
        // "is set to: No" also finds values that are not set.
        {kEmptyFlag, FlagRule(0, 0, 0, 1), TRUE, 1},
        {kEmptyFlag, FlagRule(0, 1, 0, 1), FALSE, kEmptyFlag},
        {1, FlagRule(0, 1, 0, 1), FALSE, 1},
        {1, FlagRule(1, 0, 0, 0), TRUE, 0},
        {kEmptyFlag, FlagRule(2, 0, 1, 0), FALSE, kEmptyFlag},
        {0, FlagRule(0, 0, 1, 0), TRUE, kEmptyFlag},
        {kEmptyFlag, FlagRule(2, 0, 0, 0), TRUE, 0},
    };
    for (const auto& c : cases) {
        CBoolFieldType value = Flag(c.before);
        EXPECT_EQ(value.ApplyReplace(c.rule), c.changed) << c.before;
        // IsEqual tells empty from No, so the last case, from empty to 0, is seen as a real
        // change.
        const CBoolFieldType expected = Flag(c.after);
        EXPECT_TRUE(value.IsEqual(&expected)) << c.before;
    }
}

TEST(BoolField, ImportReadsTheChoicePatterns)
{
    CFlagSchema fixture;
    const CBoolFieldType prototype = Flag(kEmptyFlag);
    CObjectOwnerArray values;
    // Texts before the first colon of the pattern stand for 0, those after it for 1. Case does not
    // matter, as "yes" finds Yes. A blank text still gives one value, an empty one, while an
    // unknown text gives none.
    const struct
    {
        const char* text;
        int count;
        int value;
    } cases[] = {{"yes", 1, 1}, {"n", 1, 0}, {"", 1, kEmptyFlag}, {"maybe", 0, 0}, {"(a b)", 1, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(prototype.ParseText(fixture.schema, c.text, "N,No,F,(a b):Y,Yes,T:", values), c.count)
            << c.text;
        // The array is reused from case to case, so the sizes 1, 1, 1, 0, 1 show that ParseText
        // replaces what the call before left there and does not add to it.
        ASSERT_EQ(values.GetSize(), c.count) << c.text;
        if (!c.count) continue;
        const auto* value = static_cast<const CBoolFieldType*>(values[0]);
        EXPECT_EQ(value->m_nFieldId, kFlagField);
        EXPECT_EQ(value->m_bEmpty != 0, c.value == kEmptyFlag) << c.text;
        if (c.value != kEmptyFlag) {
            EXPECT_EQ(value->m_nValue, c.value) << c.text;
        }
    }
    EXPECT_EQ(prototype.ParseText(fixture.schema, "a", "(a b):x", values), 0)
        << "a parenthesised pattern is one";
}

TEST(BoolField, TextsComeFromTheChoiceTables)
{
    CFlagSchema fixture;
    const CBoolFieldType empty = Flag(kEmptyFlag);
    CString text;
    empty.GetDefaultFormat(text, fixture.schema);
    EXPECT_EQ(text, "N:Y");
    empty.DescribeFormat(text, "N:Y", fixture.schema);
    EXPECT_EQ(text, "No='N', Yes='Y'");
    // With both patterns blank, the description falls back on the default N and Y.
    empty.DescribeFormat(text, ":", fixture.schema);
    EXPECT_EQ(text, "No='N', Yes='Y'");
    empty.GetText(text, fixture.schema);
    EXPECT_EQ(text, "");
    // For an empty flag the entry text is the first choice, where GetText leaves it blank.
    empty.GetEntryText(text, fixture.schema);
    EXPECT_EQ(text, "No");
    Flag(1).GetText(text, fixture.schema);
    EXPECT_EQ(text, "Yes");

    CBoolFieldType odd = Flag(0);
    // m_nValue is written directly, past SetFlag, to get a 7 that is neither choice. Starting from
    // Flag(0) keeps the value from counting as empty.
    const struct
    {
        int value;
        const char* canonical;
    } canonical[] = {{0, "f"}, {1, "t"}, {7, "i"}};
    for (const auto& c : canonical) {
        odd.m_nValue = c.value;
        odd.GetCanonicalText(text);
        EXPECT_EQ(text, c.canonical);
    }
    CString extra;
    empty.GetInterchangeType(text, extra);
    EXPECT_EQ(text, "bool");

    CBoolFieldCondition condition;
    condition.m_nFieldId = kFlagField;
    condition.m_nMode = CFieldCondition::kSpecific;
    condition.m_nValue = 1;
    condition.Describe(text, fixture.schema);
    EXPECT_EQ(text, "Yes");
    // m_nValue is still 1 here, but the mode decides and the value is ignored.
    condition.m_nMode = CFieldCondition::kAnyValue;
    condition.Describe(text, fixture.schema);
    EXPECT_EQ(text, "Any Value");
}

TEST(BoolField, ChoicePatternsSplitAtTheFirstTwoColons)
{
    // Without a colon nothing is taken, not even as the first pattern. Later colons stay in the
    // third one, so "N:Y:U:X" leaves "U:X" there.
    const struct
    {
        const char* format;
        const char* first;
        const char* second;
        const char* third;
    } cases[] = {
        {"N,No", "", "", ""}, {"N:Y", "N", "Y", ""}, {"N:Y:U:X", "N", "Y", "U:X"}, {":", "", "", ""}};
    for (const auto& c : cases) {
        CString first, second, third;
        SplitChoicePatterns(c.format, first, second, third);
        EXPECT_EQ(first, c.first) << c.format;
        EXPECT_EQ(second, c.second) << c.format;
        EXPECT_EQ(third, c.third) << c.format;
    }
    CString joined;
    // A null pattern counts as blank. The first colon is written even with nothing after it, the
    // second only when there is a third pattern.
    JoinChoicePatterns(joined, "N", nullptr, "");
    EXPECT_EQ(joined, "N:");
    JoinChoicePatterns(joined, "N", "Y", "U");
    EXPECT_EQ(joined, "N:Y:U");
}

TEST(BoolField, IndexRangeOfASpecificConditionIsThatValue)
{
    CBoolFieldCondition condition;
    condition.m_nFieldId = kFlagField;
    CFieldItem* item = nullptr;
    CFieldType *low = nullptr, *high = nullptr;
    EXPECT_FALSE(condition.GetIndexRange(item, low, high)) << "mode 2";
    condition.m_nMode = CFieldCondition::kSpecific;
    condition.m_nValue = 1;
    ASSERT_TRUE(condition.GetIndexRange(item, low, high));
    // The caller has to delete all three objects. Low and high are equal but must be separate
    // objects, or one would be deleted twice.
    std::unique_ptr<CFieldItem> ownedItem(item);
    std::unique_ptr<CFieldType> ownedLow(low), ownedHigh(high);
    const CBoolFieldType yes = Flag(1);
    EXPECT_TRUE(low->IsEqual(&yes));
    EXPECT_TRUE(high->IsEqual(&yes));
    EXPECT_TRUE(item->m_bAscending);
    EXPECT_EQ(item->m_nFieldId, kFlagField);
}

} // namespace
