#pragma once
// Ids of the hutch card wizard's pages: the Layout page (the controls of a document form wizard,
// form_wizards.h, with the layout's preview) and the Details page (the cover sheet wizard's controls,
// cover_sheets.h). Included by the resource script and by the program's C++ code, so it holds nothing
// but #define lines of numbers.

#define IDD_HUTCH_CARD_LAYOUT 420
#define IDD_HUTCH_CARD_DETAILS 421
