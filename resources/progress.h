#pragma once
// Ids of the progress windows' pictures. Included by the resource script and by the program's C++ code,
// so it holds nothing but #define lines of numbers.

// The busy picture of long operations (240 by 240, taken at 300 dots per inch), drawn by
// scripts/make-progress-pictures.py.
#define IDB_BUSY_PICTURE 1352

// The animations of the progress windows, resources of the program's own type ANIMATION: a strip of
// square frames, magenta transparent, drawn by scripts/make-progress-pictures.py. An animation may share
// its number with an icon (103 is also the program's icon).
#define IDR_DATABASE_ANIMATION 1505
#define IDR_CHECK_ANIMATION 103
