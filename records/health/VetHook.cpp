/*
 * Turns one added or changed vet record into its follow-ups. ReadVisit copies the visit's values
 * into a CVisit, and everything after that works from the copy, not from the record. The usual-vet
 * offer comes first, then a CFeeBooking is filled and handed to BookFee, then a yes to the diary
 * question leads to a record in the sibling diary register. The fee and the appointment each have
 * their own flag field on the visit, so the two are tracked apart.
 */
#include "records/health/VetHook.h"

#include "records/accounting/FeeAccounting.h"
#include "records/diary/DiaryFields.h"
#include "records/diary/DiarySchema.h"
#include "records/health/UsualVetOffer.h"
#include "records/health/VetFields.h"
#include "resources/follow_ups.h"
#include "store/records/Record.h"
#include "store/registers/FollowUpValues.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "text/TermTable.h"
#include "values/PartialDate.h"

IMPLEMENT_DYNAMIC(CVetHook, CFollowUpHook)

namespace vetf = vet_fields;

namespace {

// The appointment's animal and contact are fixed on its entry sheet.
constexpr int kAppointmentEntryFlags = 3;
// The one watched value: the fee.
constexpr DWORD kFeeChanged = 0x1;

// The result is a bit mask, given to the base hook by the constructor. ProcessFollowUps tests the
// same bit in item.changedValues.
DWORD ReadFeeChange(CRegister& reg, int r)
{
    return FollowUpAmountChanged(reg, r, vetf::kFee) ? kFeeChanged : 0;
}

// What the follow-ups read of one vet record, read before any question so that no record is held
// across a dialog.
struct CVisit
{
    int animal = CRegister::kNoRecord;
    int vet = CRegister::kNoRecord;
    CPartialDate date;
    CCurrencyAmount fee;
    CString summary;
};

// Gives FALSE when the record cannot be had or when its animal, vet or year is missing; a date
// whose year is 0 counts as no date. With animal 12 and vet 7 but an empty date the result is
// FALSE, although `visit` is already partly filled, so callers must test the result first.
BOOL ReadVisit(CRegister& reg, int r, CVisit& visit)
{
    CRecordPtr held(&reg, r);
    CRecord* record = held.Get();
    if (!record) return FALSE;
    visit.animal = record->GetFieldInt(vetf::kAnimal, CRegister::kNoRecord, CFieldType::kCurrentValues);
    visit.vet = record->GetFieldInt(vetf::kVet, CRegister::kNoRecord, CFieldType::kCurrentValues);
    record->GetFieldTripleOrDefault(visit.date, vetf::kVisitDate, CPartialDate(), CFieldType::kCurrentValues);
    record->GetFieldPairOrDefault(visit.fee, vetf::kFee, 0, FALSE, CFieldType::kCurrentValues);
    visit.summary = record->GetFieldTextOrDefault(vetf::kSummary, "", CFieldType::kCurrentValues);
    return visit.animal != CRegister::kNoRecord && visit.vet != CRegister::kNoRecord &&
           visit.date.m_nYear != 0;
}

} // namespace

CVetHook::CVetHook(CRegister* pRegister) : CFollowUpHook(pRegister, ReadFeeChange) {}

void CVetHook::ProcessFollowUps(const CFollowUpItem& item)
{
    CVisit visit;
    if (!ReadVisit(*m_pRegister, item.r, visit)) return;
    OfferUsualVet(*m_pRegister, visit.animal, visit.vet);

    CFeeBooking booking;
    booking.m_nRecord = item.r;
    booking.m_bAdded = item.added;
    booking.m_nFlagField = vetf::kHasAddedAccountingRecord;
    // Reduces the mask to a plain yes or no: changedValues 0x1 gives TRUE, 0 gives FALSE.
    booking.m_bFeeChanged = (item.changedValues & kFeeChanged) != 0;
    booking.m_fee = visit.fee;
    booking.m_strFeeWords = LoadedString(IDS_FOLLOWUP_VET_FEE_WORDS);
    booking.m_strPaidQuestion = LoadedString(IDS_FOLLOWUP_VET_FEE_PAID);
    booking.m_date = visit.date;
    booking.m_nContact = visit.vet;
    booking.m_nAnimal = visit.animal;
    booking.m_strCategory = SubstitutedTerms(LoadedString(IDS_FOLLOWUP_VET_FEE_CATEGORY));
    booking.m_strDescription = visit.summary;
    BookFee(*this, booking);

    // A no ends the follow-ups here, which is harmless to the fee because it was dealt with above.
    if (!AskAddDiaryEntry(item.added, item.r, vetf::kHasAddedAppointmentRecord,
                          LoadedString(IDS_FOLLOWUP_VET_RECORD_WORDS),
                          LoadedString(IDS_FOLLOWUP_APPOINTMENT_WORDS)))
        return;
    CRegister* diary = m_pRegister->GetSiblingRegister(kAppointmentTypeIndex);
    if (!diary) return;
    CString description = LoadedString(IDS_FOLLOWUP_CONSULTATION);
    // With the summary "Limping" the description ends in " (Limping)"; the test keeps empty
    // brackets out when there is no summary.
    if (!visit.summary.IsEmpty()) description += " (" + visit.summary + ")";
    CFollowUpValues values;
    values.AddLink(diary_fields::kAnimal, visit.animal);
    values.AddLink(diary_fields::kContact, visit.vet);
    values.AddText(diary_fields::kDescription, description);
    // The flag field is the one the question above was asked with, so asking and adding must go on
    // naming the same field.
    AddFollowUpRecord(item.r, vetf::kHasAddedAppointmentRecord, *diary, values.GetPresets(),
                      kAppointmentEntryFlags);
}
