#pragma once
// Ids of the dialogs that choose what a new form or template is made from. Included by the resource
// script and by the program's C++ code, so it holds nothing but #define lines of numbers.

#define IDD_SELECT_FORM_TYPE 426

#define IDC_SELECT_FORM_TYPE_PROMPT 39113
#define IDC_SELECT_FORM_TYPE_LIST 39114
