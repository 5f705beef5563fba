#pragma once
// Ids of the dialogs of an index's displayed columns. Included by the resource script and by the
// program's C++ code, so it holds nothing but #define lines of numbers.

// Customise Column: what is customised, the label and, for a custom column, its template.
#define IDD_CUSTOMISE_COLUMN 595
#define IDC_CUSTOMISE_COLUMN_WHAT 40037
#define IDC_CUSTOMISE_COLUMN_LABEL 40038
#define IDC_CUSTOMISE_COLUMN_STRING 40040
