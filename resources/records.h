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
