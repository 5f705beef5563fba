#pragma once
// Ids of the texts about the names of files and folders that reach the program from outside. Included
// by the resource script and by the program's C++ code, so it holds nothing but #define lines of numbers.

// A name holding a letter that Windows-1252 lacks; %s is the name with each such letter as '?'.
#define IDS_PATH_UNSPELLABLE 2047
