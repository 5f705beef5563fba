#pragma once
// Ids of the Merge Field dialog, the Merge Fields page of a merge-fields box and the dialog of the
// properties several merge items share. Included by the resource script and by the program's C++
// code, so it holds nothing but #define lines of numbers.

#define IDD_MERGE_FIELD 500
#define IDD_MERGE_FIELDS_COMMON 501
#define IDD_MERGE_FIELDS_PAGE 523

// The Merge Field dialog; the common dialog shares the item's controls.
#define IDC_MERGE_ID 39584
#define IDC_MERGE_SOURCE 39578
#define IDC_MERGE_SHOW_AS 39618
#define IDC_MERGE_STYLE 39704
#define IDC_MERGE_STYLE_BUTTON 39705
#define IDC_MERGE_X 39707
#define IDC_MERGE_W 39706
#define IDC_MERGE_Y 39708
#define IDC_MERGE_H 39582
#define IDC_MERGE_POSN 39581
#define IDC_MERGE_HIDDEN 39583
#define IDC_MERGE_OPAQUE 39585
#define IDC_MERGE_FRAMED 39580
#define IDC_MERGE_OUTPUT_GROUP 39619
#define IDC_MERGE_DATA_GROUP 39579
#define IDC_MERGE_TYPE_NAME 39933
// The places inside the two group boxes that the embedded sheets take.
#define IDC_MERGE_OUTPUT_PANE 39620
#define IDC_MERGE_DATA_PANE 39621

// The common dialog's check boxes, one for each property applied to every item.
#define IDC_MERGE_COMMON_POSN 39521
#define IDC_MERGE_COMMON_H 39522
#define IDC_MERGE_COMMON_STYLE 39523
#define IDC_MERGE_COMMON_W 39524
#define IDC_MERGE_COMMON_X 39525
#define IDC_MERGE_COMMON_Y 39526

// The Merge Fields page and its Advanced menu.
#define IDC_MERGE_LIST 39720
#define IDC_MERGE_ADD 39709
#define IDC_MERGE_DUPLICATE 39715
#define IDC_MERGE_EDIT 39719
#define IDC_MERGE_DELETE 39717
#define IDC_MERGE_UP 39727
#define IDC_MERGE_DOWN 39718
#define IDC_MERGE_ADVANCED 39710
#define ID_MERGE_SCALE_ALL 39724
#define ID_MERGE_MOVE_ALL 39726
#define ID_MERGE_COMMON_PROPERTIES 39716
#define ID_MERGE_SELECT_ALL 39725
#define ID_MERGE_TEST_PRINTING_WINDOW 40248

// The merge-fields box's design commands, which its context menu offers in the form view's design mode.
#define ID_MERGE_ALIGN_BOTTOM 33169
#define ID_MERGE_ALIGN_LEFT 33170
#define ID_MERGE_ALIGN_RIGHT 33171
#define ID_MERGE_ALIGN_TOP 33172
#define ID_MERGE_FIELDS_COMMON 33173
#define ID_MERGE_DELETE_FIELDS 33174
#define ID_MERGE_FIELD_PROPERTIES 33175
#define ID_MERGE_SAME_SIZE 33176
#define ID_MERGE_SAME_HEIGHT 33177
#define ID_MERGE_SAME_WIDTH 33178
#define ID_MERGE_ADD_FIELD 33179
