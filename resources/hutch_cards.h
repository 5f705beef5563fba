#pragma once
// Ids of the hutch card wizard's pages: the Layout page (the controls of a document form wizard,
// form_wizards.h, with the layout's preview) and the Details page (the cover sheet wizard's label and
// "Change" button, cover_sheets.h, with a description display and "Reset" of its own). Included by the
// resource script and by the program's C++ code, so it holds nothing but #define lines of numbers.

#define IDD_HUTCH_CARD_LAYOUT 420
#define IDD_HUTCH_CARD_DETAILS 421
#define IDC_HUTCH_CARD_DETAILS 39100
#define IDC_HUTCH_CARD_DETAILS_RESET 39101
