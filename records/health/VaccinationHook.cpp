/*
 * Turns an added or changed vaccination record into up to two offers: its vet as the animal's
 * usual vet, then a vet record of the same visit. ProcessFollowUps first copies what it needs into
 * a CVaccinationVisit, and an incomplete visit ends it there. The answer to the first offer has no
 * bearing on the second. The vet record is preset with the visit's links, date and a summary, and
 * is added through the base class.
 */
#include "records/health/VaccinationHook.h"

#include "records/health/HealthDefinitions.h"
#include "records/health/UsualVetOffer.h"
#include "records/health/VaccinationFields.h"
#include "records/health/VaccinationRecord.h"
#include "records/health/VetFields.h"
#include "resources/follow_ups.h"
#include "store/registers/FollowUpValues.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "text/TermTable.h"
#include "values/PartialDate.h"

IMPLEMENT_DYNAMIC(CVaccinationHook, CFollowUpHook)

namespace vf = vaccination_fields;

namespace {

// The vet record's animal and vet are fixed on its entry sheet.
constexpr int kVetRecordEntryFlags = 3;

// What the follow-ups read of one vaccination record, read before any question so that no record is
// held across a dialog.
struct CVaccinationVisit
{
    int animal = CRegister::kNoRecord;
    int vet = CRegister::kNoRecord;
    CPartialDate date;
    CString summary;
};

BOOL ReadVaccinationVisit(CRegister& reg, int r, CVaccinationVisit& visit)
{
    CRecordPtr held(&reg, r);
    auto* record = DynamicDowncast<CVaccinationRecord>(held.Get());
    // No record, or one of another class, leaves nothing to follow up.
    if (!record) return FALSE;
    visit.animal = record->GetFieldInt(vf::kAnimal, CRegister::kNoRecord, CFieldType::kCurrentValues);
    visit.vet = record->GetFieldInt(vf::kVet, CRegister::kNoRecord, CFieldType::kCurrentValues);
    record->GetFieldTripleOrDefault(visit.date, vf::kDate, CPartialDate(), CFieldType::kCurrentValues);
    // A year of 0 counts as no date. On FALSE the visit may be partly filled and must not be used.
    if (visit.animal == CRegister::kNoRecord || visit.vet == CRegister::kNoRecord || visit.date.m_nYear == 0)
        return FALSE;
    visit.summary = record->GetSummary();
    return TRUE;
}

} // namespace

void CVaccinationHook::ProcessFollowUps(const CFollowUpItem& item)
{
    CVaccinationVisit visit;
    if (!ReadVaccinationVisit(*m_pRegister, item.r, visit)) return;
    OfferUsualVet(*m_pRegister, visit.animal, visit.vet);
    // The flag named here is the one passed to AddFollowUpRecord below; the two must stay the same
    // for the question to reflect what was added.
    if (!AskAddLinkedRecord(item.added, item.r, vf::kHasAddedVetRecord,
                            LoadedString(IDS_FOLLOWUP_VACCINATION_WORDS),
                            LoadedString(IDS_FOLLOWUP_VET_RECORD_OFFER_WORDS)))
        return;
    CRegister* vets = m_pRegister->GetSiblingRegister(kVetTypeIndex);
    if (!vets) return;
    CString summary = SubstitutedTerms(LoadedString(IDS_FOLLOWUP_VACCINATION_SUMMARY));
    // With the types "flu, Rabies" the joining words and that list follow the first wording;
    // without types the first wording stands alone.
    if (!visit.summary.IsEmpty())
        summary += SubstitutedTerms(LoadedString(IDS_FOLLOWUP_VACCINATION_FOR)) + visit.summary;
    CFollowUpValues values;
    values.AddLink(vet_fields::kAnimal, visit.animal);
    values.AddLink(vet_fields::kVet, visit.vet);
    values.AddText(vet_fields::kSummary, summary);
    values.AddDate(vet_fields::kVisitDate, visit.date);
    AddFollowUpRecord(item.r, vf::kHasAddedVetRecord, *vets, values.GetPresets(), kVetRecordEntryFlags);
}
