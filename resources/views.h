#pragma once
// Ids of the views laid out from dialog templates. Included by the resource script and by the
// program's C++ code, so it holds nothing but #define lines of numbers.

// The label of the document form view's status pane: its trailing spaces widen the pane.
#define IDS_DOCUMENT_PANE 33149

// The Customize Toolbar dialog: the buttons that may be added, those on the toolbar, and the
// buttons that move them.
#define IDD_CUSTOMIZE_TOOLBAR 3310
#define IDC_CT_AVAILABLE 41310
#define IDC_CT_CURRENT 41311
#define IDC_CT_ADD 41312
#define IDC_CT_REMOVE 41313
#define IDC_CT_MOVE_UP 41314
#define IDC_CT_MOVE_DOWN 41315
#define IDC_CT_RESET 41316
#define IDS_CT_SEPARATOR 41317
