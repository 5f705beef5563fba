#include "records/matings/gui/TrialMatingEntrySheet.h"

#include "records/matings/MatingFields.h"
#include "records/matings/TrialMatingRecord.h"
#include "resources/matings.h"
#include "resources/record_entry.h"
#include "text/TermTable.h"

IMPLEMENT_DYNAMIC(CTrialMatingGeneralPage, CRecordEntryPage)
IMPLEMENT_DYNAMIC(CTrialMatingEntrySheet, CRecordEntrySheet)

namespace {

// A picked parent may be opened, and a new one made from the picker.
constexpr DWORD kParentPickerFlags = CRecordSelector::kDetailsAllowed | CRecordSelector::kNewAllowed;
// The entry flags of a new animal made from a picker: its sex, male or female.
constexpr int kNewFatherEntryFlags = 6;
constexpr int kNewMotherEntryFlags = 10;
// The animal register's pickers of males and of females.
constexpr LPCTSTR kFatherIndex = "d-a-male-byname";
constexpr LPCTSTR kMotherIndex = "d-a-female-byname";

} // namespace

CTrialMatingGeneralPage::CTrialMatingGeneralPage(CRecord* pRecord)
    : CRecordEntryPage(pRecord, IDD_TRIAL_MATING_GENERAL)
{
    AddPageFields({trial_mating_fields::kFather, trial_mating_fields::kMother});
}

BOOL CTrialMatingGeneralPage::OnInitDialog()
{
    const CString fatherPrompt = SubstitutedTerms("Click here to select the ~father~.");
    const CString motherPrompt = SubstitutedTerms("Click here to select the ~mother~.");
    DeclareLink(this, IDC_TRIAL_MATING_FATHER, trial_mating_fields::kFather, m_father, kParentPickerFlags,
                kNewFatherEntryFlags, kNewFatherEntryFlags, fatherPrompt, kFatherIndex, nullptr);
    DeclareLink(this, IDC_TRIAL_MATING_MOTHER, trial_mating_fields::kMother, m_mother, kParentPickerFlags,
                kNewMotherEntryFlags, kNewMotherEntryFlags, motherPrompt, kMotherIndex, nullptr);
    const BOOL result = CRecordEntryPage::OnInitDialog();
    LabelLink(this, IDC_TRIAL_MATING_FATHER, trial_mating_fields::kFather, m_father, kParentPickerFlags,
              kNewFatherEntryFlags, kNewFatherEntryFlags, fatherPrompt, kFatherIndex, nullptr);
    LabelLink(this, IDC_TRIAL_MATING_MOTHER, trial_mating_fields::kMother, m_mother, kParentPickerFlags,
              kNewMotherEntryFlags, kNewMotherEntryFlags, motherPrompt, kMotherIndex, nullptr);
    m_father.m_bEnabled = !(m_nEntryFlags & kFatherLocked);
    m_mother.m_bEnabled = !(m_nEntryFlags & kMotherLocked);
    m_father.RefreshState();
    m_mother.RefreshState();
    return result;
}

void CTrialMatingGeneralPage::DoDataExchange(CDataExchange* pDX)
{
    CRecordEntryPage::DoDataExchange(pDX);
    ExchangeLink(pDX, IDC_TRIAL_MATING_FATHER, trial_mating_fields::kFather, m_father);
    ExchangeLink(pDX, IDC_TRIAL_MATING_MOTHER, trial_mating_fields::kMother, m_mother);
}

CTrialMatingEntrySheet::CTrialMatingEntrySheet(CRecord* pRecord, BOOL bNewRecord, int nEntryFlags,
                                               LPCTSTR pszCaption, CWnd* pParentWnd)
    : CRecordEntrySheet(pRecord, bNewRecord, nEntryFlags, pszCaption, pParentWnd), m_general(pRecord),
      m_notes(pRecord, IDD_RECORD_NOTES_PAGE), m_userFields(pRecord, IDD_RECORD_USER_FIELDS_PAGE),
      m_admin(pRecord, IDD_RECORD_ADMIN_PAGE)
{
    AddPage(&m_general);
    AddPage(&m_notes);
    AddPage(&m_userFields);
    AddPage(&m_admin);
}

void InstallTrialMatingEntrySheet()
{
    CTrialMatingRecord::SetEntrySheetMaker([](CTrialMatingRecord& record, BOOL newRecord, int entryFlags,
                                              LPCTSTR caption, CWnd* pParent) -> CRecordEntryWindow* {
        return new CTrialMatingEntrySheet(&record, newRecord, entryFlags, caption, pParent);
    });
}
