/*
 * Checks the values an accounting record works out for itself: the paid and expense flags and the
 * date and time of entry. InitNew sets them on a new record; UpdateDerivedFields and
 * RefreshDerivedFields bring the flags back in line with the net income and the payment date. The
 * stamp is read from a clock that the fixture replaces, so the expected dates and minutes are
 * fixed numbers.
 */
#include "records/accounting/AccountingFields.h"
#include "records/accounting/AccountingRecord.h"
#include "values/Calendar.h"
#include "values/CurrencyAmount.h"
#include "values/PartialDate.h"
#include "values/TimeOfDayValue.h"

#include <gtest/gtest.h>

using namespace accounting_fields;

namespace {

// A fixed clock for each test, returned to the real one afterwards.
class AccountingFlags : public ::testing::Test
{
protected:
    // 600 minutes past midnight is 10:00, which the tests expect back as the entry time.
    void SetUp() override { SetClock(2026, 3, 4, 600); }
    void TearDown() override
    {
        SetTodayForTests(0, 0, 0);
        SetTimeOfDayForTests(NO_TIME);
    }
    static void SetClock(int year, int month, int day, int minutes)
    {
        SetTodayForTests(year, month, day);
        SetTimeOfDayForTests(minutes);
    }
    static int Flag(CRecord& record, int fieldId)
    {
        // A flag must be stored, not merely read as zero: an empty field fails here, and the
        // default of -1 cannot pass for 0 or 1.
        EXPECT_FALSE(record.IsFieldEmpty(fieldId, CFieldType::kCurrentValues)) << fieldId;
        return record.GetFieldInt(fieldId, -1, CFieldType::kCurrentValues);
    }
    static CCurrencyAmount Amount(double value)
    {
        CCurrencyAmount amount;
        amount.FromDouble(value);
        // Marks the amount as present, so that Amount(0.0) is a stored zero and not an empty
        // field.
        amount.m_bHasValue = TRUE;
        return amount;
    }
};

TEST_F(AccountingFlags, ANewRecordIsAnUnpaidExpenseStampedNow)
{
    CAccountingRecord record;
    record.InitNew(CObArray(), 0);
    EXPECT_EQ(Flag(record, kPaid), 0);
    EXPECT_EQ(Flag(record, kIsExpense), 1);
    CPartialDate entered;
    record.GetFieldTripleOrDefault(entered, kDateEntered, CPartialDate(), CFieldType::kCurrentValues);
    EXPECT_EQ(entered, CPartialDate(2026, 3, 4));
    EXPECT_EQ(record.GetFieldInt(kTimeEntered, -1, CFieldType::kCurrentValues), 600);
}

TEST_F(AccountingFlags, TheFlagsFollowTheNetIncomeAndThePaymentDate)
{
    CAccountingRecord record;
    record.InitNew(CObArray(), 0);

    // A net income of nothing is still an expense.
    record.SetFieldCurrency(kNetIncome, Amount(0.0));
    record.UpdateDerivedFields(0);
    EXPECT_EQ(Flag(record, kIsExpense), 1);
    EXPECT_EQ(Flag(record, kPaid), 0);

    record.SetFieldCurrency(kNetIncome, Amount(50.0));
    record.SetFieldDate(kDatePaid, CPartialDate(2026, 3, 1));
    record.UpdateDerivedFields(0);
    EXPECT_EQ(Flag(record, kIsExpense), 0);
    EXPECT_EQ(Flag(record, kPaid), 1);

    // Only the payment date goes; the net income of 50.00 stays, so the record falls back to
    // unpaid but remains an income.
    record.ClearField(kDatePaid);
    record.RefreshDerivedFields();
    EXPECT_EQ(Flag(record, kPaid), 0);
    EXPECT_EQ(Flag(record, kIsExpense), 0);
}

TEST_F(AccountingFlags, TheEntryStampIsFilledOnlyWhereEmpty)
{
    CAccountingRecord record;
    record.InitNew(CObArray(), 0);
    // The clock moves on to 01:15 on a day of the next year, so a stamp written a second time
    // would show as a changed date and time.
    SetClock(2027, 1, 2, 75);
    record.UpdateDerivedFields(0);
    CPartialDate entered;
    record.GetFieldTripleOrDefault(entered, kDateEntered, CPartialDate(), CFieldType::kCurrentValues);
    EXPECT_EQ(entered, CPartialDate(2026, 3, 4));
    EXPECT_EQ(record.GetFieldInt(kTimeEntered, -1, CFieldType::kCurrentValues), 600);

    // A record stored without a stamp gets the moment it is next saved.
    CAccountingRecord unstamped;
    unstamped.UpdateDerivedFields(0);
    unstamped.GetFieldTripleOrDefault(entered, kDateEntered, CPartialDate(), CFieldType::kCurrentValues);
    EXPECT_EQ(entered, CPartialDate(2027, 1, 2));
    EXPECT_EQ(unstamped.GetFieldInt(kTimeEntered, -1, CFieldType::kCurrentValues), 75);
    EXPECT_EQ(Flag(unstamped, kIsExpense), 1);
    EXPECT_EQ(Flag(unstamped, kPaid), 0);
}

} // namespace
