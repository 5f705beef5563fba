#pragma once
// Ids of the text family's dialogs: the Field Match and Field Replace panes of text fields and the two
// Edit Field dialogs. The panes also hold the host's common controls (field_dialogs.h). Included by the
// resource script and by the program's C++ code, so it holds nothing but #define lines of numbers.

#define IDD_TEXT_MATCH 632
#define IDD_TEXT_REPLACE 633
// Edit Field: the tall one with a multi-line edit, and the one-line one.
#define IDD_EDIT_TEXT_VALUE_MULTILINE 634
#define IDD_EDIT_TEXT_VALUE 635

// The match pane: the pattern, ignore case, and the four match kinds (exact starts the group, the other
// three follow it in kind order).
#define IDC_TEXT_MATCH_LABEL 39600
#define IDC_TEXT_MATCH_PATTERN 39601
#define IDC_TEXT_MATCH_IGNORE_CASE 39602
#define IDC_TEXT_MATCH_EXACT 39603
#define IDC_TEXT_MATCH_LEFT 39604
#define IDC_TEXT_MATCH_RIGHT 39605
#define IDC_TEXT_MATCH_ANYWHERE 39606

// The replace pane: the match text with its kind and case, the way of changing and the two texts.
#define IDC_TEXT_REPLACE_MATCH 39610
#define IDC_TEXT_REPLACE_IGNORE_CASE 39611
#define IDC_TEXT_REPLACE_EXACT 39612
#define IDC_TEXT_REPLACE_LEFT 39613
#define IDC_TEXT_REPLACE_RIGHT 39614
#define IDC_TEXT_REPLACE_ANYWHERE 39615
#define IDC_TEXT_REPLACE_OVERWRITE 39616
#define IDC_TEXT_REPLACE_MATCHING 39617
#define IDC_TEXT_REPLACE_OVERWRITE_VALUE 39618
#define IDC_TEXT_REPLACE_REPLACEMENT 39619
#define IDC_TEXT_REPLACE_ALL 39620

// Edit Field of a text.
#define IDC_EDIT_TEXT_PROMPT 39625
#define IDC_EDIT_TEXT_EDIT 39626
