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
// Below the four groups: the background colour with its palette button, page spanning and stretching.
#define IDC_BOX_ALLOW_SPANNING 39072
#define IDC_BOX_BACKGROUND 39073
#define IDC_BOX_STRETCH 39095
#define IDC_BOX_BACKGROUND_BUTTON 11815
// The hint of the background colour and the colour it has for "none".
#define IDS_BOX_BACKGROUND_HINT 11807
#define IDS_BOX_TRANSPARENT 11808

// The frame style editor's controls, shared by the three layouts below.
#define IDC_FRAME_STANDARD 39517
#define IDC_FRAME_STANDARD_LIST 39513
#define IDC_FRAME_CUSTOM 39516
#define IDC_FRAME_TOP 39499
#define IDC_FRAME_LEFT 39512
#define IDC_FRAME_BOTTOM 39500
#define IDC_FRAME_RIGHT 39495
#define IDC_FRAME_PAD_X 39506
#define IDC_FRAME_PAD_Y 39507
#define IDC_FRAME_LINE_NUMBER 39497
#define IDC_FRAME_LINE_SIZE 39505
#define IDC_FRAME_LINE_TILING 39510
#define IDC_FRAME_LINE_STYLE 39509
#define IDC_FRAME_LINE_MAGNIFICATION 39498
#define IDC_FRAME_LINE_FADE 39496
#define IDC_FRAME_LINE_COLOUR 39494
#define IDC_FRAME_LINE_DPI 39493
#define IDC_FRAME_LINE_STRETCH 39508
#define IDC_FRAME_LINE_TRANSPARENT 39511
#define IDC_FRAME_CORNER_POSITION 39482
#define IDC_FRAME_CORNER_PAD_X 39489
#define IDC_FRAME_CORNER_PAD_Y 39490
#define IDC_FRAME_CORNER_SIZE 39488
#define IDC_FRAME_CORNERS_SEPARATE 39487
#define IDC_FRAME_CORNER_GAP_X 39479
#define IDC_FRAME_CORNER_GAP_Y 39480
#define IDC_FRAME_CORNER_STYLE 39491
#define IDC_FRAME_CORNER_MAGNIFICATION 39481
#define IDC_FRAME_CORNER_FADE 39478
#define IDC_FRAME_CORNER_COLOUR 39477
#define IDC_FRAME_CORNER_TRANSPARENT 39492
#define IDC_FRAME_PREVIEW_HOLE 39476
// The colour buttons after the two colour edits, and the spin of "Line #:".
#define IDC_FRAME_LINE_COLOUR_BUTTON 11812
#define IDC_FRAME_CORNER_COLOUR_BUTTON 11813
#define IDC_FRAME_LINE_NUMBER_SPIN 11814
// The dialog and the two pages that edit a frame style with one layout.
#define IDD_FRAME_BORDER_PAGE 415
#define IDD_PAGE_BORDER_PAGE 467
#define IDD_PAGE_BORDER 665
// The hints of the two colour edits.
#define IDS_FRAME_LINE_COLOUR_HINT 11804
#define IDS_FRAME_CORNER_COLOUR_HINT 11805
