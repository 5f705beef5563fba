#pragma once
// Ids of the print run's windows: "Printing" (with a progress bar when the pages are known) and the
// starting label of a label sheet. Included by the resource script and by the program's C++ code, so it
// holds nothing but #define lines of numbers.

#define IDD_PRINTING 586
#define IDD_PRINTING_BAR 587
#define IDC_PRINTING_DOCUMENT 40010
#define IDC_PRINTING_COUNTS 40011
#define IDC_PRINTING_PRINTER 40012
#define IDC_PRINTING_STATUS 40013
#define IDC_PRINTING_BAR 40014

#define IDD_LABEL_START 554
#define IDC_LABEL_START_COLUMN 39813
#define IDC_LABEL_START_ROW 39814
#define IDC_LABEL_START_COLUMN_SPIN 39815
#define IDC_LABEL_START_ROW_SPIN 39816
#define IDC_LABEL_START_COLUMN_LABEL 39821
#define IDC_LABEL_START_ROW_LABEL 39822
