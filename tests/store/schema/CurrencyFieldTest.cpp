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
    amount.m_bHasValue = set;
    CCurrencyFieldType value;
    value.m_nFieldId = kAmountFieldId;
    value.SetPair(amount);
    return value;
}

CCurrencyFieldCondition AmountCondition(int mode, int op, double units, BOOL set = TRUE)
{
    CCurrencyFieldCondition condition;
    condition.m_nFieldId = kAmountFieldId;
    condition.m_nMode = mode;
    condition.m_nOperator = op;
    condition.m_comparand = AmountValue(units, set).m_amount;
    return condition;
}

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
    std::vector<CCurrencyFieldType> values = {AmountValue(5),    AmountValue(0, FALSE), AmountValue(0),
                                              AmountValue(-2.5), AmountValue(0, FALSE), AmountValue(100.01),
                                              AmountValue(-0.01)};
    for (BOOL ascending : {TRUE, FALSE}) {
        CCurrencyFieldItem item;
        item.m_nFieldId = kAmountFieldId;
        item.m_bAscending = ascending;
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
            record.value = &values[i];
            item.LoadKey(*keys, int(i), record, 0);
        }
        std::vector<int> byCompare(values.size()), byKeys;
        for (size_t i = 0; i < values.size(); ++i)
            byCompare[i] = int(i);
        byKeys = byCompare;
        std::stable_sort(byCompare.begin(), byCompare.end(), [&](int i, int j) {
            return values[size_t(i)].Compare(values[size_t(j)], schema, item, 0) < 0;
        });
        std::stable_sort(byKeys.begin(), byKeys.end(),
                         [&](int i, int j) { return item.CompareKeys(*keys, i, j) < 0; });
        EXPECT_EQ(byKeys, byCompare) << "ascending " << ascending;
        if (ascending) {
            EXPECT_EQ(byKeys, (std::vector<int>{3, 6, 2, 0, 5, 1, 4}));
        }
    }
}

TEST(CurrencyField, ConditionsAndIndexRanges)
{
    CRecordSchema schema;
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
    std::unique_ptr<CFieldItem> ownedItem(item);
    std::unique_ptr<CFieldType> ownedLow(low);
    const CCurrencyFieldType ten = AmountValue(10);
    ASSERT_NE(low, nullptr);
    EXPECT_TRUE(low->IsEqual(&ten));
    EXPECT_EQ(high, nullptr);
    EXPECT_FALSE(AmountCondition(0, kAmountOpNotEqual, 10).GetIndexRange(item, low, high));
    EXPECT_FALSE(AmountCondition(1, kAmountOpEqual, 10).GetIndexRange(item, low, high));
}

TEST(CurrencyField, DescribeShowsTheOperatorAloneForAnUnsetComparand)
{
    CRecordSchema schema;
    CString text;
    AmountCondition(0, kAmountOpGreater, 10).Describe(text, schema);
    EXPECT_STREQ(text, "greater than \xA3"
                       "10.00");
    AmountCondition(0, kAmountOpGreater, 10, FALSE).Describe(text, schema);
    EXPECT_STREQ(text, "greater than");
    AmountCondition(1, kAmountOpGreater, 10).Describe(text, schema);
    EXPECT_STREQ(text, "Any Value");
}

} // namespace
