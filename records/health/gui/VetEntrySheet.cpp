/*
 * Builds the entry sheet for a vet record: a General page whose controls are tied to record
 * fields, followed by three common pages. The General page declares its controls before the base
 * dialog initialisation and labels them after it; its data exchange then carries values between
 * the same controls and fields in both directions. A save with an empty summary has to be
 * confirmed before the exchange succeeds. The sheet and its pages all work on the one record
 * passed to the constructor.
 */
#include "records/health/gui/VetEntrySheet.h"

#include "records/health/VetFields.h"
#include "platform/gui/DataExchange.h"
#include "resources/health.h"
#include "resources/record_entry.h"
#include "store/records/Record.h"
#include "ui/dialogs/MessageHelpers.h"

IMPLEMENT_DYNAMIC(CVetGeneralPage, CHealthGeneralPage)
IMPLEMENT_DYNAMIC(CVetEntrySheet, CRecordEntrySheet)

const char* const kVetEmptySummaryQuestion =
    "You have not entered a summary.\n\nDid you mean to leave the summary field empty?";

CVetGeneralPage::CVetGeneralPage(CRecord* pRecord)
    : CHealthGeneralPage(pRecord, IDD_VET_GENERAL_PAGE, IDC_VET_ANIMAL, vet_fields::kAnimal, IDC_VET_VET,
                         vet_fields::kVet)
{
    AddPageFields({vet_fields::kAnimal, vet_fields::kVet, vet_fields::kVisitDate, vet_fields::kSummary,
                   vet_fields::kFee});
}

BOOL CVetGeneralPage::OnInitDialog()
{
    using namespace vet_fields;
    // The fields are declared before the base call because MFC's dialog initialisation runs the
    // first data exchange, which already uses these controls. The labelling follows it, with the
    // same control and field pairs.
    DeclareSelectors();
    DeclareDate(this, IDC_VET_DATE, kVisitDate, &m_btnDate);
    DeclareText(this, IDC_VET_SUMMARY, kSummary, &m_editSummary, nullptr);
    DeclareAmount(this, IDC_VET_FEE, kFee, &m_btnFee);
    const BOOL result = CHealthGeneralPage::OnInitDialog();
    LabelSelectors();
    LabelDate(this, IDC_VET_DATE, kVisitDate, &m_btnDate);
    LabelText(this, IDC_VET_SUMMARY, kSummary, &m_editSummary, nullptr);
    LabelAmount(this, IDC_VET_FEE, kFee, &m_btnFee);
    EnableSelectors(kVetFixed);
    return result;
}

void CVetGeneralPage::DoDataExchange(CDataExchange* pDX)
{
    using namespace vet_fields;
    CHealthGeneralPage::DoDataExchange(pDX);
    ExchangeSelectors(pDX);
    ExchangeDate(pDX, IDC_VET_DATE, kVisitDate, &m_btnDate);
    ExchangeText(pDX, IDC_VET_SUMMARY, kSummary, &m_editSummary, nullptr);
    ExchangeAmount(pDX, IDC_VET_FEE, kFee, &m_btnFee);
    // The test reads the record and not the control, so it has to come after the ExchangeText call
    // that carries the summary over. Loading the page skips the question.
    if (!pDX->m_bSaveAndValidate || !GetRecord()->IsFieldEmpty(kSummary, CFieldType::kCurrentValues)) return;
    if (!AskYesNoDefaultNo(nullptr, 0, "%s", kVetEmptySummaryQuestion)) {
        // PrepareEditCtrl names the control that gets the focus back. Fail throws, which ends the
        // exchange, so nothing placed after it would run.
        pDX->PrepareEditCtrl(IDC_VET_SUMMARY);
        pDX->Fail();
    }
}

CVetEntrySheet::CVetEntrySheet(CRecord* pRecord, BOOL bNewRecord, int nEntryFlags, LPCTSTR pszCaption,
                               CWnd* pParentWnd)
    : CRecordEntrySheet(pRecord, bNewRecord, nEntryFlags, pszCaption, pParentWnd), m_general(pRecord),
      m_notes(pRecord, IDD_RECORD_NOTES_PAGE), m_userFields(pRecord, IDD_RECORD_USER_FIELDS_PAGE),
      m_admin(pRecord, IDD_RECORD_ADMIN_PAGE)
{
    // The order of these calls is the order of the tabs. The sheet holds pointers to the pages, so
    // they are members that live as long as it does.
    AddPage(&m_general);
    AddPage(&m_notes);
    AddPage(&m_userFields);
    AddPage(&m_admin);
}

BOOL CVetEntrySheet::OnInitDialog()
{
    // Runs before the base initialisation, so that whatever is loaded from the record there
    // already sees the date.
    SetNewRecordDateToToday(*this, vet_fields::kVisitDate);
    return CRecordEntrySheet::OnInitDialog();
}
