#pragma once
// The Report Layout dialog (598): one report layout's output columns and grouping levels, chosen from
// the record type's fields and each customised in its own dialog, its printer/paper configuration,
// the gaps between columns and rows, grid lines, headings and, for record types that keep a running
// balance, the balance column. It edits a working copy that the layout takes back on OK.

#include "store/registers/ReportLayout.h"
#include "ui/registers/gui/OutputFieldChooser.h"
#include "ui/config/gui/NamedItemChooser.h"
#include "ui/config/gui/NamedItemWindows.h"

class CRegister;

// The output list holds the report's columns, the second list its grouping levels, each edited in
// its own dialog.
class CReportColumnChooser : public COutputFieldChooser
{
protected:
    BOOL EditEntry(CCustomFieldItem& entry, int list, CWnd* parent) override;
};

class CReportLayoutDlg : public CConfigItemDlg
{
public:
    // The gaps and the balance column's width lie within these, in inches.
    static constexpr double kMinGap = 0.02;
    static constexpr double kMaxGap = 4.0;

    CReportLayoutDlg(CRegister& reg, CWnd* pParent);

    CReportLayout m_layout;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnPrinterPaperConfigurations();
    DECLARE_MESSAGE_MAP()

private:
    void ExchangePrinterPaper(CDataExchange* pDX);
    void ExchangeGap(CDataExchange* pDX, int id, CFixedDecimal& gap);

    CRegister& m_register;
    CReportColumnChooser m_fields;
    CNamedItemChooser m_printerPaper;
    BOOL m_bBalanceAllowed;
};

// Makes CReportLayout::Edit open this dialog; once at start-up.
void InstallReportLayoutDialog();
