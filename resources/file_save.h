#pragma once
// Ids of the texts of the one save road every file the program writes over takes. Included by the
// resource script and by the program's C++ code, so it holds nothing but #define lines of numbers.

// A completed save that could not remove a file it made beside the saved one.
#define IDS_FILE_SAVE_LEFTOVER 2044
