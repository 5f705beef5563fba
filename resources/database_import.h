#pragma once
// Ids of the database document's import commands. Included by the resource script and by the
// program's C++ code, so it holds nothing but #define lines of numbers.

// Importing a database of the program's second version, which this program cannot read: the command
// stays in the menus' lists only so that toolbars and shortcuts naming it find it disabled.
#define ID_IMPORT_VERSION2_DATABASE 35290
