#pragma once
// Ids of the Field Names dialog, which names a database's user fields. Included by the resource script
// and by the program's C++ code, so it holds nothing but #define lines of numbers.

#define IDD_FIELD_NAMES 451
#define IDC_FIELD_NAMES_LIST 39160
// The checks of OK, one at a time.
#define IDS_FIELD_NAME_EMPTY 9330
#define IDS_FIELD_COLUMN_LABEL_EMPTY 9331
#define IDS_FIELD_CODE_EMPTY 9332
#define IDS_FIELD_CODE_NOT_ALPHANUMERIC 9333
