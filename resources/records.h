#pragma once
// Ids of the texts of adding, changing and releasing records. Included by the resource script and by the
// program's C++ code, so it holds nothing but #define lines of numbers.

// The reason a new record cannot be made, given the plural type name.
#define IDS_NO_FREE_RECORD_NUMBER 8470
// How many records are tagged already, and the question whether to untag them first.
#define IDS_TAGGED_COUNT_SENTENCE 8471
#define IDS_TAGGED_COUNT_ONE 8472
#define IDS_TAGGED_COUNT_MANY 8473
#define IDS_UNTAG_PREVIOUS_QUESTION 8474
// A new record could not be made: the singular type name and the reason. The first is Add Record's
// inside a transaction of the caller's, the second that of the Add and Duplicate Record commands.
#define IDS_UNABLE_TO_ADD_RECORD 8475
#define IDS_CANNOT_ADD_RECORD 8476
// Entry dialog titles: a new record, a duplicate's addition, a record's details and their addition.
#define IDS_NEW_RECORD_TITLE 8477
#define IDS_BASED_ON_TITLE 8478
#define IDS_RECORD_DETAILS_TITLE 8479
// The record list's command that adds a record, and its menu text.
#define ID_RECORD_ADD 33211
#define IDS_ADD_RECORD_MENU 8480
