#pragma once
// Ids of the editors of an index's sort order, selection criteria and displayed columns, as dialogs and
// as wizard pages. Included by the resource script and by the program's C++ code, so it holds nothing
// but #define lines of numbers.

#define IDD_DISPLAYED_COLUMNS 482
#define IDD_SORT_ORDER 483
#define IDD_SELECTION_CRITERIA 484
#define IDD_POWER_FIND 578
#define IDD_SEARCH_AND_TAG 600
#define IDD_INDEX_COLUMNS_PAGE 543
#define IDD_INDEX_SORT_ORDER_PAGE 544
#define IDD_INDEX_CRITERIA_PAGE 546

// The two lists and their buttons, shared by every editor.
#define IDC_EDITOR_AVAILABLE 39817
#define IDC_EDITOR_CURRENT 39826
#define IDC_EDITOR_ADD 39820
#define IDC_EDITOR_REMOVE 39827
#define IDC_EDITOR_UP 39828
#define IDC_EDITOR_DOWN 39825

#define IDC_SORT_CHANGE 39375
#define IDC_CRITERIA_CHANGE 39376
// The matching-mode radio pair: restrictive first, relaxed second.
#define IDC_CRITERIA_RESTRICTIVE 39377
#define IDC_CRITERIA_RELAXED 9500
#define IDC_COLUMNS_CHANGE 40036
// The read-only name of the index on the wizard's pages.
#define IDC_INDEX_NAME 39795
#define IDC_POWER_FIND_START_AT_TOP 39942

// The favourite tag searches listed in the Tag menu: the first of thirty command ids.
#define ID_TAG_FAVOURITE_FIRST 34430

// The Index menu's commands and Tools > Advanced > Repair Database.
#define ID_INDEX_DISPLAYED_COLUMNS 33189
#define ID_INDEX_SELECTION_CRITERIA 33190
#define ID_INDEX_SORT_ORDER 33191
#define ID_INDEX_WIZARD 33192
#define ID_TOOLS_REPAIR_DATABASE 33283

// The favourite searches listed in the Record menu: the first of thirty command ids.
#define ID_RECORD_FAVOURITE_FIRST 34400

// Find's "Start at top", which the record list adds to the Find dialog.
#define IDC_RECORD_FIND_START_AT_TOP 9501

// Record > Advanced: the bulk field operations over records of the record type.
#define ID_RECORD_CHANGE_CASE 33214
#define ID_RECORD_FIND_REPLACE 33223
#define ID_RECORD_TRANSFER_FIELD 33228
