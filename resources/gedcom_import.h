#pragma once
// Ids of the texts of the GEDCOM import. Included by the resource script and by the program's C++ code,
// so it holds nothing but #define lines of numbers.

#define IDS_GEDCOM_LEVEL_JUMP 9960
#define IDS_GEDCOM_NO_NAME 9961
#define IDS_GEDCOM_INVALID_FIELD 9962
#define IDS_GEDCOM_LONG_LINE 9963
#define IDS_GEDCOM_UNKNOWN_PARENTS 9964
#define IDS_GEDCOM_FILE_TOO_LARGE 9965
#define IDS_GEDCOM_UNKNOWN_CHARACTER_SET 9900

// Import GEDCOM: the file, the animal fields tied to tag paths, and whether names carry titles.
#define IDD_IMPORT_GEDCOM 894
#define IDC_GEDCOM_AVAILABLE 39817
#define IDC_GEDCOM_ADD 39820
#define IDC_GEDCOM_DOWN 39825
#define IDC_GEDCOM_CURRENT 39826
#define IDC_GEDCOM_REMOVE 39827
#define IDC_GEDCOM_UP 39828
#define IDC_GEDCOM_EDIT_FIELD 39766
#define IDC_GEDCOM_NAMES_INCLUDE_TITLES 41732

// Import GEDCOM Options: the options every import shares.
#define IDD_IMPORT_GEDCOM_OPTIONS 897
