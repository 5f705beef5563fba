#pragma once
// Ids of the hint a text box shows when it refuses a letter the program cannot keep, or takes a pasted
// letter in its Latin spelling. Included by the resource script and by the program's C++ code, so it holds
// nothing but #define lines of numbers.

// Which letters the program keeps; the hint's second line, whatever the first says.
#define IDS_LETTERS_KEPT 2090
// %1 is the typed letters that were refused.
#define IDS_LETTERS_NOT_TYPED 2091
// %1 is the pasted or dropped characters that have no Latin spelling (an emoji).
#define IDS_LETTERS_NOT_TAKEN 2092
// %1 is the list of the letters and their Latin spellings (IDS_LETTER_AS_PLAIN, IDS_LETTER_LEFT_OUT).
#define IDS_LETTERS_MADE_PLAIN 2093
// %1 is a letter, %2 its Latin spelling.
#define IDS_LETTER_AS_PLAIN 2094
// %1 is a sign whose spelling is nothing (an invisible joiner, a mark of direction).
#define IDS_LETTER_LEFT_OUT 2095
