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
