/*
 * Implements the animal and vet selectors common to the health entry pages, plus the default date
 * of a new record. A derived page declares the selectors before the base OnInitDialog, labels and
 * enables them after it, and calls ExchangeSelectors from its DoDataExchange. Once the page is up,
 * a change in the animal selector arrives as a message and may fill the vet selector from the
 * animal's record.
 */
#include "records/health/gui/HealthEntryPages.h"

#include "records/animals/AnimalFields.h"
#include "records/contacts/ContactFields.h"
#include "store/records/Record.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "store/schema/RecordSchema.h"
#include "text/TermTable.h"
#include "values/PartialDate.h"

IMPLEMENT_DYNAMIC(CHealthGeneralPage, CRecordEntryPage)

BEGIN_MESSAGE_MAP(CHealthGeneralPage, CRecordEntryPage)
ON_MESSAGE(CRecordSelector::kSelectionChangedMessage, &CHealthGeneralPage::OnSelectorChanged)
END_MESSAGE_MAP()

namespace {

// Details and new-record buttons both allowed.
constexpr DWORD kHealthSelectorFlags = CRecordSelector::kDetailsAllowed | CRecordSelector::kNewAllowed;
constexpr int kAnimalFixedFlag = 0x1;

constexpr LPCTSTR kAnimalSelectorHint = "Click here to select the ~animal~ to which this record relates.";
constexpr LPCTSTR kVetSelectorHint =
    "Click here to select the vet.\r\n\r\nTIP: If you are likely to enter many vet records for the same "
    "~animal~, you can get ~AppName~ to automatically select the vet in new vet+vaccination records by "
    "specifying a 'usual vet' in the ~animal~ record. This field is found on the Health tab of the ~Animal~ "
    "Details window.";

} // namespace

// Control ids and field ids are parameters because each record type has its own; the rest of the
// class works through these four members.
CHealthGeneralPage::CHealthGeneralPage(CRecord* pRecord, UINT nIDTemplate, UINT animalId, int animalField,
                                       UINT vetId, int vetField)
    : CRecordEntryPage(pRecord, nIDTemplate), m_nAnimalId(animalId), m_nAnimalField(animalField),
      m_nVetId(vetId), m_nVetField(vetField)
{
}

// Takes the hints before the links are declared, so that the selectors already hold them at that
// point.
void CHealthGeneralPage::DeclareSelectors()
{
    m_animalSelector.m_strHintPrefix = SubstitutedTerms(kAnimalSelectorHint);
    m_vetSelector.m_strHintPrefix = SubstitutedTerms(kVetSelectorHint);
    DeclareLink(this, m_nAnimalId, m_nAnimalField, m_animalSelector, kHealthSelectorFlags, 0, 0, nullptr,
                "d-uniq", nullptr);
    // A contact made through the vet's new-record button is a vet.
    DeclareLink(this, m_nVetId, m_nVetField, m_vetSelector, kHealthSelectorFlags, contact_fields::kVetRoleBit,
                0, nullptr, "d-uniq", "d-c-vets");
}

// Repeats the flags, role bit and index names of DeclareSelectors; a change to one of the two
// methods must be made in the other as well.
void CHealthGeneralPage::LabelSelectors()
{
    LabelLink(this, m_nAnimalId, m_nAnimalField, m_animalSelector, kHealthSelectorFlags, 0, 0, nullptr,
              "d-uniq", nullptr);
    LabelLink(this, m_nVetId, m_nVetField, m_vetSelector, kHealthSelectorFlags, contact_fields::kVetRoleBit,
              0, nullptr, "d-uniq", "d-c-vets");
}

void CHealthGeneralPage::ExchangeSelectors(CDataExchange* pDX)
{
    ExchangeLink(pDX, m_nAnimalId, m_nAnimalField, m_animalSelector);
    ExchangeLink(pDX, m_nVetId, m_nVetField, m_vetSelector);
}

void CHealthGeneralPage::EnableSelectors(int vetFixedFlag)
{
    // A set bit means fixed. Entry flags 3 with a vetFixedFlag of 2 disable both selectors, while
    // a vetFixedFlag of 0 makes the second test 0 whatever the flags are, so the vet stays open.
    m_animalSelector.m_bEnabled = (m_nEntryFlags & kAnimalFixedFlag) == 0;
    m_vetSelector.m_bEnabled = (m_nEntryFlags & vetFixedFlag) == 0;
    m_animalSelector.RefreshState();
    m_vetSelector.RefreshState();
}

LRESULT CHealthGeneralPage::OnSelectorChanged(WPARAM wParam, LPARAM lParam)
{
    // wParam carries the id of the selector that changed and lParam the number of the record now
    // chosen in it.
    const int animal = int(lParam);
    if (UINT(wParam) != m_nAnimalId || animal == CRecordSelector::kNoRecord) return 0;
    // A vet already chosen is kept, so picking another animal later does not replace it.
    if (m_vetSelector.m_nRecord != CRecordSelector::kNoRecord) return 0;
    CRegister* animals = m_animalSelector.m_pRegister;
    if (!animals) return 0;
    // Held for the read: the vet selector's refresh below may unpack records and trim the cache.
    CRecordPtr held(animals, animal);
    CRecord* pAnimal = held.Get();
    if (!pAnimal || pAnimal->IsFieldEmpty(animal_fields::kUsualVet, CFieldType::kCurrentValues)) return 0;
    const int usualVet =
        pAnimal->GetFieldInt(animal_fields::kUsualVet, CRecordSchema::kNoRecord, CFieldType::kCurrentValues);
    // The usual vet is a plain number by now, so the record can be let go before the vet selector
    // looks up a different one.
    held.Release();
    if (usualVet != CRecordSchema::kNoRecord) m_vetSelector.SelectRecord(usualVet);
    return 0;
}

void SetNewRecordDateToToday(CRecordSheet& sheet, int dateField)
{
    CRecord* pRecord = sheet.GetRecord();
    // Both conditions matter: an existing record without a date is left undated, and a new record
    // that arrives with a date keeps it.
    if (!sheet.m_bNewRecord || !pRecord || !pRecord->IsFieldEmpty(dateField, CFieldType::kCurrentValues))
        return;
    CPartialDate today;
    today.SetToday();
    pRecord->SetFieldDate(dateField, today);
}
