#pragma once
// Ids of the texts of changing one field in many records at once (Find + Replace, Change Case, Transfer
// Field). Included by the resource script and by the program's C++ code, so it holds nothing but
// #define lines of numbers.

// The progress window's lines.
#define IDS_BULK_FIND_REPLACE_PROGRESS 9310
#define IDS_BULK_CHANGE_CASE_PROGRESS 9311
#define IDS_BULK_TRANSFER_PROGRESS 9312
#define IDS_BULK_ONE_RECORD_CHANGED 9313
#define IDS_BULK_RECORDS_CHANGED 9314
#define IDS_BULK_UPDATING_INDEXES 9315
// The questions about a record that would break a required or unique field.
#define IDS_BULK_FIND_REPLACE_NON_NULL 9316
#define IDS_BULK_FIND_REPLACE_NOT_UNIQUE 9317
#define IDS_BULK_NON_NULL 9318
#define IDS_BULK_NOT_UNIQUE 9319
// The reports at the end.
#define IDS_BULK_FIND_REPLACE_CANCELLED 9320
#define IDS_BULK_CHANGE_CASE_CANCELLED 9321
#define IDS_BULK_TRANSFER_CANCELLED 9322
#define IDS_BULK_ONE_RECORD_WAS_CHANGED 9323
#define IDS_BULK_RECORDS_WERE_CHANGED 9324
// Heads the list of records left unchanged because the change would have linked them where a link
// may not go (an animal as its own parent or ancestor, a parent of the wrong sex).
#define IDS_BULK_LINKS_REFUSED 9325
#define IDS_BULK_MORE_LINKS_REFUSED 9326

// Change Case: the choice of records, the text field and the five cases, UPPERCASE first.
#define IDD_CHANGE_CASE 423
#define IDC_CHANGE_CASE_FIELD 39108
#define IDC_CASE_UPPER 39109
#define IDC_CASE_LOWER 39151
#define IDC_CASE_SENTENCE 39152
#define IDC_CASE_TITLE 39153
#define IDC_CASE_TOGGLE 39154
// Transfer Field: the choice of records, the source and destination fields, transfer or copy, and when.
#define IDD_TRANSFER_FIELD 650
#define IDC_TRANSFER_SOURCE 40228
#define IDC_TRANSFER_DESTINATION 40225
#define IDC_TRANSFER_MODE 40226
#define IDC_TRANSFER_MODE_COPY 40229
#define IDC_TRANSFER_WHEN 40227
#define IDC_TRANSFER_WHEN_ALWAYS 40230
// A run that an error stopped: its changes were undone, or could not all be undone (the error's text
// given).
#define IDS_BULK_FAILED 9327
#define IDS_BULK_FAILED_UNSOUND 9328
