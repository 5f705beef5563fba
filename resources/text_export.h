#pragma once
// Ids of the text export dialog: which records, where the lines go and which export layout writes
// them. Included by the resource script and by the program's C++ code, so it holds nothing but
// #define lines of numbers.

#define IDD_EXPORT_TEXT 489
#define IDC_EXPORT_LAYOUT 39443
#define IDC_EXPORT_LAYOUT_BUTTON 39444
#define IDC_EXPORT_EDIT_LAYOUTS 39445
#define IDC_EXPORT_FILE 39446
#define IDC_EXPORT_TO_CLIPBOARD 39447
#define IDC_EXPORT_TO_FILE 39448
#define IDC_EXPORT_FILE_NOTE 39449
