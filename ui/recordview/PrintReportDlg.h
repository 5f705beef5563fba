#pragma once
// The Print Report dialog (597): which records, the report layout of their type, an optional title,
// the copies and whether page numbers and the date/time print. OK remembers the choices for the record
// type and prints the report on the layout's printer/paper configuration; the dialog closes only when
// the report printed.

#include "store/registers/PrintReportSettings.h"
#include "store/registers/ReportLayout.h"
#include "ui/entry/DatabaseDialog.h"

class CPrintReportDlg : public CDatabaseDialog
{
public:
    static constexpr int kMaxCopies = 99;
    static constexpr int kMaxTitle = 200;

    CPrintReportDlg(CWnd* pParent, CRecordIndex* pIndex, int nRecord, int nScopeKind);

    CPrintReportSettings m_settings;
    int m_nCopies = 1;
    CReportLayout m_layout;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnReportLayouts();
    DECLARE_MESSAGE_MAP()

private:
    void FillLayoutChooser();
    // The layout's configuration among the database's; FALSE after "Invalid printer '%s'".
    BOOL CheckPrinter();
    BOOL Print();
};

// Print Report over `parent` for the records chosen from `index` with `record` current.
void PromptPrintReport(CWnd* parent, CRecordIndex& index, int record, int scopeKind);
