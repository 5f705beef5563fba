#pragma once
// Ids of the texts and windows of the Compuped 4 import. Included by the resource script and by the
// program's C++ code, so it holds nothing but #define lines of numbers.

#define IDS_COMPUPED_NOTES_LOOP 9990
#define IDS_COMPUPED_NUMBERS_PAST_END 9991
#define IDS_COMPUPED_FILE_KIND 9992
