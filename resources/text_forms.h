#pragma once
// Ids of the text form dialogs and the text form view. Included by the resource script and by the
// program's C++ code, so it holds nothing but #define lines of numbers.

#define IDD_TEXT_FORM_PROPERTIES 636
#define IDD_PRINT_TEXT_FORM 637
#define IDD_TEXT_FORM_WIZARD 638
#define IDD_TEXT_FORM_VIEW 640
// Configure Form of HTML forms: the template a new HTML form or template starts from.
#define IDD_HTML_FORM_WIZARD 526
// The Print Form dialog of document forms on one record, with the form chosen in it.
#define IDD_PRINT_FORM 460
// Print Form of the form a view shows, on the records chosen.
#define IDD_PRINT_SHOWN_FORM 459
// Save Form As: the displayed form's pages written as pictures or PDF pages.
#define IDD_SAVE_FORM_AS 461
#define IDC_SAVE_FORM_BACKGROUND 39240
#define IDC_SAVE_FORM_MARGIN 39241
#define IDC_SAVE_FORM_FILE 39242
#define IDC_SAVE_FORM_SIZE 39243
#define IDC_SAVE_FORM_PAPER_EDGE 39244
#define IDC_SAVE_FORM_BROWSE 16800
#define IDC_SAVE_FORM_BACKGROUND_BUTTON 16801
#define IDS_SAVE_FORM_FILE_HINT 16802
#define IDS_SAVE_FORM_BACKGROUND_HINT 16803
#define IDS_SAVE_FORM_PNG_FILTER 16804
#define IDS_SAVE_FORM_PDF_FILTER 16805
#define IDS_SAVE_FORM_JPEG_FILTER 16806
#define IDS_SAVE_FORM_BMP_FILTER 16807
// The question before several files of the output are written over, and the end of a long list of them.
#define IDS_SAVE_FORM_OVERWRITE_FILES 16808
#define IDS_SAVE_FORM_OVERWRITE_MORE 16809

#define IDC_TEXT_FORM_STYLE 39475
#define IDC_FORM_OUTPUT_NAME 39471
#define IDC_PRINT_FORM_CHOOSER 39235
#define IDC_PRINT_FORM_DOC_BIN 39236
#define IDC_PRINT_FORM_DOC_SIZE 39237
#define IDC_PRINT_FORM_DOC_TYPE 39238
#define IDC_PRINT_FORM_DOC_PRINTER 39239
#define IDC_TEXT_FORM_TIP 39933
#define IDC_FORM_OUTPUT_COPIES 40015
#define IDC_FORM_OUTPUT_PAGE_NUMBERS 40016
#define IDC_FORM_OUTPUT_DATE_TIME 40017
#define IDC_FORM_OUTPUT_RECORDS 40066
#define IDC_TEXT_FORM_LINE_LENGTH 40175
#define IDC_TEXT_FORM_TITLE 40176
#define IDC_PRINT_FORM_PAPER_BIN 40177
#define IDC_PRINT_FORM_PAPER_SIZE 40178
#define IDC_PRINT_FORM_PAPER_TYPE 40179
#define IDC_PRINT_FORM_PRINTER 40180
#define IDC_PRINT_FORM_CONFIG_BUTTON 40181
#define IDC_PRINT_FORM_CONFIG 40182
#define IDC_TEXT_FORM_WINDOW 40185
#define IDC_TEXT_FORM_TEXT 40186
#define IDC_FORM_OUTPUT_DATE 40448
// The calendar button beside the printing date.
#define IDC_FORM_OUTPUT_DATE_BUTTON 12400
