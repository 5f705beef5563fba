#pragma once
// The three pages every record type's entry sheet ends with: Notes, User Fields (five texts, dates,
// yes/no flags, amounts and counts that the user may name) and Admin (when the record was created and
// last updated, with Auto stamping, its source, its history and the counts of related records). Each
// record type gives its own copies of the three templates; the pages are these classes.

#include "platform/gui/Button.h"
#include "ui/controls/gui/MyEdit.h"
#include "ui/entry/RecordEntrySheet.h"
#include "ui/values/gui/CalculatorButton.h"
#include "ui/values/gui/DateButton.h"

class CRecordNotesPage : public CRecordPage
{
    DECLARE_DYNAMIC(CRecordNotesPage)
public:
    CRecordNotesPage(CRecord* pRecord, UINT nIDTemplate);

    BOOL OnInitDialog() override;
    int GetStartPageFlag() const override { return kStartOnNotes; }

    CMyEdit m_editNotes;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

class CRecordUserFieldsPage : public CRecordPage
{
    DECLARE_DYNAMIC(CRecordUserFieldsPage)
public:
    static constexpr int kUserFieldCount = 5;

    CRecordUserFieldsPage(CRecord* pRecord, UINT nIDTemplate);

    BOOL OnInitDialog() override;
    int GetStartPageFlag() const override { return kStartOnUserFields; }

    CMyEdit m_editText[kUserFieldCount];
    CCalculatorButton m_btnCalc[kUserFieldCount];
    CDateButton m_btnDate[kUserFieldCount];

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

class CRecordAdminPage : public CRecordPage
{
    DECLARE_DYNAMIC(CRecordAdminPage)
public:
    static constexpr int kCountRows = 10;

    CRecordAdminPage(CRecord* pRecord, UINT nIDTemplate);

    BOOL OnInitDialog() override;
    // The Auto boxes: checked, the date and time show their values from when the sheet opened and
    // cannot be edited; cleared, they are the user's.
    void OnAutoCreated();
    void OnAutoUpdated();

    BOOL m_bInitialised = FALSE;
    CMyEdit m_editSource;
    CMyEdit m_editHistory;
    CDateButton m_btnCreatedDate;
    CButton m_btnAutoCreated;
    CDateButton m_btnUpdatedDate;
    CButton m_btnAutoUpdated;
    CMyEdit m_editCounts[kCountRows];

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

private:
    // The binder whose Auto flags and opening stamps the page shows: the sheet's, else the page's own.
    CFieldBinder& StampOwner();
    void ApplyAuto(UINT nCheckId, UINT nDateId, UINT nTimeId, CDateButton& dateButton,
                   const CPartialDate& date, int time);
    // The count rows, filled once.
    void FillCounts();
    BOOL m_bCountsFilled = FALSE;
};
