#pragma once
// Ids of the Text File Export Layout dialog (490): an export string, or a list of fields with its
// delimiter, quotation mark, heading line and the removal of accents. Its field lists are those of
// output_fields.h. Included by the resource script and by the program's C++ code, so it holds nothing
// but #define lines of numbers.

#define IDD_EXPORT_LAYOUT 490

#define IDC_LAYOUT_HEADINGS 39430
#define IDC_LAYOUT_COMMA 39431
#define IDC_LAYOUT_OTHER_DELIMITER 39432
#define IDC_LAYOUT_OTHER_DELIMITER_TEXT 39433
#define IDC_LAYOUT_TAB 39434
#define IDC_LAYOUT_DOUBLE_QUOTE 39435
#define IDC_LAYOUT_NO_QUOTE 39436
#define IDC_LAYOUT_OTHER_QUOTE 39437
#define IDC_LAYOUT_OTHER_QUOTE_TEXT 39438
#define IDC_LAYOUT_SINGLE_QUOTE 39439
#define IDC_LAYOUT_EXPORT_STRING 39440
#define IDC_LAYOUT_USE_FIELDS 39441
#define IDC_LAYOUT_USE_STRING 39442
#define IDC_LAYOUT_REMOVE_DIACRITICS 40432
