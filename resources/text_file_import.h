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
