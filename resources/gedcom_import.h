#pragma once
// Ids of the texts of the GEDCOM import. Included by the resource script and by the program's C++ code,
// so it holds nothing but #define lines of numbers.

#define IDS_GEDCOM_LEVEL_JUMP 9960
#define IDS_GEDCOM_NO_NAME 9961
#define IDS_GEDCOM_INVALID_FIELD 9962
#define IDS_GEDCOM_LONG_LINE 9963
#define IDS_GEDCOM_UNKNOWN_PARENTS 9964
#define IDS_GEDCOM_FILE_TOO_LARGE 9965
