#pragma once
// Ids of the list selection dialogs and the X/Y measurement dialog. Included by the resource script and
// by the program's C++ code, so it holds nothing but #define lines of numbers.

// Choosing any number of entries: import of configuration data, genes, and a dialog captioned at run
// time.
#define IDD_SELECT_IMPORT_CONFIG 532
#define IDD_SELECT_GENES 841
#define IDD_SELECT_FROM_LIST 564
#define IDC_MULTI_LIST 39905
#define IDC_MULTI_PROMPT 39906
#define IDC_SELECT_ALL 39907
// "Cancel All" ends an import of several collections.
#define IDC_CANCEL_ALL 91

// Choosing one entry.
#define IDD_CHOOSE_FROM_LIST 561
#define IDC_SINGLE_LIST 39849
#define IDC_SINGLE_PROMPT 39850

// Two measurements labelled X and Y.
#define IDD_XY_MEASUREMENT 653
#define IDC_XY_MESSAGE 40237
#define IDC_X_EDIT 40238
#define IDC_X_LABEL 40239
#define IDC_Y_EDIT 40240
#define IDC_Y_LABEL 40241
