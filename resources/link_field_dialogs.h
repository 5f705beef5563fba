#pragma once
// Ids of the link family's Field Comparison dialog and Field Match pane; the pane places the pane of the
// linked field's kind below its field chooser. The pane also holds the host's common controls
// (field_dialogs.h). Included by the resource script and by the program's C++ code, so it holds nothing but
// #define lines of numbers.

#define IDD_LINK_MATCH 593
#define IDC_LINK_MATCH_LABEL 39453
#define IDC_LINK_MATCH_FIELD 40032

// Field Comparison of a link: the direction buttons of the plain one (find_dialogs.h) and the field of
// the linked record to sort by.
#define IDD_LINK_COMPARISON 592
#define IDC_LINK_SORT_LABEL 40035
#define IDC_LINK_SORT_FIELD 40031

// The link family's Field Replace pane: the record to find and the record to put in its place, each
// picked from a record list of the linked type. The host's mode buttons are in field_dialogs.h.
#define IDD_LINK_REPLACE 594
#define IDC_LINK_REPLACE_FIND_LIST 40033
#define IDC_LINK_REPLACE_NEW_LIST 40034
#define IDS_SELECT_A_RECORD 39474
