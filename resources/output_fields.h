#pragma once
// Ids of the "~Customise~ Field" dialog of export and report layouts: the heading of one output field
// and, for a field of custom text, its output string. Included by the resource script and by the
// program's C++ code, so it holds nothing but #define lines of numbers.

#define IDD_CUSTOMISE_FIELD 672
#define IDC_FIELD_DEFAULT_LABEL 40449
#define IDC_FIELD_LABEL 40450
#define IDC_FIELD_OUTPUT 40451
#define IDC_FIELD_OUTPUT_CAPTION 40452
#define IDC_FIELD_CUSTOM_LABEL 40453
