#pragma once
// The record windows made of pages. CRecordSheet runs the editing cycle around its modal run, opens on
// the Notes or User Fields page when the entry flags ask, and at OK names the required fields still
// empty together with the tabs they are on. CRecordPage is a page of such a sheet: it shares the
// sheet's record and edits the fields it lists. The record types derive their own pages and sheets
// from CRecordEntryPage and CRecordEntrySheet; the common pages derive from CRecordPage.

#include "store/records/RecordEntryWindow.h"
#include "ui/dialogs/MyPropertyPage.h"
#include "ui/dialogs/MyPropertySheet.h"
#include "ui/entry/RecordEntryBinder.h"

class CNamedStringMap;
class CRecordSheet;

class CRecordPage : public CMyPropertyPage, public CFieldBinder
{
    DECLARE_DYNAMIC(CRecordPage)
public:
    CRecordPage(CRecord* pRecord, UINT nIDTemplate, UINT nIDCaption = 0);
    CRecordPage(CRecord* pRecord, UINT nIDTemplate, LPCTSTR lpszCaption);

    BOOL OnInitDialog() override;
    BOOL OnQueryCancel() override;
    BOOL OnWizardFinish() override;
    void UpdateControlsOnIdle() override;
    CString GetToolTipText(UINT nId, HWND hWnd) override;

    // The entry flag that makes the sheet open on this page; 0 for none.
    virtual int GetStartPageFlag() const { return 0; }
    // The caption of the page's dialog template, its '&' removed; FALSE when the template cannot be read.
    BOOL GetTemplateCaption(CString& caption) const;
    // The sheet the page belongs to, when it is a record sheet.
    CRecordSheet* GetRecordSheet() const;
    // The address or telephone text of the value field against the data format whose name the format
    // field holds (looked up in the definitions): TRUE when it matches, when either field is empty or
    // the format cannot be read; otherwise a warning that explains the format, and FALSE.
    BOOL CheckFieldFormat(int valueFieldId, int formatFieldId, const CNamedStringMap& definitions);

    // The sheet's entry flags, given by its AddPage.
    int m_nEntryFlags = 0;

protected:
    void OnPaint() override;
};

class CRecordSheet : public CMyPropertySheet, public CFieldBinder, public CRecordEntryWindow
{
    DECLARE_DYNAMIC(CRecordSheet)
public:
    CRecordSheet(CRecord* pRecord, BOOL bNewRecord, int nEntryFlags, LPCTSTR pszCaption,
                 CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);

    // The page takes the sheet's entry flags.
    void AddPage(CRecordPage* pPage);
    // The first record page that shows the field; null when none does.
    CRecordPage* FindPageWithField(int fieldId) const;

    // BeginEdit, the pages told whether the record is new, the start page chosen by the entry flags,
    // the sheet, EndEdit with its result.
    INT_PTR DoModal() override;
    BOOL RunModalOK() override { return DoModal() == IDOK; }
    BOOL IsRecordModified() const override { return m_bModified; }
    BOOL OnInitDialog() override;
    // The required fields still empty (with a note naming the tabs of those on other pages), else a
    // unique key that another record holds, as a warning; FALSE when there was one.
    BOOL ReportMissingFields();

    int m_nEntryFlags = 0;

protected:
    // OK is the sheet's own: the page showing saves once as it is left, then each page applies and
    // with it this exchange checks the record, so that a missing field stops the OK before the sheet
    // ends and keeps everything the user typed.
    void DoDataExchange(CDataExchange* pDX) override;

private:
    // The note's sentence for the missing fields that lie on one page; empty when none do.
    CString DescribeMissingOnPage(CRecordPage& page, const CIdArray& missing) const;
};

class CRecordEntryPage : public CRecordPage
{
    DECLARE_DYNAMIC(CRecordEntryPage)
public:
    using CRecordPage::CRecordPage;
};

class CRecordEntrySheet : public CRecordSheet
{
    DECLARE_DYNAMIC(CRecordEntrySheet)
public:
    using CRecordSheet::CRecordSheet;
};
