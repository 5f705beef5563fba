#pragma once
// Ids of the texts of deleting records. Included by the resource script and by the program's C++ code,
// so it holds nothing but #define lines of numbers.

// The warning that records of other types go with them, and the final question of deleting many.
#define IDS_DELETE_ASSOCIATED_WARNING 8570
#define IDS_DELETE_MANY_FINAL_QUESTION 8571
