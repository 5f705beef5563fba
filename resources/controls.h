#pragma once
// Ids of the general controls' resources. Included by the resource script and by the program's C++
// code, so it holds nothing but #define lines of numbers.

// The strip of small button images (16 by 15, magenta transparent), drawn by
// scripts/make-button-images.py.
#define IDB_BUTTON_IMAGES 1351

// The record list's refusal to change its record while a form is designed.
#define IDS_FINISH_DESIGNING_FORM 39475
