#pragma once
// Turning a fee into an accounting record: the one procedure by which the follow-ups of vet visits,
// show entries (the entry fee and the prize money) and stud services book a charge. The caller fills
// a CFeeBooking with its record, its question words and the values of the new accounting record; the
// procedure asks whether to add the record (warning when one was added before, telling when a booked
// fee was cleared), asks whether it is paid, completes the record from its net amount and opens the
// accounting entry sheet on it with the animal, the other party, the side and the category fixed.
// When the user keeps it, the caller's record is flagged and noted as changed by its hook.

#include "platform/base/String.h"
#include "platform/base/Types.h"
#include "values/CurrencyAmount.h"
#include "values/PartialDate.h"

class CRegisterHook;

class CFeeBooking
{
public:
    static constexpr int kNoRecord = 1048576;

    virtual ~CFeeBooking() = default;

    // Called once the user wants the record, before the paid question: makes sure the other party is
    // known (m_nContact), asking for it when the caller can. FALSE ends the booking.
    virtual BOOL EnsureOtherParty() { return TRUE; }

    // The hook's record and its question.
    int m_nRecord = 0;
    BOOL m_bAdded = FALSE;
    // The yes/no field of the record that says its accounting record was added.
    int m_nFlagField = 0;
    // For a changed record: whether its fee changed.
    BOOL m_bFeeChanged = FALSE;
    CCurrencyAmount m_fee;
    CString m_strFeeWords;
    CString m_strPaidQuestion;

    // The new accounting record: its date (none without a year), the other party, the animal and the
    // user's own contact (1,048,576 for none), the category, the description (none when empty), and
    // whether the fee is an income; the completion flags of DefaultVatCodeLookup.
    CPartialDate m_date;
    int m_nContact = kNoRecord;
    int m_nAnimal = kNoRecord;
    int m_nUserContact = kNoRecord;
    CString m_strCategory;
    CString m_strDescription;
    BOOL m_bIncome = FALSE;
    DWORD m_nCompletionFlags = 0;
    // An income kept in the sheet is offered for printing as an invoice and, when paid, a receipt.
    BOOL m_bOfferInvoice = FALSE;
};

// Runs the booking on the accounting register of the hook's database. TRUE when an accounting record
// was added.
BOOL BookFee(CRegisterHook& hook, CFeeBooking& booking);

// The entry flags of the accounting entry sheet a booking opens: animal, other party, income or expense
// and category fixed.
constexpr int kFeeBookingEntryFlags = 0xB;
