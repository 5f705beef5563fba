#pragma once
// Ids of the Print Report dialog. Included by the resource script and by the program's C++ code, so it
// holds nothing but #define lines of numbers. The record choice, copies, page numbers and date/time
// controls keep the ids of select_dialogs.h and text_forms.h.

#define IDD_PRINT_REPORT 597
#define IDC_REPORT_LAYOUT 40059
#define IDC_REPORT_LAYOUT_LIST 40060
#define IDC_REPORT_LAYOUTS 40061
#define IDC_REPORT_TITLE 40062
