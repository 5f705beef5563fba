#pragma once
// Ids of the lookup databases (breeds, animal titles): their messages, questions and the option
// dialog's texts. Included by the resource script and by the program's C++ code, so it holds nothing
// but #define lines of numbers.

// A file that could not be read was kept beside itself before being written over.
#define IDS_LOOKUP_UNREADABLE_KEPT 9800
// ... and could not be kept, so it was not written over.
#define IDS_LOOKUP_UNREADABLE_NOT_KEPT 9916
// Before indexes missing from a large file are made.
#define IDS_LOOKUP_UPDATE_INDEXES 9801
// The first use's progress window and the cancel question.
#define IDS_LOOKUP_INITIALISING 9802
#define IDS_LOOKUP_CANCEL_SETUP 9803
#define IDS_LOOKUP_ADD_FAILED 9804
// The option dialog of a standard set: caption, one entry per option, the question over a large
// selection, the wait while a very large set is read.
#define IDS_LOOKUP_SELECT_OPTIONS 9805
#define IDS_LOOKUP_OPTION_ENTRY 9806
#define IDS_LOOKUP_MANY_RECORDS 9807
#define IDS_LOOKUP_PLEASE_WAIT 9808
#define IDS_LOOKUP_PROGRESS_COUNT 9809
// The standard breeds' prompt above the option list.
#define IDS_LOOKUP_BREEDS_PROMPT 9810
// The standard record sets' tables (plain text resources, one row a line, cells separated by tabs).
#define IDR_LOOKUP_STANDARD_BREEDS 9811
#define IDR_LOOKUP_STANDARD_TITLES 9812
