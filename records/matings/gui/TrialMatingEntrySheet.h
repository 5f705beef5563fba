#pragma once
// The trial mating's entry sheet: the General page with the father and mother pickers, then the common
// Notes, User Fields and Admin pages. The entry flags lock a picker: bit 1 the father's, bit 2 the
// mother's (a trial mating added from an animal keeps that animal as its parent).

#include "ui/entry/RecordEntrySheet.h"
#include "ui/entry/RecordPages.h"
#include "ui/entry/RecordSelector.h"

class CTrialMatingRecord;

class CTrialMatingGeneralPage : public CRecordEntryPage
{
    DECLARE_DYNAMIC(CTrialMatingGeneralPage)
public:
    static constexpr int kFatherLocked = 1;
    static constexpr int kMotherLocked = 2;

    explicit CTrialMatingGeneralPage(CRecord* pRecord);

    BOOL OnInitDialog() override;

    CRecordSelector m_father;
    CRecordSelector m_mother;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

class CTrialMatingEntrySheet : public CRecordEntrySheet
{
    DECLARE_DYNAMIC(CTrialMatingEntrySheet)
public:
    CTrialMatingEntrySheet(CRecord* pRecord, BOOL bNewRecord, int nEntryFlags, LPCTSTR pszCaption,
                           CWnd* pParentWnd = nullptr);

    CTrialMatingGeneralPage m_general;
    CRecordNotesPage m_notes;
    CRecordUserFieldsPage m_userFields;
    CRecordAdminPage m_admin;
};

// Makes CTrialMatingRecord::OpenEntryDialog open the sheet.
void InstallTrialMatingEntrySheet();
