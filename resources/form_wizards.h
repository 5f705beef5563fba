#pragma once
// Ids of the dialogs that choose what a new form or template is made from. Included by the resource
// script and by the program's C++ code, so it holds nothing but #define lines of numbers.

#define IDD_SELECT_FORM_TYPE 426

#define IDC_SELECT_FORM_TYPE_PROMPT 39113
#define IDC_SELECT_FORM_TYPE_LIST 39114

// The Configure Form dialogs of document form types: with a layout choice, and with only the style and
// printer/paper choices; the printer/paper chooser's ids are those of every printer/paper chooser.
#define IDD_DOC_FORM_WIZARD 462
#define IDD_DOC_FORM_STYLE_WIZARD 464
// The envelopes': the layout, the style and the printer/paper, without a preview.
#define IDD_DOC_FORM_LAYOUT_STYLE_WIZARD 465
// The letter wizard's: layout and style with a preview of the chosen layout; the merge forms': the
// number of pages and the printer/paper, without a layout.
#define IDD_LETTER_FORM_WIZARD 555
#define IDD_MERGE_FORM_WIZARD 524
// The fixed-layout kinds': the one layout, the style and the printer/paper, without a preview.
#define IDD_FIXED_FORM_WIZARD 566
// With the layouts in a tree and a preview of the chosen layout, and no style.
#define IDD_DOC_FORM_LAYOUT_WIZARD 576
#define IDC_FORM_WIZARD_PRINTER 39245
#define IDC_FORM_WIZARD_PREVIEW 39246
#define IDC_FORM_WIZARD_SAMPLE 39247

#define IDC_FORM_WIZARD_PRINTER_PAPER 39222
#define IDC_FORM_WIZARD_PRINTER_PAPER_CONFIGS 39223
#define IDC_FORM_WIZARD_PRINTER_PAPER_EDIT 39224
#define IDC_FORM_WIZARD_NOTE 39472
#define IDC_FORM_WIZARD_LAYOUT 39473
#define IDC_FORM_WIZARD_LAYOUT_TREE 39474
#define IDC_FORM_WIZARD_STYLE 39475

// The New Form wizard: the kind and name page and the source page.
#define IDD_NEW_FORM_TYPE 573
#define IDD_NEW_FORM_SOURCE 572

#define IDC_NEW_FORM_TEMPLATES 39922
#define IDC_NEW_FORM_TYPES 39923
#define IDC_NEW_FORM_FROM_TEMPLATE 39924
#define IDC_NEW_FORM_CREATE_NEW 39925
#define IDC_NEW_FORM_DOCUMENT 39926
#define IDC_NEW_FORM_DOCUMENT_NOTE 39927
#define IDC_NEW_FORM_HTML 39928
#define IDC_NEW_FORM_HTML_NOTE 39929
#define IDC_NEW_FORM_NAME 39930
#define IDC_NEW_FORM_TEXT 39931
#define IDC_NEW_FORM_TEXT_NOTE 39932
