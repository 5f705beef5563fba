#pragma once
// Ids of the texts of the text-file import: its import layouts and their fields, and the run through
// a layout. Included by the resource script and by the program's C++ code, so it holds nothing but
// #define lines of numbers.

// Import layout fields.
#define IDS_IMPORT_IGNORE_FIELD 9930
#define IDS_IMPORT_FIELD_POSITION 9931
#define IDS_IMPORT_FIELD_NO_POSITION 9932
#define IDS_IMPORT_FIELD_TAG 9933
#define IDS_IMPORT_DUPLICATE_FIELD 9934
#define IDS_IMPORT_DUPLICATE_LINKED_FIELD 9935
#define IDS_IMPORT_NO_FIELDS 9936
// The run.
#define IDS_IMPORT_INVALID_LAYOUT 9937
#define IDS_IMPORT_NO_CLIPBOARD_TEXT 9938
#define IDS_IMPORT_CLIPBOARD_NOT_TEXT 9957

// Import Records From Text File: the source, the import layout, the mode and the options. Dialog 541 is
// the same, opened by the lookup databases' list editor.
#define IDD_IMPORT_TEXT_FILE 539
#define IDD_IMPORT_TEXT_FILE_LOOKUP 541
#define IDC_IMPORT_LAYOUT 39781
#define IDC_IMPORT_LAYOUT_BUTTON 39782
#define IDC_IMPORT_EDIT_LAYOUTS 39783

// Import Text File Options: 670 for contacts and the lookup databases, 895 for every other record type.
#define IDD_IMPORT_TEXT_OPTIONS_CONTACTS 670
#define IDD_IMPORT_TEXT_OPTIONS 895

// Text File Import Layout: the fields of a layout and how its lines are cut.
#define IDD_IMPORT_LAYOUT 540
#define IDC_TEXT_LAYOUT_AVAILABLE 39817
#define IDC_TEXT_LAYOUT_ADD 39820
#define IDC_TEXT_LAYOUT_REMOVE 39827
#define IDC_TEXT_LAYOUT_CURRENT 39826
#define IDC_TEXT_LAYOUT_EDIT_FIELD 39766
#define IDC_TEXT_LAYOUT_UP 39828
#define IDC_TEXT_LAYOUT_DOWN 39825
#define IDC_TEXT_LAYOUT_FIXED 39773
#define IDC_TEXT_LAYOUT_DELIMITED 39767
#define IDC_TEXT_LAYOUT_DELIMITER_LABEL 39768
#define IDC_TEXT_LAYOUT_TAB 39772
#define IDC_TEXT_LAYOUT_COMMA 39769
#define IDC_TEXT_LAYOUT_OTHER_DELIMITER 39770
#define IDC_TEXT_LAYOUT_DELIMITER 39771
#define IDC_TEXT_LAYOUT_QUOTE_LABEL 39775
#define IDC_TEXT_LAYOUT_NO_QUOTE 39776
#define IDC_TEXT_LAYOUT_SINGLE_QUOTE 39779
#define IDC_TEXT_LAYOUT_DOUBLE_QUOTE 39774
#define IDC_TEXT_LAYOUT_OTHER_QUOTE 39777
#define IDC_TEXT_LAYOUT_QUOTE 39778
#define IDC_TEXT_LAYOUT_IGNORE_HEADER 39780
#define IDS_IMPORT_FIELD_INVALID_POSITION 9939
#define IDS_IMPORT_FIELD_OVERLAPS 9940
