/*
 * Books a fee as an accounting record. The questions come first and the record is created after
 * them, so a refusal up to that point leaves nothing to undo. The new record is filled from the
 * booking, completed from its net amount and handed to the accounting register for entry. Once it
 * is entered, the caller's record is flagged and an income may be offered for printing.
 */
#include "records/accounting/FeeAccounting.h"

#include "persist/UiServices.h"
#include "records/accounting/AccountingCompletion.h"
#include "records/accounting/AccountingFields.h"
#include "records/accounting/AccountingSchema.h"
#include "records/accounting/InvoiceOffer.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterHook.h"
#include "store/registers/UpdateLock.h"

#include <memory>

namespace af = accounting_fields;

namespace {

// Sets just the net amount, on the side the booking names; the gross and the VAT are left to the
// completion step that BookFee runs next.
void FillAccountingRecord(CRecord& record, const CFeeBooking& booking, BOOL paid)
{
    record.SetFieldDate(af::kDate, booking.m_date);
    record.SetFieldLink(af::kContact, booking.m_nContact);
    record.SetFieldLink(af::kAnimal, booking.m_nAnimal);
    // Left unset, the field is still empty when the entry sheet opens, and the sheet then proposes
    // the first of the user's own contacts.
    if (booking.m_nUserContact != CFeeBooking::kNoRecord)
        record.SetFieldLink(af::kUserContact, booking.m_nUserContact);
    record.SetFieldText(af::kCategory, booking.m_strCategory);
    // The payment date is today, not the date of the booking, which may lie earlier.
    if (paid) {
        CPartialDate today;
        today.SetToday();
        record.SetFieldDate(af::kDatePaid, today);
    }
    if (!booking.m_strDescription.IsEmpty()) record.SetFieldText(af::kDescription, booking.m_strDescription);
    record.SetFieldCurrency(booking.m_bIncome ? af::kNetIncome : af::kNetExpense, booking.m_fee);
}

} // namespace

BOOL BookFee(CRegisterHook& hook, CFeeBooking& booking)
{
    if (!hook.AskAddAccountingRecord(booking.m_bAdded, booking.m_nRecord, booking.m_nFlagField,
                                     booking.m_bFeeChanged, booking.m_fee, booking.m_strFeeWords))
        return FALSE;
    if (!booking.EnsureOtherParty()) return FALSE;
    const BOOL paid = CRegisterHook::AskFollowUpYesNo(booking.m_strPaidQuestion);
    CRegister* accounts = hook.GetRegister()->GetSiblingRegister(kAccountingTypeIndex);
    CRecord* record = accounts ? accounts->CreateRecord(nullptr, nullptr, 0, nullptr) : nullptr;
    if (!record) return FALSE;
    FillAccountingRecord(*record, booking, paid);
    if (!DefaultVatCodeLookup(*record, booking.m_nCompletionFlags, FindAccountingSettings(*accounts))) {
        // A gross amount beyond what an amount holds is never clipped into a smaller one.
        accounts->DiscardNewRecord(record);
        GetUiServices().ShowMessage(CCurrencyAmount::TooLargeMessage(PreferredCurrencySettings()),
                                    kMessageBoxWarning, 0);
        return FALSE;
    }
    // Released when this returns or an error leaves it, so the document's views repaint once.
    std::unique_ptr<CUpdateLock> lock;
    int added = CRegister::kNoRecord;
    // Read while the record is still in hand: after a refused entry the record is not touched
    // again, and the number goes back to the accounts.
    const CString number = record->GetFieldTextOrDefault(af::kNum, "", CFieldType::kCurrentValues);
    if (!accounts->EnterNewRecord(record, kFeeBookingEntryFlags, nullptr, &lock, &added)) {
        GiveBackInvoiceNumber(*accounts, number);
        return FALSE;
    }
    // Flagged after the entry succeeded, so a booking given up in the sheet leaves the follow-up
    // open.
    hook.MarkFollowUpDone(booking.m_nRecord, booking.m_nFlagField);
    // Asked while the add's update lock is still held, so the views repaint once after the printing.
    if (booking.m_bOfferInvoice && booking.m_bIncome)
        OfferInvoiceOrReceipt(nullptr, *accounts, added, FindAccountingSettings(*accounts));
    return TRUE;
}
