#pragma once
// The printer/paper settings of one configuration (585) and its print margins alone (662).
// clang-format off

#define IDD_PRINTER_PAPER                   585
#define IDD_PRINT_MARGINS                   662
#define IDC_PRINTER_PAPER_BOTTOM            39992
#define IDC_PRINTER_PAPER_CALIBRATE         39994
#define IDC_PRINTER_PAPER_DEFAULT           39995
#define IDC_PRINTER_PAPER_CURRENT           39996
#define IDC_PRINTER_PAPER_SMALLEST          39997
#define IDC_PRINTER_PAPER_COLOUR            39998
#define IDC_PRINTER_PAPER_LABEL_SHEET       39999
#define IDC_PRINTER_PAPER_LABEL_DESCRIPTION 40000
#define IDC_PRINTER_PAPER_LABELS            40001
#define IDC_PRINTER_PAPER_LEFT              40002
#define IDC_PRINTER_PAPER_PLAIN             40003
#define IDC_PRINTER_PAPER_PORTRAIT          40004
#define IDC_PRINTER_PAPER_RIGHT             40005
#define IDC_PRINTER_PAPER_SETUP             40006
#define IDC_PRINTER_PAPER_SPECIFIC          40007
#define IDC_PRINTER_PAPER_PRINTERS          40008
#define IDC_PRINTER_PAPER_TOP               40009
#define IDC_PRINTER_PAPER_LANDSCAPE         40028
