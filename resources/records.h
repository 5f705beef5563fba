#pragma once
// Ids of the texts of adding, changing and releasing records. Included by the resource script and by the
// program's C++ code, so it holds nothing but #define lines of numbers.

// The reason a new record cannot be made, given the plural type name.
#define IDS_NO_FREE_RECORD_NUMBER 8470
