#pragma once
// Ids of the time-of-day family's Field Match and Field Replace panes. The panes also hold the host's
// common controls (field_dialogs.h). Included by the resource script and by the program's C++ code, so it
// holds nothing but #define lines of numbers.

#define IDD_TIME_MATCH 648
#define IDD_TIME_REPLACE 649
#define IDC_TIME_MATCH_LABEL 39453
// The first radio of each operator group; the other five follow it in the template.
#define IDC_TIME_MATCH_OP 40218
#define IDC_TIME_MATCH_EDIT 40219
#define IDC_TIME_REPLACE_MATCH_EDIT 40220
#define IDC_TIME_REPLACE_OP 40221
#define IDC_TIME_REPLACE_NEW_EDIT 40222
