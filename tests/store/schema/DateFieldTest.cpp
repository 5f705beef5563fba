/*
 * Checks the date field, whose dates may lack a day or a month, through its values, conditions,
 * sort keys and replace rules. A part that is unknown is held as 0, and a date without a year
 * counts as empty. The meaning of an unknown part depends on the operation: sorting puts it before
 * known parts, matching lets it stand for any value, and equality of two values takes it
 * literally. Sort keys are packed into 16 bits where the years allow and must give the same order
 * as direct comparison.
 */
#include "store/schema/DateField.h"
#include "store/schema/DateKeyBuffer.h"

#include "persist/ObjectOwnerArray.h"
#include "store/schema/RecordSchema.h"
#include "values/Calendar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

namespace {

constexpr int kDateFieldId = 378;

// Zeros stand for unknown parts, so DateValue(2004, 6, 0) is June 2004 without a day and
// DateValue(0, 0, 0) is an empty value.
CDateFieldType DateValue(int year, int month, int day)
{
    CDateFieldType value;
    value.m_nFieldId = kDateFieldId;
    value.SetTriple(CPartialDate(year, month, day));
    return value;
}

CDateFieldCondition DateCondition(int mode, int op, const CPartialDate& comparand)
{
    CDateFieldCondition condition;
    condition.m_nFieldId = kDateFieldId;
    condition.m_nMode = mode;
    condition.m_nOperator = op;
    condition.m_comparand = comparand;
    return condition;
}

TEST(DateField, CompareSortsUnknownPartsFirstAndEmptiesLastBothWays)
{
    CRecordSchema schema;
    CDateFieldItem ascending, descending;
    descending.m_bAscending = 0;
    const CDateFieldType empty = DateValue(0, 0, 0);
    const CDateFieldType year2004 = DateValue(2004, 0, 0);
    const CDateFieldType firstJanuary = DateValue(2004, 1, 1);
    // The unknown month and day are 0 and so sort before January 1. This order turns round for a
    // descending item, while the place of empties below does not.
    EXPECT_LT(year2004.Compare(firstJanuary, schema, ascending, 0), 0);
    EXPECT_GT(year2004.Compare(firstJanuary, schema, descending, 0), 0);
    for (const CDateFieldItem* item : {&ascending, &descending}) {
        EXPECT_EQ(empty.Compare(firstJanuary, schema, *item, 0), 1);
        EXPECT_EQ(firstJanuary.Compare(empty, schema, *item, 0), -1);
        EXPECT_EQ(empty.Compare(empty, schema, *item, 0), 0);
    }
    const CDateFieldType june = DateValue(2004, 6, 0);
    const CDateFieldType thirteenthJune = DateValue(2004, 6, 13);
    const CDateFieldType emptyWithParts = DateValue(0, 5, 5);
    // The unknown day is not a wildcard here: equality of values is exact, unlike the matching of
    // conditions.
    EXPECT_FALSE(june.IsEqual(&thirteenthJune));
    // Without a year the month and day have no effect, so 0-5-5 equals the empty value.
    EXPECT_TRUE(empty.IsEqual(&emptyWithParts));
}

TEST(DateField, ConditionsMatchUnknownPartsAsWildcards)
{
    CRecordSchema schema;
    // Parts missing from the comparand are left out of the comparison. June 13 against June 2004
    // therefore compares as equal, which satisfies later-or-equal but not later. An empty value
    // matches no specific condition, not even equality with an empty date; only mode 2 finds it.
    const struct
    {
        CPartialDate value;
        int mode;
        int op;
        CPartialDate comparand;
        BOOL matches;
    } cases[] = {
        {{2004, 1, 1}, 0, kDateOpEqual, {2004, 0, 0}, TRUE},
        {{2004, 12, 31}, 0, kDateOpEqual, {2004, 0, 0}, TRUE},
        {{2005, 1, 1}, 0, kDateOpEqual, {2004, 0, 0}, FALSE},
        {{2004, 6, 13}, 0, kDateOpEqual, {2004, 6, 0}, TRUE},
        {{2004, 6, 13}, 0, kDateOpEarlier, {2004, 6, 14}, TRUE},
        {{2004, 6, 13}, 0, kDateOpLaterOrEqual, {2004, 6, 0}, TRUE},
        {{2004, 6, 13}, 0, kDateOpLater, {2004, 6, 0}, FALSE},
        {{2004, 6, 13}, 0, 6, {2004, 6, 13}, FALSE}, // an unknown operator
        {{0, 0, 0}, 0, kDateOpNotEqual, {2004, 6, 1}, FALSE},
        {{0, 0, 0}, 0, kDateOpEqual, {0, 0, 0}, FALSE},
        {{0, 0, 0}, 1, kDateOpEqual, {}, FALSE},
        {{0, 0, 0}, 2, kDateOpEqual, {}, TRUE},
        {{2004, 6, 13}, 1, kDateOpEqual, {}, TRUE},
        {{2004, 6, 13}, 2, kDateOpEqual, {}, FALSE},
    };
    for (const auto& c : cases) {
        const CDateFieldType value = DateValue(c.value.m_nYear, c.value.m_nMonth, c.value.m_nDay);
        EXPECT_EQ(value.Matches(schema, DateCondition(c.mode, c.op, c.comparand), 0), c.matches)
            << c.value.m_nYear << "-" << c.value.m_nMonth << "-" << c.value.m_nDay << " mode " << c.mode
            << " op " << c.op;
    }
}

TEST(DateField, IndexRangeBoundsFollowTheOperator)
{
    // `low` and `high` tell which bounds should exist. Equality needs both, the earlier operators
    // only an upper and the later ones only a lower bound. Not-equal and the modes without a
    // comparand cannot be served by a single range.
    const struct
    {
        int mode;
        int op;
        BOOL usable;
        bool low;
        bool high;
    } cases[] = {
        {0, kDateOpEqual, TRUE, true, true},    {0, kDateOpNotEqual, FALSE, false, false},
        {0, kDateOpEarlier, TRUE, false, true}, {0, kDateOpEarlierOrEqual, TRUE, false, true},
        {0, kDateOpLater, TRUE, true, false},   {0, kDateOpLaterOrEqual, TRUE, true, false},
        {1, kDateOpEqual, FALSE, false, false}, {2, kDateOpEqual, FALSE, false, false},
    };
    for (const auto& c : cases) {
        // All three start as null because the unusable cases may leave them alone, and the owners
        // below then have nothing to delete.
        CFieldItem* item = nullptr;
        CFieldType* low = nullptr;
        CFieldType* high = nullptr;
        EXPECT_EQ(DateCondition(c.mode, c.op, {2004, 6, 1}).GetIndexRange(item, low, high), c.usable);
        std::unique_ptr<CFieldItem> ownedItem(item);
        std::unique_ptr<CFieldType> ownedLow(low), ownedHigh(high);
        EXPECT_EQ(low != nullptr, c.low) << c.mode << " " << c.op;
        EXPECT_EQ(high != nullptr, c.high) << c.mode << " " << c.op;
        const CDateFieldType comparand = DateValue(2004, 6, 1);
        if (low) {
            EXPECT_TRUE(low->IsEqual(&comparand));
        }
        if (c.usable) {
            // The bounds refer to an ascending order, so the item that comes with them must be
            // ascending too.
            EXPECT_TRUE(ownedItem && ownedItem->m_bAscending);
        }
    }
}

TEST(DateField, DescribeGivesTheOperatorAndTheDate)
{
    CRecordSchema schema;
    CString text;
    DateCondition(0, kDateOpEarlier, {2004, 6, 1}).Describe(text, schema);
    // The text shows day, month and year in that order, so this is June 1.
    EXPECT_STREQ(text, "earlier than 01/06/2004");
    DateCondition(0, kDateOpEarlier, {0, 0, 0}).Describe(text, schema);
    // With an empty comparand the whole text is empty. The currency condition differs here and
    // keeps its operator.
    EXPECT_STREQ(text, "");
    DateCondition(2, kDateOpEarlier, {2004, 6, 1}).Describe(text, schema);
    EXPECT_STREQ(text, "No Value");
}

TEST(DateKeyBuffer, ShortKeysCoverTheBaseWindowAndOneEarlierDateWidensAll)
{
    // Base year 1926, as in 2026.
    CDateKeyBuffer keys(4, 1926);
    // A short key is ((year - base) * 13 + month) * 32 + day + 1. There are 13 month and 32 day
    // values because 0 means unknown, and the final 1 keeps the key of the base year alone,
    // 1926-0-0, at 1 instead of 0.
    keys.SetKey(0, CPartialDate(2082, 12, 31));
    keys.SetKey(1, CPartialDate(1926, 0, 0));
    EXPECT_FALSE(keys.HasLongKeys());
    EXPECT_EQ(keys.GetKeyDate(0), CPartialDate(2082, 12, 31));
    EXPECT_EQ(keys.GetKeyDate(1), CPartialDate(1926, 0, 0));
    // 156 * 13 + 12 is 2040, times 32 is 65280, and 31 + 1 more give 65312. One further year would
    // run up to 65728, beyond the 65535 that 16 bits can hold.
    EXPECT_EQ(((2082 - 1926) * 13 + 12) * 32 + 31 + 1, 65312); // the largest 16-bit key
    EXPECT_EQ(keys.Compare(1, 0, TRUE), -1);

    // 1925 lies before the base and has no short key. Setting it switches the whole buffer to long
    // keys, so the keys already loaded must be converted and still give back their dates.
    keys.SetKey(2, CPartialDate(1925, 12, 31));
    EXPECT_TRUE(keys.HasLongKeys());
    EXPECT_EQ(keys.GetKeyDate(0), CPartialDate(2082, 12, 31));
    EXPECT_EQ(keys.GetKeyDate(1), CPartialDate(1926, 0, 0));
    EXPECT_EQ(keys.GetKeyDate(3), CPartialDate()); // not loaded yet
    // The new date and an earlier one are compared to show that both now use the same scale.
    EXPECT_EQ(keys.Compare(2, 1, TRUE), -1);
    EXPECT_EQ(keys.Compare(1, 0, TRUE), -1);
    EXPECT_EQ(keys.Compare(1, 0, FALSE), 1);
}

TEST(DateKeyBuffer, TheItemsWindowStartsAHundredYearsBeforeToday)
{
    // Today is fixed so that the base year is known. The window goes by years and not days:
    // January 1, 1926 is more than a hundred years before this date and still gets a short key.
    SetTodayForTests(2026, 12, 14);
    CDateFieldItem item;
    const std::unique_ptr<CSortKeyBuffer> buffer(item.AllocKeys(2));
    auto& keys = static_cast<CDateKeyBuffer&>(*buffer);
    keys.SetKey(0, CPartialDate(1926, 1, 1));
    keys.SetKey(1, CPartialDate(2082, 12, 31));
    EXPECT_FALSE(keys.HasLongKeys());
    // Slot 1 is loaded a second time, now with the first day after the window.
    keys.SetKey(1, CPartialDate(2083, 1, 1));
    EXPECT_TRUE(keys.HasLongKeys());
    // The fixed date is shared beyond this test, so it is not left in place for tests that ask for
    // today.
    SetTodayForTests(0, 0, 0);
}

TEST(DateKeyBuffer, KeysSortInTheOrderOfCompareWithEmptiesLast)
{
    CRecordSchema schema;
    // Ascending, the positions should come out as 3, 2, 6, 4, 0, 7, 1, 5: 1850 first, then 2004
    // from least to most known, 2030, and the two empties in their first order.
    const std::vector<CPartialDate> dates = {{2004, 6, 13}, {}, {2004, 0, 0}, {1850, 2, 2},
                                             {2004, 6, 0},  {}, {2004, 1, 1}, {2030, 3, 4}};
    for (BOOL ascending : {TRUE, FALSE}) {
        for (bool widen : {false, true}) {
            CDateFieldItem item;
            item.m_nFieldId = kDateFieldId;
            item.m_bAscending = ascending;
            std::vector<CDateFieldType> values;
            for (const CPartialDate& d : dates)
                values.push_back(DateValue(d.m_nYear, d.m_nMonth, d.m_nDay));
            // Without 1850 and the empty dates every key stays 16 bits wide.
            std::vector<int> order;
            for (int i = 0; i < int(dates.size()); ++i) {
                // Without widening, positions 1, 3 and 5 are left out, and their slots in the
                // buffer stay unloaded and unsorted.
                if (widen || (!values[size_t(i)].m_bEmpty && dates[size_t(i)].m_nYear != 1850))
                    order.push_back(i);
            }
            CDateKeyBuffer keys(int(dates.size()), 1926);
            for (int i : order)
                keys.SetKey(i, values[size_t(i)].m_bEmpty ? CPartialDate() : values[size_t(i)].m_date);
            // Confirms that each pass really tests the key width it is meant to.
            EXPECT_EQ(keys.HasLongKeys(), widen);
            // Both sorts begin with the same order and are stable, so ties cannot hide a
            // difference between the two comparisons.
            std::vector<int> byCompare = order, byKeys = order;
            std::stable_sort(byCompare.begin(), byCompare.end(), [&](int i, int j) {
                return values[size_t(i)].Compare(values[size_t(j)], schema, item, 0) < 0;
            });
            // The direction is passed to Compare and not applied by swapping i and j, since a swap
            // would move the empties to the front when descending.
            std::stable_sort(byKeys.begin(), byKeys.end(),
                             [&](int i, int j) { return keys.Compare(i, j, ascending) < 0; });
            EXPECT_EQ(byKeys, byCompare) << "ascending " << ascending << " widen " << widen;
            if (widen) {
                // Checked on its own because agreement of the two orders would not show that the
                // empties are last.
                EXPECT_TRUE(values[size_t(byKeys.back())].m_bEmpty);
            }
        }
    }
}

// An empty value asks for kNoValue, because a specific comparison with an empty date would not
// match even an empty value. The conditions are appended in call order to an array that owns them.
TEST(DateField, EqualConditionOfAValueUsesItsDateOrNoValue)
{
    CObjectOwnerArray conditions;
    DateValue(2004, 6, 1).AppendEqualCondition(conditions);
    DateValue(0, 0, 0).AppendEqualCondition(conditions);
    ASSERT_EQ(conditions.GetSize(), 2);
    const CDateFieldCondition expected =
        DateCondition(CFieldCondition::kSpecific, kDateOpEqual, {2004, 6, 1});
    EXPECT_TRUE(static_cast<CDateFieldCondition*>(conditions[0])->IsEqual(&expected));
    EXPECT_EQ(static_cast<CDateFieldCondition*>(conditions[1])->m_nMode, CFieldCondition::kNoValue);
}

} // namespace

namespace {
// Gives the three parts as a tuple, which compares them exactly and lets a failed check print the
// numbers.
std::tuple<int, int, int> Parts(const CPartialDate& date)
{
    return {date.m_nYear, date.m_nMonth, date.m_nDay};
}

// The arguments follow the order in which a rule works: what to look for first, then what to put
// in its place.
CDateFieldReplace DateRule(int matchMode, int op, const CPartialDate& match, int replaceMode,
                           const CPartialDate& replacement)
{
    CDateFieldReplace rule;
    rule.m_nFieldId = kDateFieldId;
    rule.m_nMatchMode = matchMode;
    rule.m_nOperator = op;
    rule.m_matchDate = match;
    rule.m_nReplaceMode = replaceMode;
    rule.m_replacementDate = replacement;
    return rule;
}
} // namespace

TEST(DateField, ReplaceMatchesWithWildcardsAndReportsOnlyChanges)
{
    // A default CPartialDate is empty. It serves as the date of an empty value and as a
    // replacement that clears one, and it fills in for the match date where the match mode does
    // not use it.
    const CPartialDate none, year2004(2004, 0, 0), march7(2005, 3, 7), june13(2004, 6, 13);
    // In the two rows with kDateOpLater, June 13, 2004 is not later than the year 2004 and stays,
    // while March 7, 2005 is later and is emptied. In the last row the unknown operator 9 matches
    // nothing, although the two dates are the same.
    const struct
    {
        CPartialDate before;
        CDateFieldReplace rule;
        BOOL changed;
        CPartialDate after;
    } cases[] = {
        // An empty value is replaced by a date only under "is not set", and always reports a change.
        {none, DateRule(2, 0, none, 0, march7), TRUE, march7},
        {none, DateRule(1, 0, none, 0, march7), FALSE, none},
        {none, DateRule(0, kDateOpNotEqual, march7, 0, march7), FALSE, none},
        // "No date" on a value already empty changes nothing.
        {none, DateRule(2, 0, none, 1, none), FALSE, none},
        {june13, DateRule(1, 0, none, 1, none), TRUE, none},
        // The match date's unknown month matches every date of its year.
        {june13, DateRule(0, kDateOpEqual, year2004, 0, march7), TRUE, march7},
        {june13, DateRule(0, kDateOpEarlier, year2004, 0, march7), FALSE, june13},
        // The identical date is no change; a date differing only in its unknown day is one.
        {june13, DateRule(1, 0, none, 0, june13), FALSE, june13},
        {june13, DateRule(1, 0, none, 0, CPartialDate(2004, 6, 0)), TRUE, CPartialDate(2004, 6, 0)},
        // A replacement without a year empties the value.
        {june13, DateRule(0, kDateOpLater, year2004, 0, none), FALSE, june13},
        {march7, DateRule(0, kDateOpLater, year2004, 0, none), TRUE, none},
        {june13, DateRule(0, 9, june13, 0, march7), FALSE, june13},
    };
    for (const auto& c : cases) {
        CDateFieldType value = DateValue(c.before.m_nYear, c.before.m_nMonth, c.before.m_nDay);
        const CString label =
            c.before.Format("yyyy/mm/dd") + " by " + c.rule.m_replacementDate.Format("yyyy/mm/dd");
        // The rule works on the value in place. The returned flag and the final date are checked
        // separately, since either could be wrong alone.
        EXPECT_EQ(value.ApplyReplace(c.rule), c.changed) << label;
        const CDateFieldType expected = DateValue(c.after.m_nYear, c.after.m_nMonth, c.after.m_nDay);
        EXPECT_TRUE(value.IsEqual(&expected)) << label;
    }
}

TEST(DateField, NewReplaceRulesStartFromTheValue)
{
    CPartialDate today;
    // Taken from the same source of today's date that the new rule is compared with.
    today.SetToday();
    const std::unique_ptr<CFieldReplace> fromEmpty(DateValue(0, 0, 0).CreateReplace(kDateFieldId));
    const auto& emptyRule = static_cast<const CDateFieldReplace&>(*fromEmpty);
    // A rule made from an empty value looks for empty values and offers today in both dates, not
    // an empty date.
    EXPECT_EQ(emptyRule.m_nMatchMode, CFieldReplace::kMatchNotSet);
    EXPECT_EQ(emptyRule.m_nReplaceMode, CFieldReplace::kReplaceWithValue);
    EXPECT_EQ(Parts(emptyRule.m_matchDate), Parts(today));
    EXPECT_EQ(Parts(emptyRule.m_replacementDate), Parts(today));

    const std::unique_ptr<CFieldReplace> fromSet(DateValue(2004, 6, 0).CreateReplace(kDateFieldId));
    const auto& setRule = static_cast<const CDateFieldReplace&>(*fromSet);
    EXPECT_EQ(setRule.m_nMatchMode, CFieldReplace::kMatchSpecific);
    EXPECT_EQ(setRule.m_nOperator, kDateOpEqual);
    // The unknown day is carried into the rule as 0, so the rule would match any day of June 2004.
    EXPECT_EQ(Parts(setRule.m_matchDate), std::make_tuple(2004, 6, 0));

    // Replace modes compare only as "a value" or "no value"; dates compare exactly.
    CDateFieldReplace copy = setRule;
    // The mode is changed before cloning, so the inequality below also shows that the clone
    // carries it.
    copy.m_nReplaceMode = 5;
    const std::unique_ptr<CConfigObject> clone(copy.Clone());
    EXPECT_FALSE(setRule.IsEqual(clone.get()));
    copy.m_nReplaceMode = CFieldReplace::kReplaceWithValue;
    // June 13 would match June 2004 as a condition, but the two rules still count as different.
    copy.m_matchDate = CPartialDate(2004, 6, 13);
    EXPECT_FALSE(setRule.IsEqual(&copy));
    copy.m_matchDate = setRule.m_matchDate;
    // With the mode and the match date both restored, nothing else differs between the rules.
    EXPECT_TRUE(setRule.IsEqual(&copy));
}
