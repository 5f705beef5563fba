#pragma once
// Ids of the Configure menu's commands of the database document. Included by the resource script and
// by the program's C++ code, so it holds nothing but #define lines of numbers.

#define ID_CONFIGURE_TERMINOLOGY 33122
#define ID_CONFIGURE_AUTOCOMPLETE_TERMS 33111
#define ID_CONFIGURE_PREFERENCES 33120
#define ID_CONFIGURE_ACCOUNTS_SETUP 35188
