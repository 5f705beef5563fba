#pragma once
// Ids of the link family's Field Match pane, which places the pane of the linked field's kind below its
// field chooser. The pane also holds the host's common controls (field_dialogs.h). Included by the
// resource script and by the program's C++ code, so it holds nothing but #define lines of numbers.

#define IDD_LINK_MATCH 593
#define IDC_LINK_MATCH_LABEL 39453
#define IDC_LINK_MATCH_FIELD 40032
