/*
 * Follows up a mating once it has been added or changed. The base class is given
 * ReadChargesChange, which reports one bit when the charges differ between the two value sets;
 * ProcessFollowUps later finds that bit in its item. It goes from the mating to the parents and on
 * to their owners, marks the owners' contacts, and for a charge that is not zero fills a booking
 * for BookFee. A missing register, parent or owner ends the work before anything is written.
 */
#include "records/matings/MatingHook.h"

#include "persist/UiServices.h"
#include "records/accounting/AccountingMoney.h"
#include "records/accounting/FeeAccounting.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalSchema.h"
#include "records/contacts/ContactFields.h"
#include "records/contacts/ContactSchema.h"
#include "records/contacts/OwnContacts.h"
#include "records/matings/MatingFields.h"
#include "resources/follow_ups.h"
#include "store/records/Record.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "text/TermTable.h"

#include <cstdint>

IMPLEMENT_DYNAMIC(CMatingHook, CFollowUpHook)

namespace mf = mating_fields;

namespace {

// The one watched value: the charges, fee plus costs.
constexpr DWORD kChargesChanged = 0x1;

// Fee plus costs in whole hundredths, an empty field counting as zero.
std::int64_t ChargesOf(CRegister& matings, int r, int valueSet)
{
    // A fee of 150.00 and costs of 12.50 give 15000 + 1250 = 16250. Whole numbers keep the
    // comparison and the sum free of rounding.
    return AmountHundredths(ReadFollowUpAmount(matings, r, mf::kFee, valueSet)) +
           AmountHundredths(ReadFollowUpAmount(matings, r, mf::kCosts, valueSet));
}

DWORD ReadChargesChange(CRegister& matings, int r)
{
    // Only the sum counts. A fee of 100.00 with costs of 20.00 changed to 110.00 and 10.00 is
    // 12000 both times, so no change is reported.
    return ChargesOf(matings, r, CFieldType::kSecondValueSet) !=
                   ChargesOf(matings, r, CFieldType::kCurrentValues)
               ? kChargesChanged
               : 0;
}

// The linked record of field `fieldId` of record r; none when r has no record.
int LinkOf(CRegister& reg, int r, int fieldId)
{
    CRecordPtr held(&reg, r);
    return held.Get() ? held->GetFieldInt(fieldId, CRegister::kNoRecord, CFieldType::kCurrentValues)
                      : CRegister::kNoRecord;
}

// Sets the contact's yes/no field; a contact that cannot be opened for editing is passed over.
void MarkContact(CRegister& contacts, int contact, int fieldId)
{
    {
        // The inner block lets go of the record before it is opened for editing below. A flag that
        // is already set ends the call, so the contact is not updated again for nothing.
        CRecordPtr held(&contacts, contact);
        if (!held.Get() || held->GetFieldInt(fieldId, 0, CFieldType::kCurrentValues) != 0) return;
    }
    if (CRecord* copy = CRegisterHook::BeginFollowUpUpdate(contacts, contact)) {
        copy->SetFieldFlag(fieldId, TRUE);
        contacts.CommitUpdate(copy);
    }
}

} // namespace

CMatingHook::CMatingHook(CRegister* pRegister) : CFollowUpHook(pRegister, ReadChargesChange) {}

void CMatingHook::ProcessFollowUps(const CFollowUpItem& item)
{
    CRegister& matings = *m_pRegister;
    CRegister* animals = matings.GetSiblingRegister(kAnimalTypeIndex);
    CRegister* contacts = matings.GetSiblingRegister(kContactTypeIndex);
    if (!animals || !contacts) return;
    // The parents are record numbers of the animal register and the owners numbers of the contact
    // register; each means something only in its own register.
    const int father = LinkOf(matings, item.r, mf::kFather);
    const int mother = LinkOf(matings, item.r, mf::kMother);
    if (father == CRegister::kNoRecord || mother == CRegister::kNoRecord) return;
    const int fatherOwner = LinkOf(*animals, father, animal_fields::kOwner);
    const int motherOwner = LinkOf(*animals, mother, animal_fields::kOwner);
    if (fatherOwner == CRegister::kNoRecord || motherOwner == CRegister::kNoRecord) return;
    // Read in a block of its own, so the mating is no longer held while contacts are updated and
    // the fee is booked.
    CString tag;
    {
        CRecordPtr held(&matings, item.r);
        if (held.Get()) tag = held->GetFieldTextOrDefault(mf::kTag, "", CFieldType::kCurrentValues);
    }
    // Both can be true, when the user owns both parents; then both marks are made.
    const BOOL sireIsUsers = IsUsersOwnContact(*contacts, fatherOwner);
    const BOOL damIsUsers = IsUsersOwnContact(*contacts, motherOwner);
    if (sireIsUsers) MarkContact(*contacts, motherOwner, contact_fields::kUsedYourStuds);
    if (damIsUsers) MarkContact(*contacts, fatherOwner, contact_fields::kUsedTheirStuds);

    const std::int64_t total = ChargesOf(matings, item.r, CFieldType::kCurrentValues);
    // The marks above are made even for a mating without charges. A booking also needs a total
    // other than zero and the user on at least one side.
    if (total == 0 || (!sireIsUsers && !damIsUsers)) return;
    CFeeBooking booking;
    // Added in whole hundredths; a sum beyond what an amount holds is refused, never clipped.
    if (!AmountFromHundredths(total, booking.m_fee)) {
        GetUiServices().ShowMessage(CCurrencyAmount::TooLargeMessage(PreferredCurrencySettings()),
                                    kMessageBoxWarning, 0);
        return;
    }
    booking.m_nRecord = item.r;
    booking.m_bAdded = item.added;
    booking.m_nFlagField = mf::kHasAddedStudFeeRecord;
    booking.m_bFeeChanged = (item.changedValues & kChargesChanged) != 0;
    // The sire decides: if both parents are the user's, the charge is booked as income, and the
    // wording, category and contacts below follow the same choice.
    booking.m_bIncome = sireIsUsers;
    booking.m_bOfferInvoice = TRUE;
    booking.m_strFeeWords =
        LoadedString(sireIsUsers ? IDS_FOLLOWUP_STUD_INCOME_WORDS : IDS_FOLLOWUP_STUD_EXPENSE_WORDS);
    booking.m_strPaidQuestion =
        LoadedString(sireIsUsers ? IDS_FOLLOWUP_STUD_PAID_TO_YOU : IDS_FOLLOWUP_STUD_PAID);
    booking.m_strCategory = SubstitutedTerms(
        LoadedString(sireIsUsers ? IDS_FOLLOWUP_STUD_INCOME_CATEGORY : IDS_FOLLOWUP_STUD_EXPENSE_CATEGORY));
    // The contact is the other party and the animal the user's own. With the user's sire, the
    // contact is the dam's owner, the animal is the father, and the description names the mother.
    booking.m_nContact = sireIsUsers ? motherOwner : fatherOwner;
    booking.m_nUserContact = sireIsUsers ? fatherOwner : motherOwner;
    booking.m_nAnimal = sireIsUsers ? father : mother;
    booking.m_strDescription.Format(LoadedString(IDS_FOLLOWUP_MATING_WITH),
                                    LPCTSTR(animals->GetRecordName(sireIsUsers ? mother : father)));
    if (!tag.IsEmpty()) booking.m_strDescription += "; " + tag;
    // The booking carries the day it is made, not the first day of the mating.
    booking.m_date.SetToday();
    BookFee(*this, booking);
}
