/*
 * Binds seven health fields of one animal record to the controls of a dialog page. The constructor
 * registers the fields, OnInitDialog declares each control before the base class initialises and
 * labels it afterwards, and DoDataExchange carries the values between controls and record in both
 * directions. Declaring and labelling take the same arguments, so a changed field, button or
 * picker setting has to be changed in both passes, and the exchange must name the same field.
 */
#include "records/animals/gui/AnimalHealthPage.h"

#include "records/animals/AnimalFields.h"
#include "records/contacts/ContactFields.h"
#include "resources/animal_entry.h"
#include "resources/animal_pages.h"
#include "text/TermTable.h"

using namespace animal_fields;

IMPLEMENT_DYNAMIC(CAnimalHealthPage, CAnimalEntryPage)

namespace {

// The picker lists vets; with Shift it offers every contact. A contact made through it is a vet.
constexpr LPCTSTR kVetPickerAllIndex = "d-uniq";
constexpr LPCTSTR kVetsIndex = "d-c-vets";
constexpr DWORD kVetPickerFlags = CRecordSelector::kDetailsAllowed | CRecordSelector::kNewAllowed;

} // namespace

CAnimalHealthPage::CAnimalHealthPage(CRecord* pRecord) : CAnimalEntryPage(pRecord, IDD_ANIMAL_HEALTH_PAGE)
{
    AddPageFields(
        {kVaccinationSummary, kBloodType, kCauseOfDeath, kHealthNotes, kUsualVet, kWeight, kDateOfDeath});
    // The hint is a resource text whose terms are substituted first; it is set here so that it is
    // ready before the picker is declared.
    m_usualVet.m_strHintPrefix = SubstitutedTerms(LoadedString(IDS_ANIMAL_USUAL_VET_HINT));
}

BOOL CAnimalHealthPage::OnInitDialog()
{
    DeclareText(this, IDC_ANIMAL_VACCINATIONS, kVaccinationSummary, &m_vaccinations, nullptr);
    DeclareDate(this, IDC_ANIMAL_DATE_OF_DEATH, kDateOfDeath, &m_dateOfDeathButton);
    DeclareText(this, IDC_ANIMAL_CAUSE_OF_DEATH, kCauseOfDeath, &m_causeOfDeath, nullptr);
    DeclareText(this, IDC_ANIMAL_WEIGHT, kWeight, nullptr, nullptr);
    DeclareText(this, IDC_ANIMAL_BLOOD_TYPE, kBloodType, nullptr, nullptr);
    DeclareLink(this, IDC_ANIMAL_USUAL_VET, kUsualVet, m_usualVet, kVetPickerFlags,
                contact_fields::kVetRoleBit, 0, nullptr, kVetPickerAllIndex, kVetsIndex);
    DeclareText(this, IDC_ANIMAL_HEALTH_NOTES, kHealthNotes, &m_healthNotes, nullptr);
    // In MFC the base initialisation also runs the first DoDataExchange, so the declarations above
    // come before the values are loaded and the labels below come after.
    const BOOL result = CAnimalEntryPage::OnInitDialog();
    LabelText(this, IDC_ANIMAL_VACCINATIONS, kVaccinationSummary, &m_vaccinations, nullptr);
    LabelDate(this, IDC_ANIMAL_DATE_OF_DEATH, kDateOfDeath, &m_dateOfDeathButton);
    LabelText(this, IDC_ANIMAL_CAUSE_OF_DEATH, kCauseOfDeath, &m_causeOfDeath, nullptr);
    LabelText(this, IDC_ANIMAL_WEIGHT, kWeight, nullptr, nullptr);
    LabelText(this, IDC_ANIMAL_BLOOD_TYPE, kBloodType, nullptr, nullptr);
    LabelLink(this, IDC_ANIMAL_USUAL_VET, kUsualVet, m_usualVet, kVetPickerFlags, contact_fields::kVetRoleBit,
              0, nullptr, kVetPickerAllIndex, kVetsIndex);
    LabelText(this, IDC_ANIMAL_HEALTH_NOTES, kHealthNotes, &m_healthNotes, nullptr);
    // The notes are added to: entering them leaves the text unselected.
    m_healthNotes.m_bNoSelectOnFocus = TRUE;
    return result;
}

// The same calls fill the controls or read them back, depending on the direction held in pDX. A
// failed MFC validation throws, so the fields after the failing one are not exchanged in that
// pass.
void CAnimalHealthPage::DoDataExchange(CDataExchange* pDX)
{
    CAnimalEntryPage::DoDataExchange(pDX);
    ExchangeText(pDX, IDC_ANIMAL_VACCINATIONS, kVaccinationSummary, &m_vaccinations, nullptr);
    ExchangeText(pDX, IDC_ANIMAL_BLOOD_TYPE, kBloodType, nullptr, nullptr);
    ExchangeText(pDX, IDC_ANIMAL_CAUSE_OF_DEATH, kCauseOfDeath, &m_causeOfDeath, nullptr);
    ExchangeText(pDX, IDC_ANIMAL_HEALTH_NOTES, kHealthNotes, &m_healthNotes, nullptr);
    ExchangeLink(pDX, IDC_ANIMAL_USUAL_VET, kUsualVet, m_usualVet);
    ExchangeText(pDX, IDC_ANIMAL_WEIGHT, kWeight, nullptr, nullptr);
    ExchangeDate(pDX, IDC_ANIMAL_DATE_OF_DEATH, kDateOfDeath, &m_dateOfDeathButton);
}
