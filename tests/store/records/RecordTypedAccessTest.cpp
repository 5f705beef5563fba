#include "store/records/Record.h"
#include "store/schema/RecordSchema.h"

#include <gtest/gtest.h>

namespace {

constexpr int kTypedText = 2;
constexpr int kTypedDate = 378;
constexpr int kTypedFlag = 383;
constexpr int kTypedAmount = 388;
constexpr int kTypedNumber = 393;
constexpr int kTypedTime = 437;
constexpr int kTypedLink = 27;

class CTypedAccessRecord : public CRecord
{
public:
    CTypedAccessRecord()
    {
        static const CRecordSchema& schema = []() -> const CRecordSchema& {
            static CRecordSchema definition;
            definition.AddTextField(kTypedText, 0, "T\nT\nT\nT\n20", "");
            definition.AddDateField(kTypedDate, 0, "D\nD\nD\nD\n10");
            definition.AddChoiceField(kTypedFlag, 0, "F\nF\nF\nF\n4", nullptr, nullptr, -1, -1, -1);
            definition.AddCurrencyField(kTypedAmount, 0, "A\nA\nA\nA\n8");
            definition.AddCountField(kTypedNumber, 0, "N\nN\nN\nN\n4");
            definition.AddTimeField(kTypedTime, 0, "H\nH\nH\nH\n5");
            definition.AddLinkField(kTypedLink, 0, "L\nL\nL\nL\n20", 1, 1, "father", 1, 0);
            definition.Finish();
            return definition;
        }();
        m_pSchema = &schema;
        SizeValueArrays();
    }
    CRecord* Clone() const override { return nullptr; }
};

CCurrencyAmount Amount(DWORD value, BOOL set)
{
    CCurrencyAmount amount;
    amount.m_nValue = value;
    amount.m_bHasValue = set;
    return amount;
}

TEST(RecordTypedAccess, NumbersOutsideTheFieldLimitsEmptyTheField)
{
    const struct
    {
        int number;
        BOOL stored;
    } cases[] = {{999999999, TRUE}, {-999999999, TRUE}, {1000000000, FALSE}, {-1000000000, FALSE}};
    for (const auto& c : cases) {
        CTypedAccessRecord record;
        record.SetFieldNumber(kTypedNumber, 7);
        record.SetFieldNumber(kTypedNumber, c.number);
        EXPECT_EQ(record.GetFieldInt(kTypedNumber, -1, 0), c.stored ? c.number : -1) << c.number;
    }
}

TEST(RecordTypedAccess, EmptyingWritesOnAnEmptyFieldKeepNoPreEditCopy)
{
    CTypedAccessRecord record;
    record.SetTracking(TRUE);
    record.SetFieldNumber(kTypedNumber, 1000000000);
    record.SetFieldDate(kTypedDate, CPartialDate(0, 3, 7));
    record.SetFieldCurrency(kTypedAmount, Amount(10, FALSE));
    record.SetFieldTime(kTypedTime, 1440);
    record.SetFieldFlagOrClear(kTypedFlag, 2, 2);
    record.SetFieldLink(kTypedLink, 1048576);
    EXPECT_EQ(record.GetPreEditCopyCount(), 0);

    record.SetFieldDate(kTypedDate, CPartialDate(2004, 6, 0));
    record.SetFieldCurrency(kTypedAmount, Amount(10, TRUE));
    record.SetFieldTime(kTypedTime, 1439);
    record.SetFieldFlagOrClear(kTypedFlag, 5, 2);
    record.SetFieldLink(kTypedLink, 1048575);
    EXPECT_EQ(record.GetPreEditCopyCount(), 5);
    EXPECT_EQ(record.GetFieldInt(kTypedLink, -1, 0), 1048575);
    CPartialDate date;
    record.GetFieldTripleOrDefault(date, kTypedDate, CPartialDate(1, 1, 1), 0);
    EXPECT_EQ(date, CPartialDate(2004, 6, 0));
    CCurrencyAmount amount;
    record.GetFieldPairOrDefault(amount, kTypedAmount, 0, FALSE, 0);
    EXPECT_EQ(amount.m_nValue, 10u);
    EXPECT_EQ(record.GetFieldInt(kTypedTime, -1, 0), 1439);
    EXPECT_EQ(record.GetFieldInt(kTypedFlag, -1, 0), 1);

    // The pre-edit copies still read empty, so their defaults answer.
    record.GetFieldTripleOrDefault(date, kTypedDate, CPartialDate(1, 1, 1), 1);
    EXPECT_EQ(date, CPartialDate(1, 1, 1));
    record.GetFieldPairOrDefault(amount, kTypedAmount, 3, TRUE, 1);
    EXPECT_EQ(amount.m_nValue, 3u);
    int word = 0;
    record.GetFieldWordOrDefault(word, kTypedTime, 99, 1);
    EXPECT_EQ(word, 99);

    record.SetFieldDate(kTypedDate, CPartialDate(0, 0, 0));
    record.SetFieldCurrency(kTypedAmount, Amount(0, FALSE));
    record.SetFieldLink(kTypedLink, 1048576);
    EXPECT_TRUE(record.IsFieldEmpty(kTypedLink, 0));
    EXPECT_TRUE(record.IsFieldEmpty(kTypedDate, 0));
    EXPECT_TRUE(record.IsFieldEmpty(kTypedAmount, 0));
}

TEST(RecordTypedAccess, TextDefaultAnswersOnlyAnEmptyValue)
{
    CTypedAccessRecord record;
    EXPECT_STREQ(record.GetFieldTextOrDefault(kTypedText, "none", 0), "none");
    EXPECT_STREQ(record.GetFieldTextOrDefault(kTypedText, nullptr, 0), "");
    record.SetFieldText(kTypedText, CString());
    EXPECT_STREQ(record.GetFieldTextOrDefault(kTypedText, "none", 0), "");
}

// A column or condition may name a field of another record type (an index's column read over a
// register whose type lacks it): every read answers empty, in every build, and no write lands anywhere.
TEST(RecordTypedAccess, AFieldTheTypeLacksReadsEmptyAndTakesNoWrites)
{
    constexpr int kLackedField = 84;
    CTypedAccessRecord record;
    record.SetFieldText(kLackedField, "stray");
    record.SetFieldFlag(kLackedField, TRUE);
    record.SetFieldNumber(kLackedField, 5);
    record.SetFieldDate(kLackedField, CPartialDate(2, 3, 2001));
    record.SetFieldTime(kLackedField, 60);
    record.SetFieldCurrency(kLackedField, Amount(12, TRUE));
    record.SetFieldLink(kLackedField, 3);
    record.ClearField(kLackedField);
    for (int valueSet : {0, 1, 2}) {
        EXPECT_EQ(record.PeekFieldValue(kLackedField, valueSet), nullptr) << valueSet;
        EXPECT_EQ(record.GetTypedFieldValue(kLackedField, valueSet), nullptr) << valueSet;
        EXPECT_TRUE(record.IsFieldEmpty(kLackedField, valueSet)) << valueSet;
        EXPECT_STREQ(record.GetFieldText(kLackedField, valueSet), "") << valueSet;
        EXPECT_STREQ(record.GetFieldTextOrDefault(kLackedField, "none", valueSet), "none") << valueSet;
        EXPECT_EQ(record.GetFieldInt(kLackedField, -1, valueSet), -1) << valueSet;
        EXPECT_FALSE(record.GetFieldPair(kLackedField, valueSet).m_bHasValue) << valueSet;
        CCurrencyAmount pair;
        record.GetFieldPairOrDefault(pair, kLackedField, 7, TRUE, valueSet);
        EXPECT_EQ(pair.m_nValue, 7u) << valueSet;
        CPartialDate date;
        record.GetFieldTripleOrDefault(date, kLackedField, CPartialDate(1, 1, 1), valueSet);
        EXPECT_EQ(date, CPartialDate(1, 1, 1)) << valueSet;
    }
    for (int id : {kTypedText, kTypedDate, kTypedFlag, kTypedAmount, kTypedNumber, kTypedTime, kTypedLink})
        EXPECT_EQ(record.PeekFieldValue(id, 0), nullptr) << "the stray writes reached field " << id;
}

TEST(RecordTypedAccess, AReadOrWriteOfAnotherKindLeavesTheFieldAlone)
{
    CTypedAccessRecord record;
    record.SetFieldNumber(kTypedNumber, 42);
    record.SetFieldText(kTypedText, "cavy");
    record.SetFieldDate(kTypedDate, CPartialDate(2, 3, 2001));
    record.SetFieldCurrency(kTypedAmount, Amount(1250, TRUE));

    record.SetFieldText(kTypedNumber, "12");
    record.SetFieldFlag(kTypedText, TRUE);
    record.SetFieldDate(kTypedAmount, CPartialDate(4, 5, 2002));
    record.SetFieldTime(kTypedDate, 60);
    record.SetFieldCurrency(kTypedText, Amount(7, TRUE));
    record.SetFieldNumber(kTypedDate, 9);
    record.SetFieldLink(kTypedNumber, 3);

    EXPECT_EQ(record.GetFieldInt(kTypedNumber, -1, 0), 42);
    EXPECT_STREQ(record.GetFieldText(kTypedText, 0), "cavy");
    CPartialDate date;
    record.GetFieldTripleOrDefault(date, kTypedDate, CPartialDate(), 0);
    EXPECT_EQ(date, CPartialDate(2, 3, 2001));
    EXPECT_EQ(record.GetFieldPair(kTypedAmount, 0).m_nValue, 1250u);

    EXPECT_STREQ(record.GetFieldText(kTypedNumber, 0), "");
    EXPECT_STREQ(record.GetFieldTextOrDefault(kTypedAmount, "none", 0), "none");
    EXPECT_FALSE(record.GetFieldPair(kTypedText, 0).m_bHasValue);
    CPartialDate fallback;
    record.GetFieldTripleOrDefault(fallback, kTypedNumber, CPartialDate(1, 1, 1), 0);
    EXPECT_EQ(fallback, CPartialDate(1, 1, 1));
}

} // namespace
