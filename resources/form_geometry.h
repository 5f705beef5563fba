#pragma once
// Ids of the form layout's texts and of the dialogs that edit a box's geometry and frame. Included by
// the resource script and by the program's C++ code, so it holds nothing but #define lines of numbers.

// A box's name given.
#define IDS_FORM_CIRCULAR_DEPENDENCY 11800
// The rename dialog of a box: caption, prompt, and the refusal of a name in use (the name given).
#define IDS_BOX_RENAME_CAPTION 11801
#define IDS_BOX_RENAME_PROMPT 11802
#define IDS_BOX_NAME_USED 11803

// The general page of a box's properties: its name, the Rename button and the four groups of its
// size and position, each control's label the window before it.
#define IDD_BOX_GENERAL_PAGE 416
#define IDC_BOX_NAME 11810
#define IDC_BOX_RENAME 11811
#define IDC_HEIGHT_AMOUNT 39074
#define IDC_HEIGHT_BOX 39075
#define IDC_HEIGHT_KIND 39076
#define IDC_HEIGHT_PERCENT 39077
#define IDC_WIDTH_AMOUNT 39078
#define IDC_WIDTH_BOX 39079
#define IDC_WIDTH_KIND 39080
#define IDC_WIDTH_PERCENT 39081
#define IDC_X_SPACING_AMOUNT 39082
#define IDC_X_SPACING_BOX 39083
#define IDC_X_SPACING_KIND 39084
#define IDC_X_SPACING_PERCENT 39085
#define IDC_X_BOX 39086
#define IDC_X_ANCHOR 39087
#define IDC_Y_SPACING_AMOUNT 39088
#define IDC_Y_SPACING_BOX 39089
#define IDC_Y_SPACING_KIND 39090
#define IDC_Y_SPACING_PERCENT 39091
#define IDC_Y_BOX 39092
#define IDC_Y_ANCHOR 39093
