#pragma once
// The mating's entry sheet: the General page with every own field of the mating (the parents, the
// mating dates, the charges, the diet and the litter), then the common Notes, User Fields and Admin
// pages. The entry flags lock a picker: bit 1 the father's, bit 2 the mother's (a mating added from a
// trial mating keeps its parents).

#include "ui/controls/gui/MyEdit.h"
#include "ui/entry/RecordEntrySheet.h"
#include "ui/entry/RecordPages.h"
#include "ui/entry/RecordSelector.h"
#include "ui/values/gui/CalculatorButton.h"
#include "ui/values/gui/DateButton.h"

class CMatingGeneralPage : public CRecordEntryPage
{
    DECLARE_DYNAMIC(CMatingGeneralPage)
public:
    static constexpr int kFatherLocked = 1;
    static constexpr int kMotherLocked = 2;
    // The ready-after days a user may give, and the surviving counts.
    static constexpr int kMostReadyInDays = 1000;
    static constexpr int kMostSurvivors = 100;

    explicit CMatingGeneralPage(CRecord* pRecord);

    BOOL OnInitDialog() override;

    CDateButton m_startDateButton;
    CDateButton m_endDateButton;
    CDateButton m_birthDateButton;
    CRecordSelector m_father;
    CRecordSelector m_mother;
    CCalculatorButton m_feeButton;
    CCalculatorButton m_costsButton;
    CMyEdit m_diet;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // The pickers tell the page of a new choice; the page has nothing to update from it.
    LRESULT OnSelectionChanged(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // Each field's declare or label operation, in the order of the page's fields.
    void DeclareFields();
    void LabelFields();
    // The three date-order checks of a save; a refused order fails the exchange.
    void CheckDateOrder(CDataExchange* pDX, int laterField, int earlierField, LPCTSTR warning);
    // The ready-after text saved must be a whole number of days within 0 to kMostReadyInDays.
    void CheckReadyInDays(CDataExchange* pDX);
};

class CMatingEntrySheet : public CRecordEntrySheet
{
    DECLARE_DYNAMIC(CMatingEntrySheet)
public:
    CMatingEntrySheet(CRecord* pRecord, BOOL bNewRecord, int nEntryFlags, LPCTSTR pszCaption,
                      CWnd* pParentWnd = nullptr);

    // A new mating without a start date starts today.
    BOOL OnInitDialog() override;

    CMatingGeneralPage m_general;
    CRecordNotesPage m_notes;
    CRecordUserFieldsPage m_userFields;
    CRecordAdminPage m_admin;
};

// Makes CMatingRecord::OpenEntryDialog open the sheet.
void InstallMatingEntrySheet();
