/*
 * Runs the breed page of an animal's entry sheet, where most controls are not named here but come
 * from the breeds database's field table. The record is the shared state: the page declares its
 * fields, shows them again each time it is activated, and checks them on save before comparing
 * them with the breeds database. The database pointer is never kept across a command or
 * comparison, because either may replace the database. Code that runs one therefore asks for the
 * pointer again and hands it to the breed button. Without a database the fixed controls still
 * work.
 */
#include "records/animals/gui/AnimalBreedPage.h"

#include "lookupfiles/LookupDatabase.h"
#include "lookupfiles/gui/LookupControls.h"
#include "lookupfiles/gui/LookupPageControls.h"
#include "persist/PreferenceValues.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/SpinButtonCtrl.h"
#include "records/animals/AnimalFields.h"
#include "records/breedstitles/BreedDatabase.h"
#include "records/breedstitles/gui/ConfigureLookupDatabases.h"
#include "resources/animal_pages.h"
#include "store/records/Record.h"
#include "text/NumberText.h"
#include "text/TermTable.h"
#include "ui/controls/gui/HintCtrl.h"
#include "ui/dialogs/MessageHelpers.h"

using namespace animal_fields;

IMPLEMENT_DYNAMIC(CAnimalBreedPage, CAnimalEntryPage)

BEGIN_MESSAGE_MAP(CAnimalBreedPage, CAnimalEntryPage)
ON_BN_CLICKED(IDC_ANIMAL_CONFIGURE_BREEDS, &CAnimalBreedPage::OnConfigureBreeds)
ON_BN_CLICKED(IDC_ANIMAL_CUSTOMISE_BREEDS, &CAnimalBreedPage::OnCustomiseBreeds)
END_MESSAGE_MAP()

namespace {

constexpr LPCTSTR kBreedPagePrompt = "PromptAnimalBreedPage";

// An optional minus and decimal digits, nothing else.
BOOL IsWholeNumberText(const CString& text)
{
    // The sign only moves the start, so "-" alone has length 1 and start 1 and is refused, as is
    // empty text. "-5" passes here and is left to the caller's range check.
    const int start = text.GetLength() > 0 && text[0] == '-' ? 1 : 0;
    if (text.GetLength() <= start) return FALSE;
    for (int i = start; i < text.GetLength(); ++i)
        if (text[i] < '0' || text[i] > '9') return FALSE;
    return TRUE;
}

// The number's text in place of "%1" and "%2".
CString RangeMessage(int lowest, int highest)
{
    CString text = LoadedString(IDS_ANIMAL_WHOLE_NUMBER_RANGE);
    // The inserted number holds no percent sign, so the second replacement can only meet the
    // marker that was in the resource text.
    text.Replace("%1", IntToString(lowest));
    text.Replace("%2", IntToString(highest));
    return text;
}

} // namespace

// The tab reads the breeder's own word for breed.
CAnimalBreedPage::CAnimalBreedPage(CRecord* pRecord)
    : CAnimalEntryPage(pRecord, IDD_ANIMAL_BREED_PAGE,
                       SubstitutedTerms(LoadedString(IDS_ANIMAL_BREED_CAPTION)))
{
    AddPageFields({kTemperament, kFaults, kIsNonStandard});
    // Without a breeds database the page owns just the three fixed fields above.
    if (CBreedDatabase* breeds = GetBreedDatabase()) {
        CIdArray fields;
        breeds->AddPageFields(kLookupFirstPage, fields);
        for (INT_PTR i = 0; i < fields.GetSize(); ++i)
            AddPageFields({int(fields[i])});
    }
}

// A missing record or an empty sex counts as having a gestation period, so only a record with
// another sex stored loses it.
BOOL CAnimalBreedPage::HasGestation()
{
    CRecord* record = GetRecord();
    return !record || record->IsFieldEmpty(kSex, CFieldType::kCurrentValues) ||
           record->GetFieldInt(kSex, kSexFemale, CFieldType::kCurrentValues) == kSexFemale;
}

BOOL CAnimalBreedPage::OnInitDialog()
{
    // The default goes into the record before the base class initialises the dialog. A male
    // without a value receives it too at this point; OnSetActive and ExchangeGestation clear it
    // again.
    CRecord* record = GetRecord();
    if (record && record->IsFieldEmpty(kGestationPeriod, CFieldType::kCurrentValues))
        record->SetFieldText(kGestationPeriod, IntToString(DefaultDaysGestation));
    CBreedDatabase* breeds = GetBreedDatabase();
    DeclareText(this, IDC_ANIMAL_TEMPERAMENT, kTemperament, &m_temperament, nullptr);
    DeclareNotes(this, IDC_ANIMAL_FAULTS, kFaults, &m_faults, nullptr);
    DeclareFlag(this, IDC_ANIMAL_NON_STANDARD, kIsNonStandard);
    if (breeds) DeclareLookupPageControls(*breeds, kLookupFirstPage, *this, this);
    const BOOL result = CAnimalEntryPage::OnInitDialog();
    // These calls repeat the arguments of the Declare calls above, on the other side of the base
    // call. A control added to the page needs its line in both groups.
    LabelText(this, IDC_ANIMAL_TEMPERAMENT, kTemperament, &m_temperament, nullptr);
    LabelNotes(this, IDC_ANIMAL_FAULTS, kFaults, &m_faults, nullptr);
    LabelFlag(this, IDC_ANIMAL_NON_STANDARD, kIsNonStandard);
    if (breeds) {
        SetUpLookupPageControls(*breeds, kLookupFirstPage, *this, this);
        // A standard breed sets every breed field, even to nothing; a genotype only where the animal
        // has none.
        BindLookupSelectorFields(*breeds, kLookupFirstPage, m_breedSelect, record, TRUE, TRUE);
        BindLookupSelectorFields(*breeds, kLookupGenotypePage, m_breedSelect, record, FALSE, FALSE);
    }
    m_breedSelect.m_strEmptyMessage = LoadedString(IDS_ANIMAL_BREED_LIST_EMPTY);
    AddButtonHints();
    return result;
}

void CAnimalBreedPage::OnConfigureBreeds()
{
    ConfigureBreeds(GetParent());
    // The command may have replaced the breeds database.
    CLookupDatabase* breeds = GetBreedDatabase();
    // The button is given the current database even when that is null, while the drop-down lists
    // are refilled only when there is one to read.
    m_breedSelect.SetDatabase(breeds);
    if (breeds) FillLookupValueListCombos(*breeds, kLookupFirstPage, *this, m_combos);
}

void CAnimalBreedPage::OnCustomiseBreeds()
{
    ConfigureBreedSelectorList(GetParent());
    // The command may have replaced the breeds database.
    m_breedSelect.SetDatabase(GetBreedDatabase());
}

void CAnimalBreedPage::AddButtonHints()
{
    // When the page has no hint control of this type, the buttons simply go without hints.
    auto* hints = dynamic_cast<CHintCtrl*>(GetHints());
    if (!hints) return;
    const std::pair<UINT, UINT> buttons[] = {
        {IDC_ANIMAL_BREED_SELECT, IDS_ANIMAL_BREED_SELECT_HINT},
        {IDC_ANIMAL_CUSTOMISE_BREEDS, IDS_ANIMAL_CUSTOMISE_BREEDS_HINT},
        {IDC_ANIMAL_CONFIGURE_BREEDS, IDS_ANIMAL_CONFIGURE_BREEDS_HINT},
    };
    for (const auto& [id, text] : buttons)
        hints->AddHintForItem(this, int(id), SubstitutedTerms(LoadedString(text)));
}

BOOL CAnimalBreedPage::OnSetActive()
{
    if (!CAnimalEntryPage::OnSetActive()) return FALSE;
    CRecord* record = GetRecord();
    // The sex is read again on every activation, since it may have been changed since the page was
    // last shown.
    const BOOL gestation = HasGestation();
    if (!gestation) {
        if (record) record->ClearField(kGestationPeriod);
        SetDlgItemText(IDC_ANIMAL_GESTATION, "");
    }
    if (CWnd* edit = GetDlgItem(IDC_ANIMAL_GESTATION)) {
        edit->EnableWindow(gestation);
        // The spin button is found as the window after the edit, so the dialog template must keep
        // the two next to each other in that order.
        if (CWnd* spin = edit->GetNextWindow(GW_HWNDNEXT)) spin->EnableWindow(gestation);
    }
    ShowInfoMsg(kBreedPagePrompt, 0, "%s",
                LPCTSTR(SubstitutedTerms(LoadedString(IDS_ANIMAL_BREED_PAGE_PROMPT))));
    // Other pages may have changed the breed fields (a breed default, a genotype page's choice).
    CBreedDatabase* breeds = GetBreedDatabase();
    if (breeds && record) ShowLookupRecordInControls(*breeds, kLookupFirstPage, *this, *record);
    m_breedSelect.SetDatabase(breeds);
    return TRUE;
}

void CAnimalBreedPage::DoDataExchange(CDataExchange* pDX)
{
    CAnimalEntryPage::DoDataExchange(pDX);
    ExchangeText(pDX, IDC_ANIMAL_TEMPERAMENT, kTemperament, &m_temperament, nullptr);
    ExchangeNotes(pDX, IDC_ANIMAL_FAULTS, kFaults, &m_faults, nullptr);
    ExchangeFlag(pDX, IDC_ANIMAL_NON_STANDARD, kIsNonStandard);
    CBreedDatabase* breeds = GetBreedDatabase();
    if (breeds) ExchangeLookupPageControls(*breeds, kLookupFirstPage, *this, pDX, m_combos);
    if (auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_ANIMAL_GESTATION_SPIN)))
        spin->SetRange32(0, kLongestGestation);
    ExchangeGestation(pDX);
    DDX_SelectorButton(pDX, IDC_ANIMAL_BREED_SELECT, m_breedSelect, breeds, &LastBreedSel);
    CRecord* record = GetRecord();
    // The comparison runs only when saving, and only for an animal not marked non-standard. The
    // flag is read from the record, so this test has to stay below the flag's own exchange.
    if (!pDX->m_bSaveAndValidate || !record ||
        record->GetFieldInt(kIsNonStandard, 0, CFieldType::kCurrentValues))
        return;
    // Fail throws, so a refused comparison leaves the function here and the refresh below runs
    // only after one that succeeded.
    if (!CompareWithBreedDatabase(UpdateBreedDatabaseListsDuringAnimalEntry,
                                  UpdateBreedDatabaseDuringAnimalEntry))
        pDX->Fail();
    // The comparison may have replaced the breeds database: its lists are read afresh. The texts stay,
    // since OK saves the page a second time.
    breeds = GetBreedDatabase();
    m_breedSelect.SetDatabase(breeds);
    if (breeds) FillLookupValueListCombos(*breeds, kLookupFirstPage, *this, m_combos);
}

// Clears the period in both directions for an animal that cannot have one. Otherwise it acts only
// on save, and then only validates: the parsed number is used for the range test and is not stored
// here.
void CAnimalBreedPage::ExchangeGestation(CDataExchange* pDX)
{
    CRecord* record = GetRecord();
    if (!record) return;
    if (!HasGestation()) {
        record->ClearField(kGestationPeriod);
        if (!pDX->m_bSaveAndValidate) SetDlgItemText(IDC_ANIMAL_GESTATION, "");
        return;
    }
    if (!pDX->m_bSaveAndValidate) return;
    // Names the edit to the exchange first, so that a failure puts the focus back on it.
    pDX->PrepareEditCtrl(IDC_ANIMAL_GESTATION);
    CString text;
    GetDlgItemText(IDC_ANIMAL_GESTATION, text);
    text.Trim();
    // Empty text and "-" get the whole-number message. "-5" and "1001" pass this test and get the
    // range message below, as the limits are 0 and 1000.
    if (!IsWholeNumberText(text)) FailWithWarning(pDX, "%s", LPCTSTR(LoadedString(IDS_ANIMAL_WHOLE_NUMBER)));
    int days = 0;
    if (!ParseInt(text, days) || days < 0 || days > kLongestGestation)
        FailWithWarning(pDX, "%s", LPCTSTR(RangeMessage(0, kLongestGestation)));
}
