#pragma once
// Ids of the lookup databases' list editor (Configure Breeds, Configure Animal Titles): its commands and
// controls and its texts. Included by the resource script and by the program's C++ code, so it holds
// nothing but #define lines of numbers.

// The controls and commands of the editor (the same ids in the breeds' and the titles' dialog).
#define IDC_LOOKUP_ADD 39876
#define IDC_LOOKUP_ADVANCED 39877
#define ID_LOOKUP_CHANGE_CASE 39878
#define ID_LOOKUP_SET_NO_DEFAULT 39879
#define ID_LOOKUP_DUPLICATE 39880
#define IDC_LOOKUP_DELETE 39881
#define ID_LOOKUP_DELETE_ALL 39882
#define IDC_LOOKUP_FIELD_LISTS 39883
#define IDC_LOOKUP_FIND 39885
#define IDC_LOOKUP_FIND_NEXT 39886
#define ID_LOOKUP_IMPORT_TEXT 39887
#define IDC_LOOKUP_SORT 39888
#define IDC_LOOKUP_LIST 39889
#define IDC_LOOKUP_UPDATE 39890
#define ID_LOOKUP_NEW 39891
#define ID_LOOKUP_ADD_STANDARD 39892
#define ID_LOOKUP_IMPORT_LAYOUTS 39894
#define ID_LOOKUP_FIND_REPLACE 39897
#define ID_LOOKUP_SET_DEFAULT 39898
#define ID_LOOKUP_SELECTOR_LIST 39899
#define ID_LOOKUP_TRANSFER_FIELD 39900
#define IDC_LOOKUP_DETAILS 39902
// The field-lists menu: one command per value-list field, at most 20.
#define ID_LOOKUP_FIELD_LIST_FIRST 39856
#define ID_LOOKUP_FIELD_LIST_LAST 39875

// The two dialogs: Configure Breeds and Configure Animal Titles.
#define IDD_LOOKUP_EDITOR_BREEDS 824
#define IDD_LOOKUP_EDITOR_TITLES 880

// The editor's texts.
#define IDS_LOOKUP_NEW_TITLE 11050
#define IDS_LOOKUP_BASED_ON 11051
#define IDS_LOOKUP_DETAILS_TITLE 11052
#define IDS_LOOKUP_NEW_FAILED 11053
#define IDS_LOOKUP_DUPLICATE_FAILED 11054
#define IDS_LOOKUP_CONFIRM_DELETE 11055
#define IDS_LOOKUP_CONFIRM_DELETE_ALL 11056
#define IDS_LOOKUP_ADDING_RECORDS 11057
#define IDS_LOOKUP_SET_DEFAULT 11058
#define IDS_LOOKUP_NO_DEFAULT_NAME 11059
#define IDS_LOOKUP_MENU_NEW 11060
#define IDS_LOOKUP_MENU_DUPLICATE 11061
#define IDS_LOOKUP_MENU_ADD_STANDARD 11062
// The notice before a text file is imported into a lookup database.
#define IDS_LOOKUP_IMPORT_NOTICE 11063
// The caption of the stored values of a drop-down field.
#define IDS_LOOKUP_FIELD_LIST_CAPTION 11064
// After additional standard records: how many of the user's own records matched and kept their values.
#define IDS_LOOKUP_OWN_RECORDS_KEPT 10620
#define IDS_LOOKUP_OWN_RECORD_KEPT 10621
// The opening prompt of Configure Breeds.
#define IDS_LOOKUP_BREEDS_INTRODUCTION 13700
