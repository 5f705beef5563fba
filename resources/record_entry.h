#pragma once
// Ids of the record entry windows: the texts of editing a record and the three pages that every record
// type's entry sheet ends with. Included by the resource script and by the program's C++ code, so it
// holds nothing but #define lines of numbers.

// The question before a Cancel throws away changes already made to other records.
#define IDS_ENTRY_LOSE_CHANGES 8760
// The note after the required-field message: where a missing field lies.
#define IDS_ENTRY_MISSING_NOTE 8761
#define IDS_ENTRY_MISSING_ON_TAB 8762
#define IDS_ENTRY_FIELD_IS 8763
#define IDS_ENTRY_FIELDS_ARE 8764
// The checks of a whole number field.
#define IDS_ENTRY_NUMBER_EXPECTED 8765
#define IDS_ENTRY_NUMBER_MAXIMUM 8766
#define IDS_ENTRY_NUMBER_MINIMUM 8767
// The extra hint of a time field.
#define IDS_ENTRY_TIME_HINT 8768
// A text that does not match its chosen data format.
#define IDS_ENTRY_FORMAT_MISMATCH 8769
#define IDS_ENTRY_FORMAT_EXAMPLE 8770
#define IDS_ENTRY_FORMAT_ADVICE 8771

// The three common pages, one copy for the record types to copy.
#define IDD_RECORD_NOTES_PAGE 3420
#define IDD_RECORD_USER_FIELDS_PAGE 3421
#define IDD_RECORD_ADMIN_PAGE 3422

// Notes.
#define IDC_RECORD_NOTES 39398
// User Fields: texts, dates, flags, amounts and counts, five of each.
#define IDC_RECORD_USER_TEXT1 39419
#define IDC_RECORD_USER_DATE1 39404
#define IDC_RECORD_USER_FLAG1 39409
#define IDC_RECORD_USER_AMOUNT1 39399
#define IDC_RECORD_USER_COUNT1 39414
// Admin.
#define IDC_RECORD_AUTO_CREATED 39380
#define IDC_RECORD_AUTO_UPDATED 39381
#define IDC_RECORD_DATE_CREATED 39382
#define IDC_RECORD_DATE_UPDATED 39383
#define IDC_RECORD_HISTORY 39384
#define IDC_RECORD_SOURCE 39385
#define IDC_RECORD_COUNT1 39386
#define IDC_RECORD_TIME_CREATED 39396
#define IDC_RECORD_TIME_UPDATED 39397

// The small icon of a record window whose record type has none of its own.
#define IDI_RECORD_ENTRY 3425
