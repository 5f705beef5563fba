#pragma once
// Ids of the Configure Form dialogs of the reports made for a number of generations. Included by the
// resource script and by the program's C++ code, so it holds nothing but #define lines of numbers.

#define IDD_GENERATIONS_FORM_WIZARD 844

// The number of generations and its spin.
#define IDC_GENERATIONS_COUNT 41539
#define IDC_GENERATIONS_SPIN 41540

// The text forms' dialog: the report as the overall style, the printed title and the number of
// generations; the style list and title are IDC_TEXT_FORM_STYLE and IDC_TEXT_FORM_TITLE (text_forms.h).
#define IDD_GENERATIONS_TEXT_WIZARD 845
