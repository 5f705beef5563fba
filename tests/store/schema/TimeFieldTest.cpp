/*
 * Checks the time-of-day field from its value to its stored bytes. A time is held as minutes since
 * midnight, 0 to 1439, with NO_TIME for an empty field. Values, sort items, conditions and replace
 * rules share that number, so the tests drive each of them with the same few times and compare
 * results with tables of expected outcomes. The clock format and the current time are global
 * settings, which the fixture sets before a test and puts back after it. The archive tests compare
 * exact bytes, so they fix the file format.
 */
#include "store/schema/TimeField.h"

#include "persist/FileFormatException.h"
#include "persist/ObjectOwnerArray.h"
#include "persist/PreferenceValues.h"
#include "platform/base/Exception.h"
#include "resources/resource.h"
#include "store/schema/ConditionEntry.h"
#include "store/schema/SortItemList.h"
#include "tests/persist/ArchiveHex.h"
#include "tests/store/schema/FieldFixtures.h"
#include "values/TimeOfDayValue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

using archive_hex::Loaded;
using archive_hex::Stored;
using archive_hex::WithoutSpaces;
using field_fixtures::CFakeRecord;

// TimeCreated: a time field of every record, and in the field table.
constexpr int kTimeFieldId = 437;

// Minutes since midnight: Clock(7, 30) is 450 and Clock(23, 59) is 1439, the last minute of the
// day.
int Clock(int hours, int minutes)
{
    return hours * 60 + minutes;
}

struct CTimeSchema
{
    CTimeSchema()
    {
        schema.AddTimeField(kTimeFieldId, 0, "Created\nCreated\nCreated\nTimeCreated\n5");
        schema.Finish();
    }
    CRecordSchema schema;
};

// Goes through SetMinutes instead of writing m_nMinutes, because the value also carries an empty
// flag that has to agree with the minutes.
CTimeFieldType TimeValue(int minutes)
{
    CTimeFieldType value;
    value.m_nFieldId = kTimeFieldId;
    value.SetMinutes(minutes);
    return value;
}

// Mode 0 compares by the operator, 1 accepts any set time and 2 accepts only an empty field. The
// operator and minutes have no say in modes 1 and 2.
CTimeFieldCondition TimeCondition(int mode, int op, int minutes)
{
    CTimeFieldCondition condition;
    condition.m_nFieldId = kTimeFieldId;
    condition.m_nMode = mode;
    condition.m_nOperator = op;
    condition.m_nMinutes = minutes;
    return condition;
}

// Pins the clock preference and the time of day for one test.
class TimeFieldTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The old setting is kept because the preference is global and other tests in the same
        // program read it too. TearDown also runs when an ASSERT leaves the test early.
        m_bSaved24Hour = Use24HourClock;
        Use24HourClock = TRUE;
    }
    void TearDown() override
    {
        Use24HourClock = m_bSaved24Hour;
        SetTimeOfDayForTests(NO_TIME);
    }
    CTimeSchema m_fixture;

private:
    BOOL m_bSaved24Hour = TRUE;
};

TEST_F(TimeFieldTest, KeysSortInTheOrderOfCompareWithEmptiesLastBothWays)
{
    // Two empty values at positions 0 and 3 make a tie, and midnight, stored as 0, makes sure that
    // a zero is not taken for an empty value.
    const std::vector<int> stored = {NO_TIME, Clock(12, 0), 0, NO_TIME, Clock(23, 59), Clock(7, 30)};
    std::vector<std::unique_ptr<CFakeRecord>> records;
    for (int minutes : stored) {
        records.push_back(std::make_unique<CFakeRecord>(m_fixture.schema));
        static_cast<CTimeFieldType*>(records.back()->GetFieldValueForEdit(kTimeFieldId))->SetMinutes(minutes);
    }
    for (int ascending : {1, 0}) {
        CTimeFieldItem item;
        item.m_nFieldId = kTimeFieldId;
        item.SetAscending(ascending);
        std::vector<int> byCompare(stored.size());
        for (size_t i = 0; i < stored.size(); ++i)
            byCompare[i] = int(i);
        std::vector<int> byKeys = byCompare;
        auto value = [&](int i) { return records[size_t(i)]->GetTypedFieldValue(kTimeFieldId, 0); };
        // Compare is given the sort item and applies the direction itself, so the result is used
        // as it is for both directions.
        std::stable_sort(byCompare.begin(), byCompare.end(), [&](int i, int j) {
            return value(i)->Compare(*value(j), m_fixture.schema, item, 0) < 0;
        });
        // The buffer comes from the item and has one slot per record. The slots are filled by
        // position, so index i means the same record in both sorts.
        CSortKeyBuffer* keys = item.AllocKeys(int(stored.size()));
        for (size_t i = 0; i < stored.size(); ++i)
            item.LoadKey(*keys, int(i), *records[i], 0);
        std::stable_sort(byKeys.begin(), byKeys.end(),
                         [&](int i, int j) { return item.CompareKeys(*keys, i, j) < 0; });
        // The order keys a fast sort uses give the same order.
        std::vector<ULONGLONG> orderKeys(stored.size());
        // The order keys are requested in the order already found by Compare and have to come out
        // non-decreasing. This holds for descending sorts too: the direction is built into the
        // numbers, so a plain ascending sort of them is enough.
        keys->AppendOrderKeys(byCompare.data(), int(byCompare.size()), ascending, orderKeys.data());
        EXPECT_TRUE(std::is_sorted(orderKeys.begin(), orderKeys.end())) << "ascending " << ascending;
        CFieldItem::FreeKeys(keys);

        std::vector<int> order;
        for (int i : byCompare)
            order.push_back(stored[size_t(i)]);
        const std::vector<int> expected =
            ascending ? std::vector<int>{0, Clock(7, 30), Clock(12, 0), Clock(23, 59), NO_TIME, NO_TIME}
                      : std::vector<int>{Clock(23, 59), Clock(12, 0), Clock(7, 30), 0, NO_TIME, NO_TIME};
        EXPECT_EQ(order, expected) << "ascending " << ascending;
        // The positions themselves must agree, not only the times. Both sorts are stable and start
        // from the same list, so the tied empties stay as 0 then 3. Ascending gives 2, 5, 1, 4, 0,
        // 3 and descending gives 4, 1, 5, 2, 0, 3.
        EXPECT_EQ(byKeys, byCompare) << "ascending " << ascending;
    }
}

TEST_F(TimeFieldTest, KeysNeverLoadedReadAsNoTime)
{
    CTimeFieldItem item;
    item.m_nFieldId = kTimeFieldId;
    // Both slots are left as AllocKeys made them. They must compare equal, so a slot that LoadKey
    // did not reach needs a defined starting value.
    CSortKeyBuffer* keys = item.AllocKeys(2);
    EXPECT_EQ(item.CompareKeys(*keys, 0, 1), 0);
    CFieldItem::FreeKeys(keys);
}

TEST_F(TimeFieldTest, ConditionsHoldByTheirOperator)
{
    // Noon is tested against itself and against a minute on either side to separate the strict
    // operators from the inclusive ones. An empty value fails even "not equal", because an
    // operator only judges times that are set. An unknown operator matches nothing.
    const struct
    {
        int value;
        int mode;
        int op;
        int comparand;
        BOOL holds;
    } cases[] = {
        {Clock(12, 0), 0, kTimeOpLater, Clock(12, 0), FALSE},
        {Clock(12, 1), 0, kTimeOpLater, Clock(12, 0), TRUE},
        {NO_TIME, 0, kTimeOpLater, Clock(12, 0), FALSE},
        {NO_TIME, 0, kTimeOpNotEqual, Clock(12, 0), FALSE},
        {Clock(12, 0), 0, kTimeOpLaterOrEqual, Clock(12, 0), TRUE},
        {Clock(11, 59), 0, kTimeOpEarlier, Clock(12, 0), TRUE},
        {Clock(12, 0), 0, kTimeOpEarlierOrEqual, Clock(12, 0), TRUE},
        {Clock(12, 0), 0, kTimeOpEqual, Clock(12, 0), TRUE},
        {Clock(12, 0), 0, kTimeOpNotEqual, Clock(12, 0), FALSE},
        {Clock(12, 0), 0, 6, Clock(12, 0), FALSE}, // an unknown operator
        {Clock(12, 0), 1, kTimeOpEqual, NO_TIME, TRUE},
        {Clock(12, 0), 2, kTimeOpEqual, NO_TIME, FALSE},
        {NO_TIME, 1, kTimeOpEqual, NO_TIME, FALSE},
        {NO_TIME, 2, kTimeOpEqual, NO_TIME, TRUE},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimeValue(c.value).Matches(m_fixture.schema, TimeCondition(c.mode, c.op, c.comparand), 0),
                  c.holds)
            << c.value << " mode " << c.mode << " op " << c.op;
    }
}

TEST_F(TimeFieldTest, SearchKeysFollowTheOperator)
{
    // Earlier needs only an upper end and later only a lower one, while equal needs both. Not
    // equal selects times on both sides of the comparand, which a single range cannot express, so
    // it offers none. The modes for any value and no value offer none either.
    const struct
    {
        int mode;
        int op;
        BOOL usable;
        bool low;
        bool high;
    } ranges[] = {{0, kTimeOpEqual, TRUE, true, true},    {0, kTimeOpNotEqual, FALSE, false, false},
                  {0, kTimeOpEarlier, TRUE, false, true}, {0, kTimeOpEarlierOrEqual, TRUE, false, true},
                  {0, kTimeOpLater, TRUE, true, false},   {0, kTimeOpLaterOrEqual, TRUE, true, false},
                  {1, kTimeOpEqual, FALSE, false, false}, {2, kTimeOpEqual, FALSE, false, false}};
    for (const auto& r : ranges) {
        CFieldItem* item = nullptr;
        CFieldType *low = nullptr, *high = nullptr;
        EXPECT_EQ(TimeCondition(r.mode, r.op, Clock(9, 0)).GetIndexRange(item, low, high), r.usable) << r.op;
        // The caller owns whatever the call hands out. The pointers start as null, so wrapping
        // them is harmless when no range was made.
        std::unique_ptr<CFieldItem> ownedItem(item);
        std::unique_ptr<CFieldType> ownedLow(low), ownedHigh(high);
        EXPECT_EQ(low != nullptr, r.low) << r.op;
        EXPECT_EQ(high != nullptr, r.high) << r.op;
        if (!r.usable) continue;
        ASSERT_TRUE(item->IsKindOf(RUNTIME_CLASS(CTimeFieldItem)));
        EXPECT_TRUE(item->m_bAscending);
        const CTimeFieldType nine = TimeValue(Clock(9, 0));
        // The end is the comparand itself for the strict operators too. Later than 9:00 and later
        // than or equal to 9:00 both give 9:00 as the low end, so the range alone does not tell
        // them apart.
        EXPECT_TRUE(nine.IsEqual(low ? low : high));
    }
}

TEST_F(TimeFieldTest, NewConditionsAndRulesStartFromTheTimeNow)
{
    SetTimeOfDayForTests(Clock(14, 7));
    std::unique_ptr<CFieldCondition> made(TimeValue(NO_TIME).CreateCondition(kTimeFieldId));
    // The cast to a const reference makes it possible to take the address of the temporary
    // condition, which lives until the end of this full expression, long enough for IsEqual.
    EXPECT_TRUE(
        made->IsEqual(&static_cast<const CConfigObject&>(TimeCondition(0, kTimeOpEqual, Clock(14, 7)))));
    CString text;
    made->Describe(text, m_fixture.schema);
    EXPECT_EQ(text, "equal to 14:07");

    // From an empty value the rule looks for empty fields, yet its match time is still filled with
    // the current time, 14:07. From a set value it looks for that time instead.
    std::unique_ptr<CFieldReplace> fromEmpty(TimeValue(NO_TIME).CreateReplace(kTimeFieldId));
    const auto& emptyRule = static_cast<const CTimeFieldReplace&>(*fromEmpty);
    EXPECT_EQ(emptyRule.m_nMatchMode, CFieldReplace::kMatchNotSet);
    EXPECT_EQ(emptyRule.m_nMatchMinutes, Clock(14, 7));
    EXPECT_EQ(emptyRule.m_nReplacementMinutes, Clock(14, 7));
    std::unique_ptr<CFieldReplace> fromSet(TimeValue(Clock(8, 15)).CreateReplace(kTimeFieldId));
    const auto& setRule = static_cast<const CTimeFieldReplace&>(*fromSet);
    EXPECT_EQ(setRule.m_nMatchMode, CFieldReplace::kMatchSpecific);
    EXPECT_EQ(setRule.m_nMatchMinutes, Clock(8, 15));

    CObjectOwnerArray conditions;
    // An empty value cannot be found by an equality test, since operators reject empty fields. It
    // therefore turns into a condition of the no-value mode, while 8:15 turns into "equal to
    // 8:15".
    TimeValue(NO_TIME).AppendEqualCondition(conditions);
    TimeValue(Clock(8, 15)).AppendEqualCondition(conditions);
    ASSERT_EQ(conditions.GetSize(), 2);
    EXPECT_EQ(static_cast<CFieldCondition*>(conditions[0])->m_nMode, CFieldCondition::kNoValue);
    const CTimeFieldCondition quarterPast = TimeCondition(0, kTimeOpEqual, Clock(8, 15));
    EXPECT_TRUE(static_cast<CConfigObject*>(conditions[1])->IsEqual(&quarterPast));
}

TEST_F(TimeFieldTest, DescriptionsUseTheClockOfThePreferences)
{
    // The same string is used for all the calls, so those that expect an empty text also show that
    // the previous text is removed.
    CString text;
    TimeCondition(0, kTimeOpLater, Clock(12, 0)).Describe(text, m_fixture.schema);
    EXPECT_EQ(text, "later than 12:00");
    Use24HourClock = FALSE;
    TimeCondition(0, kTimeOpEarlierOrEqual, Clock(21, 5)).Describe(text, m_fixture.schema);
    EXPECT_EQ(text, "earlier than or equal to 9:05pm");
    // Midnight is minute 0 and reads 12:00am on the 12-hour clock, not 0:00am and not empty.
    TimeValue(0).GetText(text, m_fixture.schema);
    EXPECT_EQ(text, "12:00am");
    TimeCondition(0, kTimeOpEqual, NO_TIME).Describe(text, m_fixture.schema);
    EXPECT_EQ(text, "");
    TimeCondition(2, kTimeOpEqual, NO_TIME).Describe(text, m_fixture.schema);
    EXPECT_EQ(text, "No Value");
    TimeValue(NO_TIME).GetText(text, m_fixture.schema);
    EXPECT_EQ(text, "");
    // The canonical text keeps the 24-hour form although the preference is still set to 12 hours
    // here, so it does not depend on the user's settings.
    TimeValue(Clock(21, 5)).GetCanonicalText(text);
    EXPECT_EQ(text, "21:05");
}

TEST_F(TimeFieldTest, ReplaceChangesOnlyWhatTheFindPartSelects)
{
    // Match modes are 0 for the operator, 1 for any set time and 2 for an empty field. Replace
    // mode 0 writes the given time and 1 empties the field.
    auto rule = [](int matchMode, int op, int match, int replaceMode, int replacement) {
        CTimeFieldReplace r;
        r.m_nFieldId = kTimeFieldId;
        r.m_nMatchMode = matchMode;
        r.m_nOperator = op;
        r.m_nMatchMinutes = match;
        r.m_nReplaceMode = replaceMode;
        r.m_nReplacementMinutes = replacement;
        return r;
    };
    // Turns times before 9:00 into 10:00: 8:30 is changed, but 9:00 is not, and an empty field is
    // not earlier than anything.
    const CTimeFieldReplace beforeNine = rule(0, kTimeOpEarlier, Clock(9, 0), 0, Clock(10, 0));
    const struct
    {
        int before;
        CTimeFieldReplace rule;
        BOOL changed;
        int after;
    } cases[] = {
        {Clock(8, 30), beforeNine, TRUE, Clock(10, 0)},
        {Clock(9, 0), beforeNine, FALSE, Clock(9, 0)},
        {NO_TIME, beforeNine, FALSE, NO_TIME},
        {NO_TIME, rule(2, 0, NO_TIME, 0, Clock(6, 0)), TRUE, Clock(6, 0)},
        {Clock(6, 0), rule(1, 0, NO_TIME, 0, Clock(6, 0)), FALSE, Clock(6, 0)},
        {Clock(6, 0), rule(1, 0, NO_TIME, 1, 0), TRUE, NO_TIME},
        {NO_TIME, rule(2, 0, NO_TIME, 1, 0), FALSE, NO_TIME},
        {Clock(6, 0), rule(1, 0, NO_TIME, 0, 1440), TRUE, NO_TIME},
    };
    for (const auto& c : cases) {
        CTimeFieldType value = TimeValue(c.before);
        // The result tells whether the value changed, not whether the rule selected it. Writing
        // 6:00 over 6:00 and emptying an empty field both return FALSE. A replacement of 1440 lies
        // one past the last minute and leaves the field empty.
        EXPECT_EQ(value.ApplyReplace(c.rule), c.changed) << c.before;
        const CTimeFieldType expected = TimeValue(c.after);
        EXPECT_TRUE(value.IsEqual(&expected)) << c.before;
        EXPECT_EQ(value.m_nMinutes, c.after) << c.before;
    }
}

TEST_F(TimeFieldTest, ImportReadsTypedTimes)
{
    const CTimeFieldType prototype = TimeValue(NO_TIME);
    const struct
    {
        const char* text;
        int count;
        // Empty text is valid input and yields one empty value. Text that is no time, or an hour
        // of 25, yields no value at all.
        int minutes;
    } cases[] = {{"", 1, NO_TIME}, {"later", 0, 0}, {"25:00", 0, 0}, {"7:05", 1, Clock(7, 5)}};
    // One array serves all the cases, so ParseText has to clear what it finds there: "later"
    // expects a size of 0 right after the first case left one value.
    CObjectOwnerArray values;
    for (const auto& c : cases) {
        EXPECT_EQ(prototype.ParseText(m_fixture.schema, c.text, "", values), c.count) << c.text;
        ASSERT_EQ(values.GetSize(), c.count) << c.text;
        if (!c.count) continue;
        const auto* value = static_cast<const CTimeFieldType*>(values[0]);
        EXPECT_EQ(value->m_nFieldId, kTimeFieldId);
        EXPECT_EQ(value->m_nMinutes, c.minutes) << c.text;
        EXPECT_EQ(value->m_bEmpty != 0, c.minutes == NO_TIME) << c.text;
    }
}

TEST_F(TimeFieldTest, OutputIsTheShownTimeWhateverTheOptions)
{
    // Options meant for other kinds of fields must not change the text. The old content "stale"
    // has to be replaced, not extended, and the hour gets two digits.
    CStringArray options;
    options.Add("element=Hour");
    options.Add("filename");
    CString text = "stale";
    TimeValue(Clock(7, 5)).GetOutputText(text, m_fixture.schema, 0, options, 0);
    EXPECT_STREQ(text, "07:05");
    TimeValue(NO_TIME).GetOutputText(text, m_fixture.schema, 0, options, 0);
    EXPECT_STREQ(text, "");
}

// The message id and sub-code of the file-format error that reading `hex` raises; (0, -1) for none,
// (-1, -1) for the archive's own exception.
std::pair<int, int> TimeStoredErrorOf(const char* hex, CConfigObject& object)
{
    try {
        Loaded(WithoutSpaces(hex), [&](CArchive& ar) { object.Serialize(ar); });
    } catch (CFileFormatException& e) {
        return {e.m_nMessageId, e.m_nSubCode};
    } catch (CArchiveException&) {
        return {-1, -1};
    }
    return {0, -1};
}

TEST_F(TimeFieldTest, ConditionsStoreTheirOperatorAndMinutesPlusOne)
{
    const CTimeFieldCondition condition = TimeCondition(0, kTimeOpLater, Clock(12, 0));
    // Low bytes come first: b501 is field 437 and d102 is 721, which is noon's 720 plus one. The
    // tag 9e and format 00 come before the operator, here 04.
    const char* golden = "88 01 b501 00  9e 00 04 d102";
    // Serialize both reads and writes, so it is not const and the constant condition has to be
    // cast.
    EXPECT_EQ(Stored([&](CArchive& ar) { const_cast<CTimeFieldCondition&>(condition).Serialize(ar); }),
              WithoutSpaces(golden));
    CTimeFieldCondition back;
    EXPECT_EQ(TimeStoredErrorOf(golden, back), std::make_pair(0, -1));
    EXPECT_TRUE(back.IsEqual(&condition));

    CTimeFieldCondition noTime;
    // Adding one keeps 0000 free for no time, so midnight is stored as 0100.
    EXPECT_EQ(TimeStoredErrorOf("88 01 b501 02  9e 00 00 0000", noTime), std::make_pair(0, -1));
    EXPECT_EQ(noTime.m_nMinutes, NO_TIME);

    const struct
    {
        const char* hex;
        std::pair<int, int> error;
    } damaged[] = {
        {"88 01 b501 00  9e 00 00 a105", {-1, -1}},
        {"88 01 b501 00  9d 00 00 0100", {IDS_FILE_TIME_OF_DAY_FIELD_MATCH_DATA_EXPECTED, 1}},
        {"88 01 b501 00  9e 01 00 0100", {IDS_FILE_UNSUPPORTED_TIME_OF_DAY_FIELD_MATCH_DATA_FORMAT, 2}},
    };
    for (const auto& d : damaged) {
        CTimeFieldCondition read;
        EXPECT_EQ(TimeStoredErrorOf(d.hex, read), d.error) << d.hex;
        // A failed load must leave the operator and the minutes at equal and no time, so the
        // out-of-range number from the first case must not be kept.
        EXPECT_EQ(read.m_nOperator, kTimeOpEqual) << d.hex;
        EXPECT_EQ(read.m_nMinutes, NO_TIME) << d.hex;
    }
}

TEST_F(TimeFieldTest, SortItemsAndConditionsTravelBehindClassCodeSix)
{
    // SerializeSortItem takes the pointer by reference, because loading sets it to a newly made
    // object. The raw pointer is therefore kept beside the unique_ptr that owns the item.
    CFieldItem* item = new CTimeFieldItem;
    item->m_nFieldId = kTimeFieldId;
    item->m_bAscending = 0;
    std::unique_ptr<CFieldItem> owned(item);
    const std::string itemBytes = Stored([&](CArchive& ar) { SerializeSortItem(ar, item, FALSE); });
    // After the leading 90 00 comes the class code 06, which tells the loader what to create. The
    // direction byte is 00 for descending, and 9d 00 is the tag and format of a time sort item.
    EXPECT_EQ(itemBytes, WithoutSpaces("90 00 06  83 00 b501 00  9d 00"));
    CFieldItem* itemBack = nullptr;
    Loaded(itemBytes, [&](CArchive& ar) { SerializeSortItem(ar, itemBack, FALSE); });
    std::unique_ptr<CFieldItem> ownedBack(itemBack);
    ASSERT_NE(itemBack, nullptr);
    EXPECT_TRUE(itemBack->IsSame(*item));
    // Sort items use tag 9d and conditions 9e. Giving each the other's tag, here and in the
    // damaged conditions above, shows that the two are not interchangeable.
    CTimeFieldItem wrongTag;
    EXPECT_EQ(TimeStoredErrorOf("83 00 b501 01  9e 00", wrongTag),
              std::make_pair(IDS_FILE_TIME_OF_DAY_FIELD_COMPARISON_DATA_EXPECTED, 1));
    CTimeFieldItem wrongVersion;
    EXPECT_EQ(TimeStoredErrorOf("83 00 b501 01  9d 01", wrongVersion),
              std::make_pair(IDS_FILE_UNSUPPORTED_TIME_OF_DAY_FIELD_COMPARISON_DATA_FORMAT, 2));

    // Midnight is used here because its minutes are 0: it has to be stored as 0100 and come back
    // as a set time.
    CFieldCondition* condition = new CTimeFieldCondition(TimeCondition(0, kTimeOpEqual, 0));
    std::unique_ptr<CFieldCondition> ownedCondition(condition);
    const std::string conditionBytes =
        Stored([&](CArchive& ar) { SerializeConditionEntry(ar, condition, false); });
    EXPECT_EQ(conditionBytes, WithoutSpaces("8f 00 06  88 01 b501 00  9e 00 00 0100"));
    CFieldCondition* conditionBack = nullptr;
    Loaded(conditionBytes, [&](CArchive& ar) { SerializeConditionEntry(ar, conditionBack, false); });
    std::unique_ptr<CFieldCondition> ownedConditionBack(conditionBack);
    ASSERT_NE(conditionBack, nullptr);
    EXPECT_TRUE(conditionBack->IsEqual(condition));
}

} // namespace
