/*
 * Runs the dialogs that add a litter: the first asks for father, mother and date of birth, the
 * second takes these three values and deals with the litter mates. Both entry points turn their
 * starting point into a record position and hand it to RunAddLitterFrom, which presets the first
 * dialog from an animal or a mating before showing it. The two parent pickers are driven by one
 * table, so that their setup and layout stay alike. The dialog's public members carry the values
 * in and out.
 */
#include "records/animals/gui/AddLitterDlg.h"

#include "records/animals/AnimalEntryRules.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalSchema.h"
#include "records/animals/gui/LitterMatesDlg.h"
#include "records/matings/MatingFields.h"
#include "records/matings/MatingSchema.h"
#include "resources/animal_litters.h"
#include "store/document/RecordPlaceHost.h"
#include "store/document/RecordPosition.h"
#include "store/document/RegistersDocument.h"
#include "store/records/Record.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "text/TermTable.h"
#include "ui/dialogs/MessageHelpers.h"
#include "ui/values/gui/DateExchange.h"

IMPLEMENT_DYNAMIC(CAddLitterDlg, CRecordDlg)

namespace {

constexpr DWORD kParentSelectorFlags = CRecordSelector::kDetailsAllowed | CRecordSelector::kNewAllowed;
// A new parent made from a picker has its sex fixed.
constexpr int kNewFatherEntryFlags = animal_entry::kSexFixed | animal_entry::kMale;
constexpr int kNewMotherEntryFlags = animal_entry::kSexFixed | animal_entry::kFemale;
constexpr LPCTSTR kFatherIndex = "d-a-male-byname";
constexpr LPCTSTR kMotherIndex = "d-a-female-byname";

// What differs between the father picker and the mother picker. The selector is a pointer to
// member, so the constant table can serve whichever dialog is being initialised.
struct CParentSelector
{
    CAnimalSelectCtrl CAddLitterDlg::*selector;
    UINT id;
    int entryFlags;
    LPCTSTR index;
    UINT emptyText;
    UINT hint;
};
constexpr CParentSelector kParentSelectors[] = {
    {&CAddLitterDlg::m_fatherSelector, IDC_LITTER_FATHER, kNewFatherEntryFlags, kFatherIndex,
     IDS_LITTER_FATHER_UNKNOWN, IDS_LITTER_FATHER_HINT},
    {&CAddLitterDlg::m_motherSelector, IDC_LITTER_MOTHER, kNewMotherEntryFlags, kMotherIndex,
     IDS_LITTER_MOTHER_UNKNOWN, IDS_LITTER_MOTHER_HINT},
};

// The current animal is the father when male, the mother when female.
void PresetFromAnimal(CAddLitterDlg& dialog, CRegister& animals, int r)
{
    CRecordPtr held(&animals, r);
    CRecord* animal = held.Get();
    // With no record or no sex set, both parents stay as they were, and the user picks them.
    if (!animal || animal->IsFieldEmpty(animal_fields::kSex, CFieldType::kCurrentValues)) return;
    const int sex =
        animal->GetFieldInt(animal_fields::kSex, animal_fields::kSexUnknown, CFieldType::kCurrentValues);
    // An animal of unknown sex matches neither test and presets nothing.
    if (sex == animal_fields::kSexMale) dialog.m_nFather = r;
    if (sex == animal_fields::kSexFemale) dialog.m_nMother = r;
}

// Started from a mating, the litter is that mating's: its father, mother and date of birth, so that
// the breeder does not pick them again.
void PresetFromMating(CAddLitterDlg& dialog, CRegister& matings, int r)
{
    CRecordPtr held(&matings, r);
    CRecord* mating = held.Get();
    if (!mating) return;
    // Both parents are overwritten, with kNoRecord where the mating names none; the picker then
    // starts without that parent and saving asks for it.
    dialog.m_nFather =
        mating->GetFieldInt(mating_fields::kFather, CRecordSelector::kNoRecord, CFieldType::kCurrentValues);
    dialog.m_nMother =
        mating->GetFieldInt(mating_fields::kMother, CRecordSelector::kNoRecord, CFieldType::kCurrentValues);
    // A mating without a date of birth gives an empty partial date.
    mating->GetFieldTripleOrDefault(dialog.m_dateOfBirth, mating_fields::kDateOfBirth, CPartialDate(),
                                    CFieldType::kCurrentValues);
}

} // namespace

CAddLitterDlg::CAddLitterDlg(CRegister& animals, CWnd* pParent)
    : CRecordDlg(IDD_ADD_LITTER, pParent), m_animals(animals)
{
}

BOOL CAddLitterDlg::OnInitDialog()
{
    // The pickers are set up before the base class initialises the dialog and laid out after it.
    // Both loops pass the same arguments, so a change to one belongs in the other too.
    for (const CParentSelector& parent : kParentSelectors) {
        (this->*parent.selector)
            .Setup(this, parent.id, &m_animals, kParentSelectorFlags, parent.entryFlags, parent.entryFlags,
                   SubstitutedTerms(LoadedString(parent.emptyText)), parent.index, nullptr);
        (this->*parent.selector).m_strHintPrefix = SubstitutedTerms(LoadedString(parent.hint));
        // Holds pointers to the dialog's own members, not copies, so they are valid as long as the
        // dialog is.
        m_selectors.push_back(&(this->*parent.selector));
    }
    // The caption goes through "%s", so a percent sign in it is not read as a format.
    SetCaptionF("%s", LPCTSTR(SubstitutedTerms(GetCaption())));
    const BOOL result = CRecordDlg::OnInitDialog();
    for (const CParentSelector& parent : kParentSelectors)
        (this->*parent.selector)
            .Layout(this, parent.id, &m_animals, kParentSelectorFlags, parent.entryFlags, parent.entryFlags,
                    SubstitutedTerms(LoadedString(parent.emptyText)), parent.index, nullptr);
    return result;
}

// Moves the values to the controls when the dialog opens and back when it is saved. Each parent is
// checked directly after its own exchange, when the member holds what the picker gave, and just on
// saving, since a new dialog may well start without parents. With both missing, the father's
// warning comes first.
void CAddLitterDlg::DoDataExchange(CDataExchange* pDX)
{
    CRecordDlg::DoDataExchange(pDX);
    DDX_DateButton(pDX, IDC_LITTER_DATE_OF_BIRTH, m_dateButton,
                   SubstitutedTerms(LoadedString(IDS_LITTER_DATE_HINT)));
    DDX_PartialDate(pDX, IDC_LITTER_DATE_OF_BIRTH, m_dateOfBirth, DDX_DATE_PARTIAL);
    m_fatherSelector.Exchange(pDX, IDC_LITTER_FATHER, m_nFather, SubstitutedTerms("~father~"));
    if (pDX->m_bSaveAndValidate && m_nFather == CRecordSelector::kNoRecord)
        FailWithWarning(pDX, "%s", LPCTSTR(SubstitutedTerms(LoadedString(IDS_LITTER_NO_FATHER))));
    m_motherSelector.Exchange(pDX, IDC_LITTER_MOTHER, m_nMother, SubstitutedTerms("~mother~"));
    if (pDX->m_bSaveAndValidate && m_nMother == CRecordSelector::kNoRecord)
        FailWithWarning(pDX, "%s", LPCTSTR(SubstitutedTerms(LoadedString(IDS_LITTER_NO_MOTHER))));
}

namespace {

// The litter of the place's animal or mating; a place without a record presets nothing.
void RunAddLitterFrom(CRegistersDocument& doc, const CRecordPosition& place, CWnd* pParent)
{
    // Without an animal register there is nothing to add to, and no dialog appears.
    CRegister* animals = doc.GetRegister(kAnimalTypeIndex);
    if (!animals) return;
    CAddLitterDlg dialog(*animals, pParent);
    // The presets have to be in the members before DoModal, which shows them in the controls. A
    // mating place presets nothing when the document has no mating register.
    if (place.HasRecord()) {
        if (place.m_nRegister == kAnimalTypeIndex) PresetFromAnimal(dialog, *animals, place.m_nRecord);
        CRegister* matings = doc.GetRegister(kMatingTypeIndex);
        if (place.m_nRegister == kMatingTypeIndex && matings)
            PresetFromMating(dialog, *matings, place.m_nRecord);
    }
    // Cancelling the first dialog ends here, with no second dialog and no notice to the views.
    if (dialog.DoModal() != IDOK) return;
    // The first dialog's window is gone by now, but the object still holds the values chosen in
    // it.
    CLitterMatesDlg mates(*animals, dialog.m_nFather, dialog.m_nMother, dialog.m_dateOfBirth, pParent);
    mates.DoModal();
    // Sent however the second dialog was closed, as its result is not looked at.
    doc.NotifyViews(nullptr, 1);
}

} // namespace

void RunAddLitter(CRegistersDocument& doc, CWnd* pParent)
{
    CRecordPosition place;
    CRecordPlaceHost* host = doc.GetRecordPlaceHost();
    // Without a host or a current place the position is reset, so the dialog opens with nothing
    // preset instead of not opening.
    if (!host || !host->GetCurrentPlace(place)) place.Reset();
    RunAddLitterFrom(doc, place, pParent);
}

// Starts from the given animal and does not ask the host for the current place. The sex of r
// decides which parent it becomes.
void RunAddLitterOfAnimal(CRegistersDocument& doc, int r, CWnd* pParent)
{
    const CRecordPosition place(kAnimalTypeIndex, "", r);
    RunAddLitterFrom(doc, place, pParent);
}
