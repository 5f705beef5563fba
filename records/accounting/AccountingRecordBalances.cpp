// The running balances as the accounting record offers them to the indexes and the record list.

#include "records/accounting/AccountingBalances.h"
#include "records/accounting/AccountingFields.h"
#include "records/accounting/AccountingMoney.h"
#include "records/accounting/AccountingRecord.h"
#include "store/schema/CurrencyField.h"
#include "store/schema/FieldEditors.h"

using namespace accounting_fields;

namespace {

// The amount fields' width in their definition texts.
constexpr int kBalanceWidth = 8;

// The two fields whose difference makes one balance.
struct CBalanceSides
{
    int income;
    int expense;
};

// Indexed directly by balance kind, so the rows must keep the order of the kinds: gross, net, VAT.
constexpr CBalanceSides kBalanceSides[] = {
    {kGrossIncome, kGrossExpense},
    {kNetIncome, kNetExpense},
    {kVatIncome, kVatExpense},
};

// An absent amount reads as zero.
std::int64_t StoredHundredths(const CRecord& record, int fieldId)
{
    // The cast gives null both for a missing value and for one that is not a currency field, and
    // either counts as 0.
    const auto* value =
        dynamic_cast<const CCurrencyFieldType*>(record.PeekFieldValue(fieldId, CFieldType::kCurrentValues));
    return value ? AmountHundredths(value->m_amount) : 0;
}

std::int64_t RecordBalance(const CRecord& record, int kind)
{
    // Guards the table access below; a kind outside the range adds nothing to a balance.
    if (kind < kGrossBalance || kind > kVatBalance) return 0;
    const CBalanceSides& sides = kBalanceSides[kind];
    // Income counts up and expense down: an expense of 12.50 without income gives 0 - 1250 = -1250
    // hundredths.
    return StoredHundredths(record, sides.income) - StoredHundredths(record, sides.expense);
}

} // namespace

int CAccountingRecord::GetBalanceColumnCount() const
{
    return kVatBalance;
}

int CAccountingRecord::GetBalanceValueSize() const
{
    return kAccountingBalanceSize;
}

void CAccountingRecord::GetBalanceValue(int column, BYTE* balance) const
{
    WriteAccountingBalance(balance, RecordBalance(*this, column));
}

// Carries the balance from one record to the next: 5000 before an expense of 12.50 becomes 3750.
// The previous value is read before the result is written, so both pointers may name the same
// buffer.
void CAccountingRecord::AccumulateBalance(int column, const BYTE* previous, BYTE* balance) const
{
    WriteAccountingBalance(balance, ReadAccountingBalance(previous) + RecordBalance(*this, column));
}

int CAccountingRecord::GetBalanceColumnWidth(int /*kind*/) const
{
    return kBalanceWidth;
}

CString CAccountingRecord::GetBalanceColumnHeading(int kind) const
{
    return AccountingBalanceCaption(kind);
}

CString CAccountingRecord::GetBalanceColumnKey(int kind) const
{
    return AccountingBalanceKey(kind);
}

// Formats the balance it is given, whatever the kind, with the same function DrawBalance uses, so
// text and drawn cell agree.
CString CAccountingRecord::GetBalanceEmptyText(int /*kind*/, const BYTE* balance) const
{
    return AccountingBalanceText(ReadAccountingBalance(balance));
}

void CAccountingRecord::DrawBalance(int /*kind*/, const BYTE* balance, CRegister& /*reg*/, CWnd* list,
                                    CDC* dc, const RECT& cell, BOOL selected, COLORREF textColour,
                                    COLORREF backColour) const
{
    // Decoded once for both colour and text; the caller's text colour is passed on to the colour
    // choice.
    const std::int64_t hundredths = ReadAccountingBalance(balance);
    DrawFieldCellText(list, dc, cell, selected, backColour, AccountingBalanceColour(hundredths, textColour),
                      AccountingBalanceText(hundredths));
}
