#pragma once
// Ids of the commands of the database document that act on the database as a whole. Included by the
// resource scripts and by the program's C++ code, so it holds nothing but #define lines of numbers.

#define ID_DATABASE_PROPERTIES 33138
#define ID_TOOLS_CLEAR_HISTORY_FIELDS 33284
