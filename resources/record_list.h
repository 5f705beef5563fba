#pragma once
// Ids of the record list's texts and of the navigation history. Included by the resource script and by
// the program's C++ code, so it holds nothing but #define lines of numbers. The list's own block of
// string ids is 8900 to 8929.

// A place of the navigation history without a record: the index's name given.
#define IDS_HISTORY_EMPTY_INDEX 8900
