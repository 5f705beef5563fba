#pragma once
// Ids of the Import Text Field dialog, which sets up a text column of an import layout. Included by the
// resource script and by the program's C++ code, so it holds nothing but #define lines of numbers.

#define IDD_IMPORT_TEXT_FIELD 536
// The six case conversion radios follow the first in order: none, upper, lower, sentence, title, toggle.
#define IDC_IMPORT_TEXT_CASE 39760
#define IDC_IMPORT_TEXT_SPLIT_LABEL 39766
#define IDC_IMPORT_TEXT_SPLIT 39767
#define IDC_IMPORT_TEXT_LOOKUP_LABEL 39768
#define IDC_IMPORT_TEXT_LOOKUP 39769
#define IDC_IMPORT_TEXT_LOOKUP_BROWSE 39770
