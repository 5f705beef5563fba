#pragma once
// Ids of the dialogs that choose what a new form or template is made from. Included by the resource
// script and by the program's C++ code, so it holds nothing but #define lines of numbers.

#define IDD_SELECT_FORM_TYPE 426

#define IDC_SELECT_FORM_TYPE_PROMPT 39113
#define IDC_SELECT_FORM_TYPE_LIST 39114

// The Configure Form dialogs of document form types: with a layout choice, and with only the style and
// printer/paper choices.
#define IDD_DOC_FORM_WIZARD 462
#define IDD_DOC_FORM_STYLE_WIZARD 464

#define IDC_FORM_WIZARD_NOTE 39472
#define IDC_FORM_WIZARD_LAYOUT 39473
#define IDC_FORM_WIZARD_STYLE 39475
