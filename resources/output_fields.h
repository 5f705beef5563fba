#pragma once
// Ids of the "~Customise~ Field" dialog of export and report layouts: the heading of one output field
// and, for a field of custom text, its output string; and of the output field lists those layouts'
// dialogs share. Included by the resource script and by the program's C++ code, so it holds nothing
// but #define lines of numbers.

#define IDD_CUSTOMISE_FIELD 672
#define IDC_FIELD_DEFAULT_LABEL 40449
#define IDC_FIELD_LABEL 40450
#define IDC_FIELD_OUTPUT 40451
#define IDC_FIELD_OUTPUT_CAPTION 40452
#define IDC_FIELD_CUSTOM_LABEL 40453

// The output field lists: the available fields, the chosen ones and, in some dialogs, a second chosen
// list (a report's grouping), each with its buttons.
#define IDC_OUTPUT_EDIT 39815
#define IDC_OUTPUT_EDIT2 39816
#define IDC_OUTPUT_AVAILABLE 39817
#define IDC_OUTPUT_ADD2 39818
#define IDC_OUTPUT_ADD 39820
#define IDC_OUTPUT_DOWN2 39821
#define IDC_OUTPUT_CHOSEN2 39822
#define IDC_OUTPUT_REMOVE2 39823
#define IDC_OUTPUT_UP2 39824
#define IDC_OUTPUT_DOWN 39825
#define IDC_OUTPUT_CHOSEN 39826
#define IDC_OUTPUT_REMOVE 39827
#define IDC_OUTPUT_UP 39828
