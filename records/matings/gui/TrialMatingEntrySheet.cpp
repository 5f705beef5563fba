/*
 * Builds the trial mating's entry sheet and gives CTrialMatingRecord the function that creates it.
 * The General page ties two animal pickers to the father and mother fields, declaring the links
 * before the base start-up, labelling them after it and moving their values in DoDataExchange. The
 * sheet holds its four pages as members and hands the record to each of them.
 */
#include "records/matings/gui/TrialMatingEntrySheet.h"

#include "records/matings/MatingFields.h"
#include "records/matings/TrialMatingRecord.h"
#include "records/matings/gui/ParentPickers.h"
#include "resources/matings.h"
#include "resources/record_entry.h"
#include "text/TermTable.h"

IMPLEMENT_DYNAMIC(CTrialMatingGeneralPage, CRecordEntryPage)
IMPLEMENT_DYNAMIC(CTrialMatingEntrySheet, CRecordEntrySheet)

CTrialMatingGeneralPage::CTrialMatingGeneralPage(CRecord* pRecord)
    : CRecordEntryPage(pRecord, IDD_TRIAL_MATING_GENERAL)
{
    AddPageFields({trial_mating_fields::kFather, trial_mating_fields::kMother});
}

BOOL CTrialMatingGeneralPage::OnInitDialog()
{
    // The prompts contain ~father~ and ~mother~ as terms, which must be replaced before the
    // pickers receive the text.
    const CString fatherPrompt = SubstitutedTerms(parent_pickers::kFatherPrompt);
    const CString motherPrompt = SubstitutedTerms(parent_pickers::kMotherPrompt);
    DeclareLink(this, IDC_TRIAL_MATING_FATHER, trial_mating_fields::kFather, m_father, parent_pickers::kFlags,
                parent_pickers::kNewFatherEntryFlags, parent_pickers::kNewFatherEntryFlags, fatherPrompt,
                parent_pickers::kFatherIndex, nullptr);
    DeclareLink(this, IDC_TRIAL_MATING_MOTHER, trial_mating_fields::kMother, m_mother, parent_pickers::kFlags,
                parent_pickers::kNewMotherEntryFlags, parent_pickers::kNewMotherEntryFlags, motherPrompt,
                parent_pickers::kMotherIndex, nullptr);
    // In MFC a dialog's own start-up runs the first data exchange, so the links are declared ahead
    // of this call. The label calls below repeat the same arguments; change both sets together.
    const BOOL result = CRecordEntryPage::OnInitDialog();
    LabelLink(this, IDC_TRIAL_MATING_FATHER, trial_mating_fields::kFather, m_father, parent_pickers::kFlags,
              parent_pickers::kNewFatherEntryFlags, parent_pickers::kNewFatherEntryFlags, fatherPrompt,
              parent_pickers::kFatherIndex, nullptr);
    LabelLink(this, IDC_TRIAL_MATING_MOTHER, trial_mating_fields::kMother, m_mother, parent_pickers::kFlags,
              parent_pickers::kNewMotherEntryFlags, parent_pickers::kNewMotherEntryFlags, motherPrompt,
              parent_pickers::kMotherIndex, nullptr);
    // Each lock is a separate bit: entry flags of 1 lock only the father, 2 only the mother and 3
    // both.
    m_father.m_bEnabled = !(m_nEntryFlags & kFatherLocked);
    m_mother.m_bEnabled = !(m_nEntryFlags & kMotherLocked);
    // m_bEnabled is a plain member, so the pickers are refreshed after it is assigned.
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
    // The order of these calls is the order of the tabs. The sheet keeps the addresses, which stay
    // valid because the pages are its own members.
    AddPage(&m_general);
    AddPage(&m_notes);
    AddPage(&m_userFields);
    AddPage(&m_admin);
}

void InstallTrialMatingEntrySheet()
{
    // The lambda captures nothing; each call makes a new sheet on the heap and passes the pointer
    // to its caller.
    CTrialMatingRecord::SetEntrySheetMaker([](CTrialMatingRecord& record, BOOL newRecord, int entryFlags,
                                              LPCTSTR caption, CWnd* pParent) -> CRecordEntryWindow* {
        return new CTrialMatingEntrySheet(&record, newRecord, entryFlags, caption, pParent);
    });
}
