#pragma once
// Ids of the Select Picture dialog, the picture chooser of picture browse buttons. Included by the
// resource script and by the program's C++ code, so it holds nothing but #define lines of numbers.

#define IDD_SELECT_PICTURE 645
#define IDS_SELECT_PICTURE_STATUS 12800
#define IDS_SELECT_PICTURE_UNKNOWN_FORMAT 12801
