#pragma once
// Ids of the breeds and animal-titles databases: their messages. Included by the resource script and
// by the program's C++ code, so it holds nothing but #define lines of numbers.

// A change to the breeds or titles database that could not be made.
#define IDS_BREEDS_UPDATE_FAILED 10550
#define IDS_TITLES_UPDATE_FAILED 10551
// A changed lookup database that could not be written: the change lasts for this run only.
#define IDS_LOOKUP_CHANGE_NOT_SAVED 10552
// The option dialog's prompt of the standard titles.
#define IDS_TITLES_PROMPT 10553
// A lookup database's file that another copy of the program holds.
#define IDS_LOOKUP_FILE_IN_USE 10554
// The properties dialog of a title highlight style: its attributes' check boxes, the colour edit and
// the colour button after it.
#define IDD_TITLE_HIGHLIGHT_STYLE 877
#define IDC_STYLE_BIGGER 41703
#define IDC_STYLE_BOLD 41704
#define IDC_STYLE_ALL_CAPS 41705
#define IDC_STYLE_COLOUR 41706
#define IDC_STYLE_ITALIC 41707
#define IDC_STYLE_SMALL_CAPS 41708
#define IDC_STYLE_UNDERLINE 41709
#define IDC_STYLE_COLOUR_BUTTON 10555
// The entry dialog of an animal title: its full and short form and its highlight style, and the
// note the style's hint ends with.
#define IDD_TITLE_ENTRY 876
#define IDC_TITLE_FULL 41207
#define IDC_TITLE_STYLE 41208
#define IDC_TITLE_SHORT 41210
#define IDS_TITLE_STYLE_HINT_TAIL 12200
// The breed page of a breed's entry sheet: the first-page fields of the breeds database's field table
// and the gestation period's spin.
#define IDD_BREED_PAGE 821
#define IDC_BREED_GESTATION_SPIN 12201
