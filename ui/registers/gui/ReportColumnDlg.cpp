/*
 * Edits one report column or grouping level on copies held by the dialog, and writes them back
 * only on OK. InstallReportColumnDialogs hands this editor to the store code as a function
 * pointer.
 */
#include "ui/registers/gui/ReportColumnDlg.h"

#include "resources/report_layout.h"
#include "ui/values/gui/FixedDecimalExchange.h"

namespace {

BOOL EditReportColumn(CReportColumn& column, CRegister& reg, CWnd* parent, BOOL group)
{
    CReportLayoutOutputFieldDlg dialog(parent, reg, group);
    dialog.m_item.Assign(column);
    // The width is a member of the dialog and not of m_item, so it is copied separately in both
    // directions.
    dialog.m_width = column.m_width;
    if (dialog.DoModal() != IDOK) return FALSE;
    column.Assign(dialog.m_item);
    column.m_width = dialog.m_width;
    return TRUE;
}

} // namespace

CReportLayoutOutputFieldDlg::CReportLayoutOutputFieldDlg(CWnd* pParent, CRegister& reg, BOOL group)
    : CAdornedOutputFieldDlg(group ? IDD_REPORT_GROUPING : IDD_REPORT_COLUMN,
                             IDC_REPORT_COLUMN_OUTPUT_CAPTION, pParent, reg),
      m_bGroup(group)
{
}

void CReportLayoutOutputFieldDlg::DoDataExchange(CDataExchange* pDX)
{
    CAdornedOutputFieldDlg::DoDataExchange(pDX);
    // The grouping template has no width control, so a group's width comes back as it went in.
    if (!m_bGroup)
        DDX_Measurement(pDX, IDC_REPORT_COLUMN_WIDTH, m_width,
                        DDX_FIXED_REPORT_INVALID | DDX_FIXED_POSITIVE | DDX_FIXED_SHOWN_ROUNDED);
}

void InstallReportColumnDialogs()
{
    InstallReportColumnEditor(&EditReportColumn);
}
