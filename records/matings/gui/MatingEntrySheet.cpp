#include "records/matings/gui/MatingEntrySheet.h"

#include "persist/PreferenceValues.h"
#include "ui/exchange/SpinRange.h"
#include "platform/gui/DataExchange.h"
#include "records/matings/MatingFields.h"
#include "records/matings/MatingRecord.h"
#include "records/matings/gui/ParentPickers.h"
#include "resources/matings_entry.h"
#include "resources/record_entry.h"
#include "text/NumberText.h"
#include "text/TermTable.h"
#include "ui/dialogs/MessageHelpers.h"
#include "values/IntRange.h"

IMPLEMENT_DYNAMIC(CMatingGeneralPage, CRecordEntryPage)
IMPLEMENT_DYNAMIC(CMatingEntrySheet, CRecordEntrySheet)

using namespace mating_fields;

BEGIN_MESSAGE_MAP(CMatingGeneralPage, CRecordEntryPage)
ON_MESSAGE(CRecordSelector::kSelectionChangedMessage, &CMatingGeneralPage::OnSelectionChanged)
END_MESSAGE_MAP()

CMatingGeneralPage::CMatingGeneralPage(CRecord* pRecord) : CRecordEntryPage(pRecord, IDD_MATING_GENERAL)
{
    AddPageFields({kStartDate, kEndDate, kDateOfBirth, kFather, kMother, kFee, kCosts, kReasonForCosts, kTag,
                   kNumberLive, kNumberStillborn, kNumberDiedInNesting, kDiet, kReadyIn, kSurvivingMales,
                   kSurvivingFemales});
}

void CMatingGeneralPage::DeclareFields()
{
    DeclareDate(this, IDC_MATING_START_DATE, kStartDate, &m_startDateButton);
    DeclareDate(this, IDC_MATING_END_DATE, kEndDate, &m_endDateButton);
    DeclareDate(this, IDC_MATING_DATE_OF_BIRTH, kDateOfBirth, &m_birthDateButton);
    DeclareLink(this, IDC_MATING_FATHER, kFather, m_father, parent_pickers::kFlags,
                parent_pickers::kNewFatherEntryFlags, parent_pickers::kNewFatherEntryFlags,
                SubstitutedTerms(parent_pickers::kFatherPrompt), parent_pickers::kFatherIndex, nullptr);
    DeclareLink(this, IDC_MATING_MOTHER, kMother, m_mother, parent_pickers::kFlags,
                parent_pickers::kNewMotherEntryFlags, parent_pickers::kNewMotherEntryFlags,
                SubstitutedTerms(parent_pickers::kMotherPrompt), parent_pickers::kMotherIndex, nullptr);
    DeclareAmount(this, IDC_MATING_FEE, kFee, &m_feeButton);
    DeclareAmount(this, IDC_MATING_COSTS, kCosts, &m_costsButton);
    DeclareText(this, IDC_MATING_REASON_FOR_COSTS, kReasonForCosts, nullptr, nullptr);
    DeclareText(this, IDC_MATING_TAG, kTag, nullptr, nullptr);
    DeclareText(this, IDC_MATING_NUMBER_LIVE, kNumberLive, nullptr, nullptr);
    DeclareText(this, IDC_MATING_NUMBER_STILLBORN, kNumberStillborn, nullptr, nullptr);
    DeclareText(this, IDC_MATING_NUMBER_DIED, kNumberDiedInNesting, nullptr, nullptr);
    DeclareNotes(this, IDC_MATING_DIET, kDiet, &m_diet, nullptr);
    DeclareText(this, IDC_MATING_READY_IN, kReadyIn, nullptr, nullptr);
    DeclareNumber(this, IDC_MATING_SURVIVING_MALES, kSurvivingMales, 0, kMostSurvivors);
    DeclareNumber(this, IDC_MATING_SURVIVING_FEMALES, kSurvivingFemales, 0, kMostSurvivors);
}

void CMatingGeneralPage::LabelFields()
{
    LabelDate(this, IDC_MATING_START_DATE, kStartDate, &m_startDateButton);
    LabelDate(this, IDC_MATING_END_DATE, kEndDate, &m_endDateButton);
    LabelDate(this, IDC_MATING_DATE_OF_BIRTH, kDateOfBirth, &m_birthDateButton);
    LabelLink(this, IDC_MATING_FATHER, kFather, m_father, parent_pickers::kFlags,
              parent_pickers::kNewFatherEntryFlags, parent_pickers::kNewFatherEntryFlags,
              SubstitutedTerms(parent_pickers::kFatherPrompt), parent_pickers::kFatherIndex, nullptr);
    LabelLink(this, IDC_MATING_MOTHER, kMother, m_mother, parent_pickers::kFlags,
              parent_pickers::kNewMotherEntryFlags, parent_pickers::kNewMotherEntryFlags,
              SubstitutedTerms(parent_pickers::kMotherPrompt), parent_pickers::kMotherIndex, nullptr);
    LabelAmount(this, IDC_MATING_FEE, kFee, &m_feeButton);
    LabelAmount(this, IDC_MATING_COSTS, kCosts, &m_costsButton);
    LabelText(this, IDC_MATING_REASON_FOR_COSTS, kReasonForCosts, nullptr, nullptr);
    LabelText(this, IDC_MATING_TAG, kTag, nullptr, nullptr);
    LabelText(this, IDC_MATING_NUMBER_LIVE, kNumberLive, nullptr, nullptr);
    LabelText(this, IDC_MATING_NUMBER_STILLBORN, kNumberStillborn, nullptr, nullptr);
    LabelText(this, IDC_MATING_NUMBER_DIED, kNumberDiedInNesting, nullptr, nullptr);
    LabelNotes(this, IDC_MATING_DIET, kDiet, &m_diet, nullptr);
    LabelText(this, IDC_MATING_READY_IN, kReadyIn, nullptr, nullptr);
    LabelNumber(this, IDC_MATING_SURVIVING_MALES, kSurvivingMales, 0, kMostSurvivors);
    LabelNumber(this, IDC_MATING_SURVIVING_FEMALES, kSurvivingFemales, 0, kMostSurvivors);
}

BOOL CMatingGeneralPage::OnInitDialog()
{
    // Kept as the design asks: opening any mating without a ReadyIn writes the preference's days into
    // it, so that a mating opened and closed with OK holds the days the user saw.
    CRecord* pRecord = GetRecord();
    if (pRecord->IsFieldEmpty(kReadyIn, CFieldType::kCurrentValues))
        pRecord->SetFieldText(kReadyIn, IntToString(DefaultDaysReadyWhen));
    DeclareFields();
    const BOOL result = CRecordEntryPage::OnInitDialog();
    LabelFields();
    m_father.m_bEnabled = !(m_nEntryFlags & kFatherLocked);
    m_mother.m_bEnabled = !(m_nEntryFlags & kMotherLocked);
    m_father.RefreshState();
    m_mother.RefreshState();
    return result;
}

void CMatingGeneralPage::CheckDateOrder(CDataExchange* pDX, int laterField, int earlierField, LPCTSTR warning)
{
    if (!pDX->m_bSaveAndValidate) return;
    CRecord* pRecord = GetRecord();
    if (pRecord->IsFieldEmpty(laterField, CFieldType::kCurrentValues) ||
        pRecord->IsFieldEmpty(earlierField, CFieldType::kCurrentValues))
        return;
    CPartialDate later, earlier;
    pRecord->GetFieldTripleOrDefault(later, laterField, CPartialDate(), CFieldType::kCurrentValues);
    pRecord->GetFieldTripleOrDefault(earlier, earlierField, CPartialDate(), CFieldType::kCurrentValues);
    // A missing month or day counts as 0, so a year alone comes before every date of that year.
    if (earlier.Compare(later) > 0) FailWithWarning(pDX, "%s", SubstitutedTerms(warning).GetString());
}

void CMatingGeneralPage::CheckReadyInDays(CDataExchange* pDX)
{
    DdxSpinRange(pDX, IDC_MATING_READY_IN, 0, kMostReadyInDays);
    if (!pDX->m_bSaveAndValidate) return;
    pDX->PrepareEditCtrl(IDC_MATING_READY_IN);
    CString text;
    GetDlgItemText(IDC_MATING_READY_IN, text);
    int days = 0;
    if (!ParseWholeNumber(text, days)) {
        ShowDataExchangeMessage(this, "Please enter a whole number.");
        pDX->Fail();
    }
    if (days < 0 || days > kMostReadyInDays) {
        CString message("Please enter a whole number between %1 and %2.");
        message.Replace("%1", IntToString(0));
        message.Replace("%2", IntToString(kMostReadyInDays));
        ShowDataExchangeMessage(this, message);
        pDX->Fail();
    }
}

void CMatingGeneralPage::DoDataExchange(CDataExchange* pDX)
{
    CRecordEntryPage::DoDataExchange(pDX);
    ExchangeDate(pDX, IDC_MATING_START_DATE, kStartDate, &m_startDateButton);
    ExchangeDate(pDX, IDC_MATING_END_DATE, kEndDate, &m_endDateButton);
    CheckDateOrder(pDX, kEndDate, kStartDate, "The end date cannot be earlier than the start date!");
    ExchangeDate(pDX, IDC_MATING_DATE_OF_BIRTH, kDateOfBirth, &m_birthDateButton);
    CheckDateOrder(pDX, kDateOfBirth, kEndDate, "The ~dateofbirth~ cannot be earlier than the end date!");
    CheckDateOrder(pDX, kDateOfBirth, kStartDate, "The ~dateofbirth~ cannot be earlier than the start date!");
    ExchangeLink(pDX, IDC_MATING_FATHER, kFather, m_father);
    ExchangeLink(pDX, IDC_MATING_MOTHER, kMother, m_mother);
    ExchangeAmount(pDX, IDC_MATING_FEE, kFee, &m_feeButton);
    ExchangeAmount(pDX, IDC_MATING_COSTS, kCosts, &m_costsButton);
    ExchangeText(pDX, IDC_MATING_REASON_FOR_COSTS, kReasonForCosts, nullptr, nullptr);
    ExchangeText(pDX, IDC_MATING_TAG, kTag, nullptr, nullptr);
    ExchangeText(pDX, IDC_MATING_NUMBER_LIVE, kNumberLive, nullptr, nullptr);
    ExchangeText(pDX, IDC_MATING_NUMBER_STILLBORN, kNumberStillborn, nullptr, nullptr);
    ExchangeText(pDX, IDC_MATING_NUMBER_DIED, kNumberDiedInNesting, nullptr, nullptr);
    ExchangeNotes(pDX, IDC_MATING_DIET, kDiet, &m_diet, nullptr);
    ExchangeText(pDX, IDC_MATING_READY_IN, kReadyIn, nullptr, nullptr);
    CheckReadyInDays(pDX);
    ExchangeNumber(pDX, IDC_MATING_SURVIVING_MALES, kSurvivingMales, 0, kMostSurvivors);
    ExchangeNumber(pDX, IDC_MATING_SURVIVING_FEMALES, kSurvivingFemales, 0, kMostSurvivors);
}

LRESULT CMatingGeneralPage::OnSelectionChanged(WPARAM, LPARAM)
{
    return 0;
}

CMatingEntrySheet::CMatingEntrySheet(CRecord* pRecord, BOOL bNewRecord, int nEntryFlags, LPCTSTR pszCaption,
                                     CWnd* pParentWnd)
    : CRecordEntrySheet(pRecord, bNewRecord, nEntryFlags, pszCaption, pParentWnd), m_general(pRecord),
      m_notes(pRecord, IDD_RECORD_NOTES_PAGE), m_userFields(pRecord, IDD_RECORD_USER_FIELDS_PAGE),
      m_admin(pRecord, IDD_RECORD_ADMIN_PAGE)
{
    AddPage(&m_general);
    AddPage(&m_notes);
    AddPage(&m_userFields);
    AddPage(&m_admin);
}

BOOL CMatingEntrySheet::OnInitDialog()
{
    CRecord* pRecord = GetRecord();
    if (m_bNewRecord && pRecord->IsFieldEmpty(kStartDate, CFieldType::kCurrentValues)) {
        CPartialDate today;
        today.SetToday();
        pRecord->SetFieldDate(kStartDate, today);
    }
    return CRecordEntrySheet::OnInitDialog();
}

void InstallMatingEntrySheet()
{
    CMatingRecord::SetEntrySheetMaker([](CMatingRecord& record, BOOL newRecord, int entryFlags,
                                         LPCTSTR caption, CWnd* pParent) -> CRecordEntryWindow* {
        return new CMatingEntrySheet(&record, newRecord, entryFlags, caption, pParent);
    });
}
