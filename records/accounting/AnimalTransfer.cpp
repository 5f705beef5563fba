/*
 * Records the purchase or sale of an animal as one update across the animal, contact and
 * accounting registers. RecordAnimalTransfer opens the transaction and runs the dialog; after OK,
 * ApplyTransfer reads the previous owner, rewrites the animal, flags the other party's contact and
 * offers an accounting record. Purchase and sale share this path and differ through a
 * CTransferKind table and the sale flag. The previous owner must be read before the animal is
 * changed, because the change overwrites the owner.
 */
#include "records/accounting/AnimalTransfer.h"

#include "persist/UiServices.h"
#include "records/accounting/AccountingCompletion.h"
#include "records/accounting/AccountingFields.h"
#include "records/accounting/AccountingSchema.h"
#include "records/accounting/InvoiceOffer.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalRecord.h"
#include "records/contacts/ContactFields.h"
#include "records/contacts/ContactSchema.h"
#include "records/contacts/OwnContacts.h"
#include "store/records/Record.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterHook.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TableTransaction.h"
#include "store/registers/UpdateLock.h"
#include "text/RegionalSettings.h"
#include "text/TermTable.h"

#include <memory>

namespace af = accounting_fields;

namespace {

// An ordinary update: the hooks' follow-ups run at its end.
constexpr int kTransferUpdateMode = 0;

// What differs between the purchase and the sale.
struct CTransferKind
{
    // The two tables below fill this struct by position, and the first five members are all plain
    // ints. A member inserted or moved here without the same change in both tables would compile
    // and write to the wrong fields.
    int otherPartyField; // on the animal: the previous owner (purchase) or the buyer (sale)
    int dateField;
    int priceField;
    int countryField;
    int contactFlag; // set on the other party's contact
    LPCTSTR accountingQuestion;
    LPCTSTR description; // a term; the animal's name follows it
    LPCTSTR category;
    // The net amount of the side concerned: expense for a purchase, income for a sale.
    int amountField;
};
constexpr CTransferKind kPurchase = {
    animal_fields::kBoughtFrom,
    animal_fields::kBoughtOnDate,
    animal_fields::kPurchasePrice,
    animal_fields::kImportFromCountry,
    contact_fields::kBoughtFromThem,
    "Do you want to add an accounting record for this purchase?",
    "~PurchaseOf~",
    "~Child~/~Animal~ Purchase",
    af::kNetExpense,
};
constexpr CTransferKind kSale = {
    animal_fields::kSoldTo,
    animal_fields::kSoldOnDate,
    animal_fields::kSalePrice,
    animal_fields::kExportToCountry,
    contact_fields::kBoughtFromYou,
    "Do you want to add an accounting record for this sale?",
    "~SaleOf~",
    "~Child~/~Animal~ Sale",
    af::kNetIncome,
};
constexpr LPCTSTR kPaidQuestion = "Has payment been made for this ~animal~?";

// An empty link becomes kNoRecord, the one value the callers test for before they use a contact.
int LinkOf(CRecord& record, int fieldId)
{
    return record.IsFieldEmpty(fieldId, CFieldType::kCurrentValues)
               ? CRegister::kNoRecord
               : record.GetFieldInt(fieldId, CRegister::kNoRecord, CFieldType::kCurrentValues);
}

CString ContactCountry(CRegister* contacts, int r)
{
    // A missing register, no contact or a record that cannot be held all give an empty country,
    // which WriteAnimal treats as nothing to record.
    if (!contacts || r == CRegister::kNoRecord) return CString();
    CRecordPtr held(contacts, r);
    return held.Get() ? held->GetFieldText(contact_fields::kCountry, CFieldType::kCurrentValues) : CString();
}

void SetDateOrEmpty(CRecord& record, int fieldId, const CPartialDate& date)
{
    if (date.IsEmpty())
        record.ClearField(fieldId);
    else
        record.SetFieldDate(fieldId, date);
}

BOOL IsZeroOrEmpty(const CCurrencyAmount& amount)
{
    // Both parts must be zero: 0.50 has no whole units but 50 hundredths, so it counts as a price.
    return !amount.m_bHasValue || (amount.GetWholeUnits() == 0 && amount.GetHundredths() == 0);
}

// The animal's side of the transfer. The import or export country is the other party's, unless it is
// empty or the home country, compared exactly: another letter case names another country.
void WriteAnimal(CRecord& animal, const CTransferKind& kind, const CAnimalTransfer& transfer,
                 int previousOwner, const CString& otherPartyCountry)
{
    using namespace animal_fields;
    // In a sale by A to B the other party is B; in a purchase by B from A it is A. The new owner
    // is B in both cases, which is why the next line needs no distinction.
    animal.SetFieldLink(kind.otherPartyField, transfer.sale ? transfer.buyer : previousOwner);
    animal.SetFieldLink(kOwner, transfer.buyer);
    // The additional owners go with the old owner; left in place, they would appear as co-owners
    // beside the new one.
    animal.ClearField(kAdditionalOwner2);
    animal.ClearField(kAdditionalOwner3);
    SetDateOrEmpty(animal, kind.dateField, transfer.date);
    // A price entered as 0.00 is stored here, because it has a value. Only the accounting offer
    // treats zero like no price.
    if (transfer.price.m_bHasValue)
        animal.SetFieldCurrency(kind.priceField, transfer.price);
    else
        animal.ClearField(kind.priceField);
    if (!otherPartyCountry.IsEmpty() && otherPartyCountry != LocalCountryName())
        animal.SetFieldText(kind.countryField, otherPartyCountry);
    else
        animal.ClearField(kind.countryField);
}

// A contact that cannot be updated is reported and skipped. The animal's change is already
// committed to the update by then and stays, and the accounting record is still offered.
void MarkOtherParty(CRegister& contacts, int contact, int flagField)
{
    if (contact == CRegister::kNoRecord) return;
    CRecord* copy = CRegisterHook::BeginFollowUpUpdate(contacts, contact);
    if (!copy) {
        CRegisterHook::ReportCannotUpdate(contacts, contact);
        return;
    }
    copy->SetFieldFlag(flagField, TRUE);
    copy->StampUpdated();
    contacts.CommitUpdate(copy);
}

// The optional accounting record, entered by the user in its entry sheet; after a sale the invoice
// and receipt are offered once it is stored.
void OfferAccountingRecord(CRegister& accounts, int r, const CTransferKind& kind,
                           const CAnimalTransfer& transfer, int previousOwner, const CString& animalName,
                           CWnd* pParent)
{
    // The price is tested first, so a gift or an animal without a price brings up no question at
    // all.
    if (IsZeroOrEmpty(transfer.price) || !CRegisterHook::AskFollowUpYesNo(kind.accountingQuestion)) return;
    const BOOL paid = CRegisterHook::AskFollowUpYesNo(kPaidQuestion);
    CRecord* record = accounts.CreateRecord(nullptr, nullptr, 0, nullptr);
    if (!record) return;
    record->SetFieldDate(af::kDate, transfer.date);
    // The name is an argument, never part of a format or of the terms substituted.
    record->SetFieldText(af::kDescription, SubstitutedTerms(kind.description) + " " + animalName);
    // The user's side and the other side swap with the direction. For a sale the user is the
    // previous owner and the contact is the buyer; for a purchase it is the other way round.
    record->SetFieldLink(af::kUserContact, transfer.sale ? previousOwner : transfer.buyer);
    record->SetFieldLink(af::kContact, transfer.sale ? transfer.buyer : previousOwner);
    record->SetFieldLink(af::kAnimal, r);
    record->SetFieldText(af::kCategory, SubstitutedTerms(kind.category));
    record->SetFieldCurrency(kind.amountField, transfer.price);
    // If the user answers yes but the transfer has no date, the date paid is left empty, as there
    // is no date to put there.
    if (paid && !transfer.date.IsEmpty()) record->SetFieldDate(af::kDatePaid, transfer.date);
    const CAccountingSettings settings = FindAccountingSettings(accounts);
    // This runs after the net amount has been set. On failure the record has not been entered yet,
    // so it is discarded here and the user is told; the changes to the animal and the contact
    // stay.
    if (!DefaultVatCodeLookup(*record, 0, settings)) {
        // A gross amount beyond what an amount holds is never clipped into a smaller one.
        accounts.DiscardNewRecord(record);
        GetUiServices().ShowMessage(CCurrencyAmount::TooLargeMessage(PreferredCurrencySettings()),
                                    kMessageBoxWarning, 0);
        return;
    }
    std::unique_ptr<CUpdateLock> entryLock;
    int added = CRegister::kNoRecord;
    // The number is read now because the record is handed over to EnterNewRecord and is not
    // touched afterwards, yet the number is still needed if the entry is not stored.
    const CString number = record->GetFieldTextOrDefault(af::kNum, "", CFieldType::kCurrentValues);
    const BOOL stored =
        accounts.EnterNewRecord(record, kTransferAccountingEntryFlags, pParent, &entryLock, &added);
    // The lock that EnterNewRecord may have filled in is released before the invoice or receipt is
    // offered, so it is not held during that step.
    entryLock.reset();
    // Without this, a cancelled entry would use up its invoice number and leave a gap in the
    // sequence.
    if (!stored) GiveBackInvoiceNumber(accounts, number);
    // Purchases are left out because the invoice and receipt forms are meant for income records
    // and show only a notice for an expense.
    if (stored && transfer.sale && added != CRegister::kNoRecord)
        OfferInvoiceOrReceipt(pParent, accounts, added, settings);
}

// Everything after the dialog's OK.
void ApplyTransfer(CRegister& animals, int r, const CAnimalTransfer& transfer, CWnd* pParent)
{
    const CTransferKind& kind = transfer.sale ? kSale : kPurchase;
    CRegister* contacts = animals.GetSiblingRegister(kContactTypeIndex);
    CRegister* accounts = animals.GetSiblingRegister(kAccountingTypeIndex);
    int previousOwner = CRegister::kNoRecord;
    CString animalName;
    {
        // The inner block holds the animal just long enough to copy what is needed, and lets go of
        // it before BeginFollowUpUpdate asks for the same record. If the record is not a
        // CAnimalRecord the name stays empty and the transfer still goes on.
        CRecordPtr held(&animals, r);
        if (!held.Get()) return;
        previousOwner = LinkOf(*held.Get(), animal_fields::kOwner);
        if (auto* animal = dynamic_cast<CAnimalRecord*>(held.Get()))
            animalName = animal->GetShortTitledName();
    }
    const int otherParty = transfer.sale ? transfer.buyer : previousOwner;
    const CString country = ContactCountry(contacts, otherParty);

    CRecord* copy = CRegisterHook::BeginFollowUpUpdate(animals, r);
    // If the animal cannot be updated, nothing else is attempted: no contact is flagged and no
    // accounting record is offered for a transfer that was not recorded.
    if (!copy) {
        CRegisterHook::ReportCannotUpdate(animals, r);
        return;
    }
    WriteAnimal(*copy, kind, transfer, previousOwner, country);
    copy->StampUpdated();
    animals.CommitUpdate(copy);
    // Either sibling register may be missing; its step is then left out and the others still run.
    if (contacts) MarkOtherParty(*contacts, otherParty, kind.contactFlag);
    if (accounts) OfferAccountingRecord(*accounts, r, kind, transfer, previousOwner, animalName, pParent);
}

} // namespace

void RecordAnimalTransfer(CRegister& animals, int r, BOOL sale, CAnimalTransferDialog dialog, CWnd* pParent)
{
    CRegisterTable* table = animals.GetTable();
    // Checked before the transaction is opened, so these cases return without anything to undo.
    if (!table || !dialog) return;
    CAnimalTransfer transfer;
    transfer.sale = sale;
    // In a purchase the user is normally the buyer, so the first of the user's own contacts is
    // preset for the dialog. In a sale the buyer is left unset here and comes from the dialog.
    if (!sale)
        if (CRegister* contacts = animals.GetSiblingRegister(kContactTypeIndex))
            transfer.buyer = FirstUsersOwnContact(*contacts);
    // Outlives the update, so the views repaint once, after it ended.
    std::unique_ptr<CUpdateLock> lock;
    // Nothing is left half-written: an error rolls the whole update back.
    CDocumentTransaction transaction(*table, kTransferUpdateMode);
    // Only the result 1 counts as OK; any other ends the transaction with FALSE, and no lock has
    // been made by then.
    if (dialog(animals, r, transfer, pParent) != 1) {
        transaction.End(FALSE);
        return;
    }
    // Made only after the dialog has closed, so the screen can still repaint while the user is
    // filling it in.
    lock = std::make_unique<CUpdateLock>(table->GetTransactionHost());
    ApplyTransfer(animals, r, transfer, pParent);
    // Counted before End, while the changes are still pending. When the animal could not be
    // updated the count can be zero, and the document is then not marked as modified.
    const BOOL changed = GetPendingChangeCount(*table) > 0;
    transaction.End(TRUE);
    if (CTransactionHost* host = table->GetTransactionHost(); host && changed) host->SetModified();
}
