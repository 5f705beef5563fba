#pragma once
// The dialogs of one column of a report layout: "~Customise~ Report Column" (674), the column's
// heading, its output string when it prints custom text, and its width; and "~Customise~ Report
// Grouping" (673) for a grouping level, which has no width.

#include "store/registers/ReportColumn.h"
#include "ui/registers/gui/AdornedOutputFieldDlg.h"

class CReportLayoutOutputFieldDlg : public CAdornedOutputFieldDlg
{
public:
    CReportLayoutOutputFieldDlg(CWnd* pParent, CRegister& reg, BOOL group);

    // The width of an output column, in inches; the caller copies it back on OK.
    CFixedDecimal m_width;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    BOOL m_bGroup;
};

// Makes CReportColumn::Edit open these dialogs; once at start-up.
void InstallReportColumnDialogs();
