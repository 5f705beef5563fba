#pragma once
// The vet entry sheet: the General page (animal, vet, date of visit, fee and summary), then the common
// Notes, User Fields and Admin pages.

#include "records/health/gui/HealthEntryPages.h"
#include "ui/controls/gui/MyEdit.h"
#include "ui/entry/RecordPages.h"
#include "ui/values/gui/CalculatorButton.h"
#include "ui/values/gui/DateButton.h"

class CVetGeneralPage : public CHealthGeneralPage
{
    DECLARE_DYNAMIC(CVetGeneralPage)
public:
    // The vet is fixed by the caller; the vaccination follow-up opens the sheet with both flags.
    static constexpr int kVetFixed = 0x2;

    explicit CVetGeneralPage(CRecord* pRecord);

    BOOL OnInitDialog() override;

    CMyEdit m_editDate;
    CDateButton m_btnDate;
    CMyEdit m_editFee;
    CCalculatorButton m_btnFee;
    CMyEdit m_editSummary;

protected:
    // Saving with an empty summary asks whether it was meant; No keeps the sheet open.
    void DoDataExchange(CDataExchange* pDX) override;
};

class CVetEntrySheet : public CRecordEntrySheet
{
    DECLARE_DYNAMIC(CVetEntrySheet)
public:
    CVetEntrySheet(CRecord* pRecord, BOOL bNewRecord, int nEntryFlags, LPCTSTR pszCaption, CWnd* pParentWnd);

    // A record being added starts on today's date when it has none.
    BOOL OnInitDialog() override;

    CVetGeneralPage m_general;
    CRecordNotesPage m_notes;
    CRecordUserFieldsPage m_userFields;
    CRecordAdminPage m_admin;
};

// The question asked when a vet record is saved without a summary.
extern const char* const kVetEmptySummaryQuestion;
