/*
 * Edits an animal in a single compact dialog: identity, dates, people, registration, measures and
 * parents, with buttons that fill in a standard title or breed. Each control is declared before
 * the base dialog initialises, labelled after it, and then exchanged with the record in both
 * directions. A counter shared by the exchange, the breed button and the registration number's
 * change handler tells changes made by the program from the user's typing. Saving can also be
 * stopped by two confirmations, one about a missing sex and one about the generation gap to the
 * parents.
 */
#include "records/animals/gui/AnimalCompactDlg.h"

#include "lookupfiles/LookupFieldTable.h"
#include "persist/PreferenceValues.h"
#include "records/animals/AnimalEntryRules.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/gui/AnimalGeneralPages.h"
#include "records/breedstitles/BreedDatabase.h"
#include "records/breedstitles/TitleDatabase.h"
#include "records/contacts/ContactFields.h"
#include "resources/animal_compact.h"
#include "resources/animal_entry.h"
#include "resources/animal_pages.h"
#include "store/records/Record.h"
#include "text/TermTable.h"
#include "ui/controls/gui/HintCtrl.h"

#include <utility>

using namespace animal_fields;

IMPLEMENT_DYNAMIC(CAnimalEntCompactDlg_Vrel, CRecordEditDlg)

namespace {

constexpr LPCTSTR kCompactContactIndex = "d-uniq";
// The breeder picker offers breeders, and a contact made through it is a breeder.
constexpr LPCTSTR kCompactBreedersIndex = "d-c-breeders";
// All four link pickers, for breeder, owner, father and mother, let the user open a record's
// details and create a new record.
constexpr DWORD kPickerFlags = CRecordSelector::kDetailsAllowed | CRecordSelector::kNewAllowed;
// New animals made from the parent pickers have their sex fixed, which also gives the pickers their
// index: the males or the females by name.
constexpr int kNewFatherFlags = animal_entry::kSexFixed | animal_entry::kMale;
// The father and mother flags are each passed twice to the link calls, and the declaring and
// labelling calls must use the same pair.
constexpr int kNewMotherFlags = animal_entry::kSexFixed | animal_entry::kFemale;

// The plain texts after the registering body, in exchange order.
constexpr std::pair<UINT, int> kMeasures[] = {
    {IDC_ANIMAL_LEGS, kLegs}, {IDC_ANIMAL_GC_NUMBER, kGCNumber}, {IDC_ANIMAL_WEIGHT, kWeight}};

} // namespace

// Holds the dialog's counter up while the base class applies the chosen breed, so a registration
// number change that arrives meanwhile does not select a registering body. It is a count rather
// than a flag so that it can nest: inside a running exchange it goes from 1 to 2 and back to 1,
// and the exchange still counts as running.
void CAnimalEntCompactDlg_VrelBreedSelectButton::OnRecordChosen(int r)
{
    if (m_pDialog) ++m_pDialog->m_nExchanging;
    CSelectorButton::OnRecordChosen(r);
    if (m_pDialog) --m_pDialog->m_nExchanging;
}

BEGIN_MESSAGE_MAP(CAnimalEntCompactDlg_Vrel, CRecordEditDlg)
ON_EN_CHANGE(IDC_ANIMAL_NAME, &CAnimalEntCompactDlg_Vrel::OnNameChanged)
ON_EN_CHANGE(IDC_ANIMAL_REG_NO, &CAnimalEntCompactDlg_Vrel::OnRegNoChanged)
ON_MESSAGE(CRecordSelector::kSelectionChangedMessage, &CAnimalEntCompactDlg_Vrel::OnSelectorChanged)
END_MESSAGE_MAP()

CAnimalEntCompactDlg_Vrel::CAnimalEntCompactDlg_Vrel(CRecord* pRecord, BOOL bNewRecord, int nEntryFlags,
                                                     LPCTSTR caption, CWnd* pParent)
    : CRecordEditDlg(pRecord, bNewRecord, nEntryFlags, IDD_ANIMAL_COMPACT, pParent),
      m_strCaption(caption ? caption : "")
{
    AddPageFields({kName, kSex, kFullTitle, kType, kDateOfBirth, kBreeder, kOwner, kRegNo, kRegBody, kLegs,
                   kGCNumber, kWeight});
    // Without this link the breed button would still work, but would not hold back the
    // registration number's handler.
    m_breedSelect.m_pDialog = this;
    m_breeder.m_strEmptyText = LoadedString(IDS_ANIMAL_BREEDER_PROMPT);
    m_owner.m_strEmptyText = LoadedString(IDS_ANIMAL_OWNER_PROMPT);
    m_breeder.m_strHintSuffix = SubstitutedTerms(LoadedString(IDS_ANIMAL_BREEDER_NOTE));
    m_owner.m_strHintSuffix = SubstitutedTerms(LoadedString(IDS_ANIMAL_OWNER_NOTE));
    m_father.m_strHintPrefix = SubstitutedTerms(LoadedString(IDS_ANIMAL_COMPACT_FATHER_HINT));
    m_mother.m_strHintPrefix = SubstitutedTerms(LoadedString(IDS_ANIMAL_COMPACT_MOTHER_HINT));
}

// Must run before the base class initialises the dialog. LabelFields repeats the same ids, fields
// and picker settings afterwards, so a change to one control belongs in both.
void CAnimalEntCompactDlg_Vrel::DeclareFields()
{
    DeclareText(this, IDC_ANIMAL_NAME, kName, &m_name, nullptr);
    DeclareFlagRadio(this, IDC_ANIMAL_SEX, kSex);
    DeclareDate(this, IDC_ANIMAL_DATE_OF_BIRTH, kDateOfBirth, &m_dateOfBirthButton);
    // Only the breeder picker gets a role bit and an index of its own; the owner picker passes 0
    // and null there and so is not limited to breeders.
    DeclareLink(this, IDC_ANIMAL_BREEDER, kBreeder, m_breeder, kPickerFlags, contact_fields::kBreederRoleBit,
                0, nullptr, kCompactContactIndex, kCompactBreedersIndex);
    DeclareLink(this, IDC_ANIMAL_OWNER, kOwner, m_owner, kPickerFlags, 0, 0, nullptr, kCompactContactIndex,
                nullptr);
    DeclareText(this, IDC_ANIMAL_REG_NO, kRegNo, &m_regNo, nullptr);
    DeclareChoice(this, IDC_ANIMAL_REG_BODY, kRegBody, &m_regBody, nullptr);
    for (const auto& [id, fieldId] : kMeasures)
        DeclareText(this, id, fieldId, nullptr, nullptr);
    DeclareLink(this, IDC_ANIMAL_COMPACT_FATHER, kFather, m_father, kPickerFlags, kNewFatherFlags,
                kNewFatherFlags, nullptr, nullptr, nullptr);
    DeclareLink(this, IDC_ANIMAL_COMPACT_MOTHER, kMother, m_mother, kPickerFlags, kNewMotherFlags,
                kNewMotherFlags, nullptr, nullptr, nullptr);
}

// The counterpart of DeclareFields for the time after the base initialisation, with matching
// arguments for each control.
void CAnimalEntCompactDlg_Vrel::LabelFields()
{
    LabelText(this, IDC_ANIMAL_NAME, kName, &m_name, nullptr);
    LabelFlagRadio(this, IDC_ANIMAL_SEX, kSex);
    LabelDate(this, IDC_ANIMAL_DATE_OF_BIRTH, kDateOfBirth, &m_dateOfBirthButton);
    LabelLink(this, IDC_ANIMAL_BREEDER, kBreeder, m_breeder, kPickerFlags, contact_fields::kBreederRoleBit, 0,
              nullptr, kCompactContactIndex, kCompactBreedersIndex);
    LabelLink(this, IDC_ANIMAL_OWNER, kOwner, m_owner, kPickerFlags, 0, 0, nullptr, kCompactContactIndex,
              nullptr);
    LabelText(this, IDC_ANIMAL_REG_NO, kRegNo, &m_regNo, nullptr);
    LabelChoice(this, IDC_ANIMAL_REG_BODY, kRegBody, &m_regBody, nullptr);
    for (const auto& [id, fieldId] : kMeasures)
        LabelText(this, id, fieldId, nullptr, nullptr);
    LabelLink(this, IDC_ANIMAL_COMPACT_FATHER, kFather, m_father, kPickerFlags, kNewFatherFlags,
              kNewFatherFlags, nullptr, nullptr, nullptr);
    LabelLink(this, IDC_ANIMAL_COMPACT_MOTHER, kMother, m_mother, kPickerFlags, kNewMotherFlags,
              kNewMotherFlags, nullptr, nullptr, nullptr);
}

void CAnimalEntCompactDlg_Vrel::SetUpButtons()
{
    CRecord* record = GetRecord();
    // A standard title sets every title field the titles database has; only the full title is shown.
    m_titleSelect.AddTarget(kFullTitle, record, IDC_ANIMAL_FULL_TITLE, TRUE, TRUE);
    // Control id 0 marks a target that has no control here: the value goes to the record without
    // being displayed.
    m_titleSelect.AddTarget(kShortTitle, record, 0, TRUE, TRUE);
    m_titleSelect.AddTarget(kTitleHighlightStyle, record, 0, TRUE, TRUE);
    m_titleSelect.m_strEmptyMessage = LoadedString(IDS_ANIMAL_TITLE_LIST_EMPTY);
    // A standard breed sets every breed field and the genotypes the animal lacks, as the Breed page's
    // button does; only the full breed is shown.
    if (CBreedDatabase* breeds = GetBreedDatabase()) {
        // Bound only when a breeds database exists; the title targets above need no such test
        // because they name their fields directly.
        BindLookupSelectorFields(*breeds, kLookupFirstPage, m_breedSelect, record, TRUE, TRUE);
        BindLookupSelectorFields(*breeds, kLookupGenotypePage, m_breedSelect, record, FALSE, FALSE);
    }
    m_breedSelect.m_strEmptyMessage = LoadedString(IDS_ANIMAL_BREED_LIST_EMPTY);
    if (CHintCtrl* hints = GetHintCtrl()) {
        hints->AddHintForItem(this, IDC_ANIMAL_BREED_SELECT,
                              SubstitutedTerms(LoadedString(IDS_ANIMAL_COMPACT_BREED_HINT)));
        hints->AddHintForItem(this, IDC_ANIMAL_TITLE_SELECT,
                              SubstitutedTerms(LoadedString(IDS_ANIMAL_COMPACT_TITLE_HINT)));
    }
}

// The order matters: declare, base initialisation, label, then lock out what the entry flags fix,
// and last connect the buttons to the record.
BOOL CAnimalEntCompactDlg_Vrel::OnInitDialog()
{
    DeclareFields();
    const BOOL result = CRecordEditDlg::OnInitDialog();
    // An empty caption, which is also what a null one became in the constructor, leaves the title
    // of the dialog template in place.
    if (!m_strCaption.IsEmpty()) SetWindowText(m_strCaption);
    LabelFields();
    ApplyAnimalEntryLockOut(*this, m_nEntryFlags, m_dateOfBirthButton, m_breeder, m_owner);
    SetUpButtons();
    // OnRegNoChanged acts only at zero, so the count has to be zero once the dialog is ready for
    // typing.
    m_nExchanging = 0;
    return result;
}

// Serves fields that are displayed but not edited here: loading copies the record's text to the
// control, and saving writes nothing back. The dialog must have a record, as it is used without a
// test.
void CAnimalEntCompactDlg_Vrel::ShowFieldText(CDataExchange* pDX, UINT nId, int fieldId)
{
    AddFieldHint(pDX, nId, fieldId, nullptr);
    if (!pDX->m_bSaveAndValidate)
        SetDlgItemText(int(nId), GetRecord()->GetFieldTextOrDefault(fieldId, "", CFieldType::kCurrentValues));
}

void CAnimalEntCompactDlg_Vrel::DoDataExchange(CDataExchange* pDX)
{
    // Setting a control's text can raise the same change notification as typing. The raised count
    // lets OnRegNoChanged ignore those that come from this exchange.
    ++m_nExchanging;
    // Every failure below leaves through the exchange's exception: the counter is restored first.
    auto fail = [this, pDX] {
        --m_nExchanging;
        pDX->Fail();
    };
    ExchangeText(pDX, IDC_ANIMAL_NAME, kName, &m_name, nullptr);
    ExchangeFlagRadio(pDX, IDC_ANIMAL_SEX, kSex);
    // Asked straight after the sex is exchanged, so a refusal stops the save before the later
    // fields are reached.
    if (pDX->m_bSaveAndValidate && !ConfirmAnimalWithoutSex(GetRecord())) fail();
    ShowFieldText(pDX, IDC_ANIMAL_FULL_TITLE, kFullTitle);
    ShowFieldText(pDX, IDC_ANIMAL_COMPACT_TYPE, kType);
    ExchangeDate(pDX, IDC_ANIMAL_DATE_OF_BIRTH, kDateOfBirth, &m_dateOfBirthButton);
    ExchangeLink(pDX, IDC_ANIMAL_BREEDER, kBreeder, m_breeder);
    ExchangeLink(pDX, IDC_ANIMAL_OWNER, kOwner, m_owner);
    DDX_SelectorButton(pDX, IDC_ANIMAL_TITLE_SELECT, m_titleSelect, GetTitleDatabase(), &LastTitleSel);
    DDX_SelectorButton(pDX, IDC_ANIMAL_BREED_SELECT, m_breedSelect, GetBreedDatabase(), &LastBreedSel);
    ExchangeText(pDX, IDC_ANIMAL_REG_NO, kRegNo, &m_regNo, nullptr);
    ExchangeRegisteringBody(*this, pDX, IDC_ANIMAL_REG_BODY, kRegBody, m_regBody);
    for (const auto& [id, fieldId] : kMeasures)
        ExchangeText(pDX, id, fieldId, nullptr, nullptr);
    ExchangeLink(pDX, IDC_ANIMAL_COMPACT_FATHER, kFather, m_father);
    ExchangeLink(pDX, IDC_ANIMAL_COMPACT_MOTHER, kMother, m_mother);
    // This check reads the record, so it has to follow the exchange of the birth date and of both
    // parents.
    if (pDX->m_bSaveAndValidate && !ConfirmAnimalGenerationGap(GetRecord())) fail();
    // Lowered on the normal path before the base exchange, which therefore runs outside the
    // guarded stretch; the fail helper does the same for a refused confirmation.
    --m_nExchanging;
    CRecordEditDlg::DoDataExchange(pDX);
}

// Each change of the name offers it to the shared rule that derives breeder and owner, along with
// the entry flags the dialog was opened with.
void CAnimalEntCompactDlg_Vrel::OnNameChanged()
{
    DeriveBreederAndOwnerFromName(m_name, m_breeder, m_owner, m_nEntryFlags, FALSE);
}

// Follows the user's typing only. While an exchange or a breed choice is running the count is
// above zero, and the registering body keeps the value it has.
void CAnimalEntCompactDlg_Vrel::OnRegNoChanged()
{
    if (m_nExchanging == 0) SelectRegisteringBody(*GetRecord(), m_regNo, m_regBody);
}

// All pickers report through this one message, with the control id in wParam. Only a change of
// breeder has an effect, as it can start the animal's name; changes of owner, father or mother are
// ignored.
LRESULT CAnimalEntCompactDlg_Vrel::OnSelectorChanged(WPARAM wParam, LPARAM lParam)
{
    if (UINT(wParam) == IDC_ANIMAL_BREEDER) StartNameFromBreeder(m_name, m_breeder.m_pRegister, int(lParam));
    return 0;
}
