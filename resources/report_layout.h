#pragma once
// Ids of the Report Layout dialog (598) and of the dialogs of one report column (674) or grouping
// level (673). Their output field lists and label controls are those of output_fields.h. Included by
// the resource script and by the program's C++ code, so it holds nothing but #define lines of numbers.

#define IDD_REPORT_LAYOUT 598
#define IDD_REPORT_GROUPING 673
#define IDD_REPORT_COLUMN 674

#define IDC_REPORT_COLUMN_OUTPUT_CAPTION 40448
#define IDC_REPORT_COLUMN_WIDTH 40452

#define IDC_REPORT_BALANCE_WIDTH 40049
#define IDC_REPORT_COLUMN_GAP 40050
#define IDC_REPORT_GRID_LINES 40051
#define IDC_REPORT_BALANCE 40052
#define IDC_REPORT_HEADINGS 40053
#define IDC_REPORT_NEW_PAGE_PER_GROUP 40054
#define IDC_REPORT_PRINTER_PAPER 40055
#define IDC_REPORT_PRINTER_PAPER_BUTTON 40056
#define IDC_REPORT_PRINTER_PAPER_CONFIGS 40057
#define IDC_REPORT_ROW_GAP 40058
