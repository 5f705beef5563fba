// The flags and the entry stamp an accounting record derives from its other fields.

#include "records/accounting/AccountingFields.h"
#include "records/accounting/AccountingRecord.h"
#include "values/CurrencyAmount.h"
#include "values/PartialDate.h"
#include "values/TimeOfDayValue.h"

using namespace accounting_fields;

namespace {

// One past the last minute a stored entry time may hold, which runs from 0 to 1439.
constexpr int kMinutesPerDay = 24 * 60;

CPartialDate Today()
{
    CPartialDate today;
    today.SetToday();
    return today;
}

int MinutesNow()
{
    CTimeOfDay now;
    return TimeOfDayMinutes(now);
}

// Written only when it changes, so that an unchanged flag leaves no earlier value behind.
void SetDerivedFlag(CRecord& record, int fieldId, BOOL value)
{
    // Emptiness is tested first, because an empty field would read as the default 0 and pass for a
    // stored FALSE.
    if (record.IsFieldEmpty(fieldId, CFieldType::kCurrentValues) ||
        record.GetFieldInt(fieldId, 0, CFieldType::kCurrentValues) != value)
        record.SetFieldFlag(fieldId, value);
}

} // namespace

void CAccountingRecord::InitNew(const CObArray& presets, DWORD flags)
{
    CRecord::InitNew(presets, flags);
    SetFieldFlag(kPaid, FALSE);
    SetFieldFlag(kIsExpense, TRUE);
    SetFieldDate(kDateEntered, Today());
    SetFieldTime(kTimeEntered, MinutesNow());
}

void CAccountingRecord::UpdateDerivedFields(int /*transactionMode*/)
{
    UpdatePaidAndExpenseFlags();
}

void CAccountingRecord::RefreshDerivedFields()
{
    UpdatePaidAndExpenseFlags();
}

void CAccountingRecord::UpdatePaidAndExpenseFlags()
{
    const CCurrencyAmount netIncome = GetFieldPair(kNetIncome, CFieldType::kCurrentValues);
    // The OR is zero only when both parts are: 0.00 counts as no income, 0.05 as income. The sign
    // plays no part, so -20.00 makes the record an income too.
    const BOOL isIncome =
        netIncome.m_bHasValue && (netIncome.GetWholeUnits() | netIncome.GetHundredths()) != 0;
    SetDerivedFlag(*this, kIsExpense, !isIncome);
    // The flag follows the payment date alone, so a paid flag set by hand is undone here while
    // that date is empty.
    SetDerivedFlag(*this, kPaid, !IsFieldEmpty(kDatePaid, CFieldType::kCurrentValues));
    if (IsFieldEmpty(kDateEntered, CFieldType::kCurrentValues)) SetFieldDate(kDateEntered, Today());
    const int entered = GetFieldInt(kTimeEntered, -1, CFieldType::kCurrentValues);
    // Date and time are filled separately. A stored time of 1440 is replaced like an empty one,
    // while a date already present stays.
    if (IsFieldEmpty(kTimeEntered, CFieldType::kCurrentValues) || entered < 0 || entered >= kMinutesPerDay)
        SetFieldTime(kTimeEntered, MinutesNow());
}
