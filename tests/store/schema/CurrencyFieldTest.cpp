/*
 * Checks the currency field through its value, condition, sort item and replace rule. Small
 * builders turn plain numbers into these objects, and a separate set flag keeps an empty amount
 * apart from an amount of zero. That difference runs through all the behaviour tested here:
 * empties sort last in both directions, specific conditions and rules pass them by, and a
 * comparand that is not set is left out of the description. Sorting is checked along two paths,
 * direct comparison and prepared keys, which have to agree.
 */
#include "store/schema/CurrencyField.h"

#include "persist/ObjectOwnerArray.h"
#include "store/schema/FieldValueSource.h"
#include "store/schema/RecordSchema.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int kAmountFieldId = 388;

// An amount in hundredths; `set` FALSE for an empty value.
CCurrencyFieldType AmountValue(double units, BOOL set = TRUE)
{
    CCurrencyAmount amount;
    amount.FromDouble(units);
    // Set after the conversion so that the caller's flag is the one that stays. With FALSE the
    // number is kept but the amount counts as empty.
    amount.m_bHasValue = set;
    CCurrencyFieldType value;
    value.m_nFieldId = kAmountFieldId;
    value.SetPair(amount);
    return value;
}

// The comparand goes through AmountValue, so conditions and values convert their numbers in the
// same way.
CCurrencyFieldCondition AmountCondition(int mode, int op, double units, BOOL set = TRUE)
{
    CCurrencyFieldCondition condition;
    condition.m_nFieldId = kAmountFieldId;
    condition.m_nMode = mode;
    condition.m_nOperator = op;
    condition.m_comparand = AmountValue(units, set).m_amount;
    return condition;
}

// Both values hold the number 0 and differ only in the set flag. Their order does not turn round
// for a descending item: an empty value compares as 1 against a set one either way.
TEST(CurrencyField, EmptyAndZeroDifferAndEmptiesSortLastBothWays)
{
    CRecordSchema schema;
    const CCurrencyFieldType empty = AmountValue(0, FALSE);
    const CCurrencyFieldType zero = AmountValue(0);
    EXPECT_FALSE(empty.IsEqual(&zero));
    CCurrencyFieldItem ascending, descending;
    descending.m_bAscending = 0;
    for (const CCurrencyFieldItem* item : {&ascending, &descending}) {
        EXPECT_EQ(empty.Compare(zero, schema, *item, 0), 1);
        EXPECT_EQ(zero.Compare(empty, schema, *item, 0), -1);
    }
}

TEST(CurrencyField, KeysSortInTheOrderOfCompareWithEmptiesLast)
{
    CRecordSchema schema;
    // The two empties, at positions 1 and 4, show how equal values are ordered, and -0.01 lies
    // just one hundredth below zero.
    std::vector<CCurrencyFieldType> values = {AmountValue(5),    AmountValue(0, FALSE), AmountValue(0),
                                              AmountValue(-2.5), AmountValue(0, FALSE), AmountValue(100.01),
                                              AmountValue(-0.01)};
    for (BOOL ascending : {TRUE, FALSE}) {
        CCurrencyFieldItem item;
        item.m_nFieldId = kAmountFieldId;
        item.m_bAscending = ascending;
        // AllocKeys hands over a buffer with room for the given number of keys, and the unique_ptr
        // frees it at the end of each pass.
        std::unique_ptr<CSortKeyBuffer> keys(item.AllocKeys(int(values.size())));
        for (size_t i = 0; i < values.size(); ++i) {
            // A stand-in record that answers with the value at i.
            struct COneValue : CFieldValueSource
            {
                CFieldType* value;
                CFieldType* GetTypedFieldValue(int, int) override { return value; }
                CFieldType* PeekFieldValue(int, int) const override { return value; }
                CFieldType* GetFieldValueForEdit(int) override { return value; }
            } record;
            // The record only points into the vector, which must not grow while keys are being
            // loaded.
            record.value = &values[i];
            item.LoadKey(*keys, int(i), record, 0);
        }
        std::vector<int> byCompare(values.size()), byKeys;
        for (size_t i = 0; i < values.size(); ++i)
            byCompare[i] = int(i);
        // Both index lists start in the same order and both sorts are stable, so values that
        // compare equal must also end up in the same order.
        byKeys = byCompare;
        std::stable_sort(byCompare.begin(), byCompare.end(), [&](int i, int j) {
            return values[size_t(i)].Compare(values[size_t(j)], schema, item, 0) < 0;
        });
        std::stable_sort(byKeys.begin(), byKeys.end(),
                         [&](int i, int j) { return item.CompareKeys(*keys, i, j) < 0; });
        EXPECT_EQ(byKeys, byCompare) << "ascending " << ascending;
        if (ascending) {
            // By position: -2.5, -0.01, 0, 5, 100.01, then the two empties in their first order.
            EXPECT_EQ(byKeys, (std::vector<int>{3, 6, 2, 0, 5, 1, 4}));
        }
    }
}

TEST(CurrencyField, ConditionsAndIndexRanges)
{
    CRecordSchema schema;
    // Mode 0 compares with the operator, 1 accepts a value that is set, and 2 accepts an empty
    // one. An empty value fails even a not-equal comparison, and the unknown operator 9 matches
    // nothing although the amounts are both -1.
    EXPECT_TRUE(AmountValue(10.01).Matches(schema, AmountCondition(0, kAmountOpGreater, 10), 0));
    EXPECT_FALSE(AmountValue(10).Matches(schema, AmountCondition(0, kAmountOpGreater, 10), 0));
    EXPECT_FALSE(AmountValue(0, FALSE).Matches(schema, AmountCondition(0, kAmountOpNotEqual, 10), 0));
    EXPECT_TRUE(AmountValue(0, FALSE).Matches(schema, AmountCondition(2, kAmountOpEqual, 0), 0));
    EXPECT_TRUE(AmountValue(-1).Matches(schema, AmountCondition(1, kAmountOpEqual, 0), 0));
    EXPECT_FALSE(AmountValue(-1).Matches(schema, AmountCondition(0, 9, -1), 0));

    CFieldItem* item = nullptr;
    CFieldType* low = nullptr;
    CFieldType* high = nullptr;
    ASSERT_TRUE(AmountCondition(0, kAmountOpGreater, 10).GetIndexRange(item, low, high));
    // The item and the bounds belong to the caller, so they are taken over at once.
    std::unique_ptr<CFieldItem> ownedItem(item);
    std::unique_ptr<CFieldType> ownedLow(low);
    const CCurrencyFieldType ten = AmountValue(10);
    ASSERT_NE(low, nullptr);
    // The lower bound is the comparand itself although the operator is strict, so the bound alone
    // does not tell greater from greater-or-equal. A null upper bound leaves that side open.
    EXPECT_TRUE(low->IsEqual(&ten));
    EXPECT_EQ(high, nullptr);
    // Not-equal covers two separate stretches and mode 1 has no comparand, so neither gives a
    // range. The pointers are not wrapped again after these calls, since the first results already
    // have owners.
    EXPECT_FALSE(AmountCondition(0, kAmountOpNotEqual, 10).GetIndexRange(item, low, high));
    EXPECT_FALSE(AmountCondition(1, kAmountOpEqual, 10).GetIndexRange(item, low, high));
}

TEST(CurrencyField, DescribeShowsTheOperatorAloneForAnUnsetComparand)
{
    CRecordSchema schema;
    CString text;
    AmountCondition(0, kAmountOpGreater, 10).Describe(text, schema);
    // The literal is split because a hex escape takes in all the hex digits that follow, and
    // \xA310 would be read as one character.
    EXPECT_STREQ(text, "greater than \xA3"
                       "10.00");
    AmountCondition(0, kAmountOpGreater, 10, FALSE).Describe(text, schema);
    EXPECT_STREQ(text, "greater than");
    // Under mode 1 the operator and comparand are ignored in the text.
    AmountCondition(1, kAmountOpGreater, 10).Describe(text, schema);
    EXPECT_STREQ(text, "Any Value");
}

} // namespace

namespace {
// The match amount is always set, while the replacement can be made empty through the last
// argument.
CCurrencyFieldReplace AmountRule(int matchMode, int op, double match, int replaceMode, double replacement,
                                 BOOL replacementSet = TRUE)
{
    CCurrencyFieldReplace rule;
    rule.m_nFieldId = kAmountFieldId;
    rule.m_nMatchMode = matchMode;
    rule.m_nOperator = op;
    rule.m_matchAmount = AmountValue(match).m_amount;
    rule.m_nReplaceMode = replaceMode;
    rule.m_replacementAmount = AmountValue(replacement, replacementSet).m_amount;
    return rule;
}
} // namespace

TEST(CurrencyField, ReplaceNeverMatchesAnEmptyValueSpecifically)
{
    // Match modes work as in conditions: 0 specific, 1 set, 2 not set. Replace mode 0 puts in the
    // amount and 1 clears the value. For example, -3 is less than 0, so the seventh row clears it
    // and reports a change, while clearing a value that is already empty reports none.
    const struct
    {
        double before;
        BOOL beforeSet;
        CCurrencyFieldReplace rule;
        BOOL changed;
        double after;
        BOOL afterSet;
    } cases[] = {
        {0, FALSE, AmountRule(0, kAmountOpEqual, 0, 0, 5), FALSE, 0, FALSE},
        {0, FALSE, AmountRule(0, kAmountOpNotEqual, 1, 0, 5), FALSE, 0, FALSE},
        {0, FALSE, AmountRule(2, 0, 0, 0, 5), TRUE, 5, TRUE},
        {0, FALSE, AmountRule(2, 0, 0, 1, 0), FALSE, 0, FALSE},
        {12, TRUE, AmountRule(0, kAmountOpGreater, 10, 0, 5), TRUE, 5, TRUE},
        {10, TRUE, AmountRule(0, kAmountOpGreater, 10, 0, 5), FALSE, 10, TRUE},
        {-3, TRUE, AmountRule(0, kAmountOpLess, 0, 1, 0), TRUE, 0, FALSE},
        {5, TRUE, AmountRule(1, 0, 0, 0, 5), FALSE, 5, TRUE},
        // A replacement that is not set empties the value, unless the amounts already compare equal.
        {5, TRUE, AmountRule(1, 0, 0, 0, 0, FALSE), TRUE, 0, FALSE},
        {0, TRUE, AmountRule(1, 0, 0, 0, 0, FALSE), FALSE, 0, TRUE},
        {5, TRUE, AmountRule(0, 7, 5, 0, 1), FALSE, 5, TRUE},
    };
    for (const auto& c : cases) {
        CCurrencyFieldType value = AmountValue(c.before, c.beforeSet);
        // ApplyReplace alters the value in place and returns whether it did, so the result and the
        // value left behind are checked separately.
        EXPECT_EQ(value.ApplyReplace(c.rule), c.changed) << c.before << " by " << c.rule.m_nMatchMode;
        const CCurrencyFieldType expected = AmountValue(c.after, c.afterSet);
        // IsEqual takes the set flag into account, so a value wrongly left at 0 would not pass for
        // an empty one.
        EXPECT_TRUE(value.IsEqual(&expected)) << c.before << " by " << c.rule.m_nMatchMode;
    }
}

TEST(CurrencyField, NewReplaceRulesStartFromTheValue)
{
    const std::unique_ptr<CFieldReplace> fromEmpty(AmountValue(0, FALSE).CreateReplace(kAmountFieldId));
    const auto& emptyRule = static_cast<const CCurrencyFieldReplace&>(*fromEmpty);
    // A rule made from an empty value looks for empty values, but its two amounts are set and
    // start at zero.
    EXPECT_EQ(emptyRule.m_nMatchMode, CFieldReplace::kMatchNotSet);
    EXPECT_TRUE(emptyRule.m_matchAmount.m_bHasValue);
    EXPECT_TRUE(emptyRule.m_replacementAmount.m_bHasValue);
    EXPECT_EQ(emptyRule.m_replacementAmount.m_nValue, 0u);

    const std::unique_ptr<CFieldReplace> fromSet(AmountValue(-2.5).CreateReplace(kAmountFieldId));
    const auto& setRule = static_cast<const CCurrencyFieldReplace&>(*fromSet);
    EXPECT_EQ(setRule.m_nMatchMode, CFieldReplace::kMatchSpecific);
    EXPECT_EQ(setRule.m_matchAmount.m_nValue, AmountValue(-2.5).m_amount.m_nValue);

    // Amounts compare by their set flags and values; replace modes only as "an amount" or "no amount".
    CCurrencyFieldReplace copy = setRule;
    // The copy is altered in one respect at a time and restored before the next check, so each
    // inequality has a single cause.
    copy.m_replacementAmount.m_bHasValue = FALSE;
    EXPECT_FALSE(setRule.IsEqual(&copy));
    copy.m_replacementAmount.m_bHasValue = TRUE;
    // Any mode other than kReplaceWithValue would count as "no amount"; 3 stands for such a mode.
    copy.m_nReplaceMode = 3;
    EXPECT_FALSE(setRule.IsEqual(&copy));
    copy.m_nReplaceMode = CFieldReplace::kReplaceWithValue;
    const std::unique_ptr<CConfigObject> clone(copy.Clone());
    EXPECT_TRUE(setRule.IsEqual(clone.get()));
}
