#pragma once
// Ids of the selector-list wizards of the breeds and animal-titles databases: their captions and their
// pages, which carry the index editors' controls (index_editors.h). Included by the resource script and
// by the program's C++ code, so it holds nothing but #define lines of numbers.

#define IDD_BREED_SELECTOR_COLUMNS 822
#define IDD_BREED_SELECTOR_SORT_ORDER 823
#define IDD_BREED_SELECTOR_CRITERIA 826
#define IDD_TITLE_SELECTOR_COLUMNS 878
#define IDD_TITLE_SELECTOR_SORT_ORDER 879
#define IDD_TITLE_SELECTOR_CRITERIA 881

#define IDS_BREED_SELECTOR_CAPTION 14800
#define IDS_TITLE_SELECTOR_CAPTION 14801
