#pragma once
// Ids of the texts of the scope choices that operations on many records offer. Included by the resource
// script and by the program's C++ code, so it holds nothing but #define lines of numbers.

#define IDS_SCOPE_SELECTED_RECORD 8560
#define IDS_SCOPE_TAGGED_LISTED 8561
#define IDS_SCOPE_ALL_LISTED 8562
#define IDS_SCOPE_TAGGED_IN_DATABASE 8563
#define IDS_SCOPE_ALL_IN_DATABASE 8564
