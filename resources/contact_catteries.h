#pragma once
// Ids of the contact register's cattery-name questions and check (contact_catteries.rc2). Included by
// the resource script and by the program's C++ code, so it holds nothing but #define lines of numbers.

#define IDS_CATTERY_SET_BREEDERS 11350
#define IDS_CATTERY_SET_OWNERS 11351
#define IDS_CATTERY_CHECK_TITLE 11352
#define IDS_CATTERY_DUPLICATE 11353
