#pragma once
// Ids of the Index Wizard's own pages; its editor pages are in index_editors.h. Included by the
// resource script and by the program's C++ code, so it holds nothing but #define lines of numbers.

#define IDD_INDEX_WIZARD_START 549
#define IDD_INDEX_CONFIGURATION 542
#define IDD_NEW_INDEX 547
#define IDD_DELETE_INDEX 545
#define IDD_RENAME_INDEX 548

// The options of the two choice pages: the first is the framework's first choice (40236).
#define IDC_INDEX_OPTION_SECOND 40026
#define IDC_INDEX_OPTION_THIRD 40027
#define IDC_NEW_INDEX_NAME 39796
#define IDC_RENAME_INDEX_NAME 39797
