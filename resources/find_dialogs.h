#pragma once
// Ids of the dialogs that set up one field's sort direction, find condition or replacement whatever the
// field's kind: Field Comparison, Find and Find + Replace. Find places a condition pane (and Find +
// Replace a replacement pane) of the field's kind inside its frame at run time. Included by the resource
// script and by the program's C++ code, so it holds nothing but #define lines of numbers.

#define IDD_FIELD_COMPARISON 491
#define IDC_COMPARISON_PROMPT 39452
// "&Descending order" first, so that the radio index is the ascending flag.
#define IDC_COMPARISON_DESCENDING 39451
#define IDC_COMPARISON_ASCENDING 39450

#define IDD_FIND 590
#define IDC_FIND_FIELD 39455
#define IDC_FIND_FRAME 40023

#define IDD_FIND_REPLACE 591
#define IDC_FIND_REPLACE_FRAME 39461
#define IDC_FIND_REPLACE_FIELD 39462

// Find + Replace refuses to find empty fields and empty them.
#define IDS_SPECIFY_REPLACEMENT_VALUE 39473
