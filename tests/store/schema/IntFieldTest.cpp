/*
 * Checks whole-number field values from parsing and replacing to sorting, matching and text
 * output, using a fake record and schema. The small builders below fill in values, rules and
 * conditions for one field id, so the case tables show just the numbers that matter.
 * kNoWholeNumber stands for the empty value throughout: it sorts last in both directions, fails
 * comparisons and gives an empty text.
 */
#include "store/schema/IntField.h"

#include "FieldFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using field_fixtures::CFakeRecord;
using field_fixtures::CFlagSchema;
using field_fixtures::kNumberField;

// Goes through SetNumber, so a number beyond the limits comes out empty, just as kNoWholeNumber
// does.
CIntFieldType Number(int number)
{
    CIntFieldType value;
    value.m_nFieldId = kNumberField;
    value.SetNumber(number);
    return value;
}

// Match mode 0 compares through the operator, mode 1 takes 7 without comparing and mode 2 picks an
// empty value. Replace mode 0 stores the replacement and mode 1 empties the value, whatever the
// replacement number is.
CIntFieldReplace NumberRule(int matchMode, int op, int match, int replaceMode, int replacement)
{
    CIntFieldReplace rule;
    rule.m_nFieldId = kNumberField;
    rule.m_nMatchMode = matchMode;
    rule.m_nOperator = op;
    rule.m_nMatchNumber = match;
    rule.m_nReplaceMode = replaceMode;
    rule.m_nReplacementNumber = replacement;
    return rule;
}

// Mode 0 compares with the comparand, mode 1 turns an empty value away and mode 2 accepts it; the
// last two ignore the operator.
CIntFieldCondition NumberCondition(int mode, int op, int comparand)
{
    CIntFieldCondition condition;
    condition.m_nFieldId = kNumberField;
    condition.m_nMode = mode;
    condition.m_nOperator = op;
    condition.m_nComparand = comparand;
    return condition;
}

TEST(IntField, KeysSortInTheOrderOfCompareWithEmptiesLast)
{
    CFlagSchema fixture;
    // Two empties, at indexes 0 and 3, create a tie that both sorts have to settle in the same
    // way.
    const std::vector<int> stored = {kNoWholeNumber, 5, -3, kNoWholeNumber, kMaxWholeNumber, 0};
    std::vector<std::unique_ptr<CFakeRecord>> records;
    for (int number : stored) {
        records.push_back(std::make_unique<CFakeRecord>(fixture.schema));
        static_cast<CIntFieldType*>(records.back()->GetFieldValueForEdit(kNumberField))->SetNumber(number);
    }
    for (int ascending : {1, 0}) {
        CIntFieldItem item;
        item.m_nFieldId = kNumberField;
        item.SetAscending(ascending);
        std::vector<int> byCompare, byKeys;
        for (size_t i = 0; i < stored.size(); ++i)
            byCompare.push_back(int(i));
        byKeys = byCompare;
        auto value = [&](int i) { return records[size_t(i)]->GetTypedFieldValue(kNumberField, 0); };
        // Stable sorting keeps tied indexes in their starting order, so the two index lists can be
        // compared element by element. With std::sort the empties at 0 and 3 could swap in one
        // list alone.
        std::stable_sort(byCompare.begin(), byCompare.end(), [&](int i, int j) {
            return value(i)->Compare(*value(j), fixture.schema, item, 0) < 0;
        });
        // The keys of all rows must be loaded before the sort compares them. The buffer belongs to
        // this test until FreeKeys takes it back.
        CSortKeyBuffer* keys = item.AllocKeys(int(stored.size()));
        for (size_t i = 0; i < stored.size(); ++i)
            item.LoadKey(*keys, int(i), *records[i], 0);
        std::stable_sort(byKeys.begin(), byKeys.end(),
                         [&](int i, int j) { return item.CompareKeys(*keys, i, j) < 0; });
        CFieldItem::FreeKeys(keys);

        std::vector<int> order;
        for (int i : byCompare)
            order.push_back(stored[size_t(i)]);
        // Descending is not the reverse of ascending: the numbers turn round, but the empties stay
        // at the end.
        const std::vector<int> expected =
            ascending ? std::vector<int>{-3, 0, 5, kMaxWholeNumber, kNoWholeNumber, kNoWholeNumber}
                      : std::vector<int>{kMaxWholeNumber, 5, 0, -3, kNoWholeNumber, kNoWholeNumber};
        EXPECT_EQ(order, expected) << "ascending " << ascending;
        EXPECT_EQ(byKeys, byCompare) << "ascending " << ascending;
    }
}

TEST(IntField, ImportReadsWholeNumbersWithinTheLimits)
{
    CFlagSchema fixture;
    // ParseText is called on an empty value that serves as a pattern: the results take its field
    // id, while it stays unchanged itself.
    const CIntFieldType prototype = Number(kNoWholeNumber);
    const struct
    {
        const char* text;
        int count;
        int number; // kNoWholeNumber: an empty value
    } cases[] = {
        {"  -12  ", 1, -12},
        {"12a", 0, 0},
        {"1.5", 0, 0},
        {"1000000000", 1, kNoWholeNumber},
        {"-1000000000", 1, kNoWholeNumber},
        {"999999999", 1, 999999999},
        {"", 1, kNoWholeNumber},
    };
    // One array serves all cases, and its size must match the current case alone, so ParseText has
    // to drop earlier results. After "  -12  " leaves one value, "12a" must bring the size back to
    // 0.
    CObjectOwnerArray values;
    for (const auto& c : cases) {
        EXPECT_EQ(prototype.ParseText(fixture.schema, c.text, "", values), c.count) << c.text;
        ASSERT_EQ(values.GetSize(), c.count) << c.text;
        // A count of 0 means the text is no whole number, and there is no values[0] to look at. A
        // number past the limits, such as 1000000000, differs: it gives one value, which is empty.
        if (!c.count) continue;
        const auto* value = static_cast<const CIntFieldType*>(values[0]);
        EXPECT_EQ(value->m_nFieldId, kNumberField);
        EXPECT_EQ(value->m_bEmpty != 0, c.number == kNoWholeNumber) << c.text;
        if (c.number != kNoWholeNumber) {
            EXPECT_EQ(value->m_nNumber, c.number) << c.text;
        }
    }
}

TEST(IntField, ReplaceChangesOnlyWhatDiffers)
{
    // The flag reports a real change, not a match: 7 replaced by 7 matches but gives FALSE. An
    // empty value does not equal 0, so the last rule leaves it alone, and a replacement of
    // -1000000000 is past the limits and empties the value.
    const struct
    {
        int before;
        CIntFieldReplace rule;
        BOOL changed;
        int after;
    } cases[] = {
        {kNoWholeNumber, NumberRule(2, 0, 0, 0, 0), TRUE, 0},
        {7, NumberRule(0, kOpEqual, 7, 0, 7), FALSE, 7},
        {7, NumberRule(0, kOpGreater, 7, 0, 1), FALSE, 7},
        {8, NumberRule(0, kOpGreater, 7, 0, 1), TRUE, 1},
        {7, NumberRule(1, 0, 0, 0, kNoWholeNumber), TRUE, kNoWholeNumber},
        {7, NumberRule(1, 0, 0, 0, -1000000000), TRUE, kNoWholeNumber},
        {7, NumberRule(1, 0, 0, 1, 0), TRUE, kNoWholeNumber},
        {kNoWholeNumber, NumberRule(0, kOpEqual, 0, 0, 3), FALSE, kNoWholeNumber},
    };
    for (const auto& c : cases) {
        CIntFieldType value = Number(c.before);
        EXPECT_EQ(value.ApplyReplace(c.rule), c.changed) << c.before << " to " << c.rule.m_nReplacementNumber;
        const CIntFieldType expected = Number(c.after);
        EXPECT_TRUE(value.IsEqual(&expected)) << c.before << " to " << c.rule.m_nReplacementNumber;
    }
}

TEST(IntField, ConditionsMatchDescribeAndNarrow)
{
    CFlagSchema fixture;
    CString text;
    NumberCondition(0, kOpLessOrEqual, -5).Describe(text, fixture.schema);
    EXPECT_EQ(text, "less than or equal to -5");
    NumberCondition(0, kOpGreater, 12).Describe(text, fixture.schema);
    EXPECT_EQ(text, "greater than 12");
    // The text still holds "greater than 12", so Describe must clear it when the comparison has no
    // number.
    NumberCondition(0, kOpEqual, kNoWholeNumber).Describe(text, fixture.schema);
    EXPECT_EQ(text, "");
    NumberCondition(2, kOpEqual, 0).Describe(text, fixture.schema);
    EXPECT_EQ(text, "No Value");

    const CIntFieldType empty = Number(kNoWholeNumber);
    // Not equal to 3 might seem true of an empty value, but comparisons fail for empties; only
    // mode 2 finds them.
    EXPECT_FALSE(empty.Matches(fixture.schema, NumberCondition(0, kOpNotEqual, 3), 0));
    EXPECT_FALSE(empty.Matches(fixture.schema, NumberCondition(1, 0, 0), 0));
    EXPECT_TRUE(empty.Matches(fixture.schema, NumberCondition(2, 0, 0), 0));
    EXPECT_TRUE(Number(-4).Matches(fixture.schema, NumberCondition(0, kOpLess, -3), 0));
    EXPECT_FALSE(Number(-4).Matches(fixture.schema, NumberCondition(0, 6, -3), 0)) << "unknown operator";

    // The low and high columns tell which bounds an index scan gets. Equal to 4 is bounded on both
    // sides and less than 4 only above, while not equal covers two separate stretches, so no range
    // is usable.
    const struct
    {
        int op;
        BOOL usable;
        bool low;
        bool high;
    } ranges[] = {{kOpEqual, TRUE, true, true},    {kOpNotEqual, FALSE, false, false},
                  {kOpLess, TRUE, false, true},    {kOpLessOrEqual, TRUE, false, true},
                  {kOpGreater, TRUE, true, false}, {kOpGreaterOrEqual, TRUE, true, false}};
    for (const auto& r : ranges) {
        CFieldItem* item = nullptr;
        CFieldType *low = nullptr, *high = nullptr;
        EXPECT_EQ(NumberCondition(0, r.op, 4).GetIndexRange(item, low, high), r.usable) << r.op;
        // The item and both bounds are handed over to the caller. The pointers start as null, so
        // an unusable range leaves nothing to free.
        std::unique_ptr<CFieldItem> ownedItem(item);
        std::unique_ptr<CFieldType> ownedLow(low), ownedHigh(high);
        EXPECT_EQ(low != nullptr, r.low) << r.op;
        EXPECT_EQ(high != nullptr, r.high) << r.op;
    }
}

TEST(IntField, TextsAreDecimal)
{
    CFlagSchema fixture;
    CString text, extra;
    Number(-3).GetText(text, fixture.schema);
    EXPECT_EQ(text, "-3");
    // An empty value must overwrite the "-3" left in the text by the call before.
    Number(kNoWholeNumber).GetText(text, fixture.schema);
    EXPECT_EQ(text, "");
    Number(5000).GetInterchangeValue(text, 0, extra);
    EXPECT_EQ(text, "5000");
    Number(0).GetInterchangeType(text, extra);
    EXPECT_EQ(text, "int");
}

} // namespace
