#pragma once
// Ids of the record list's texts and of the navigation history. Included by the resource script and by
// the program's C++ code, so it holds nothing but #define lines of numbers. The list's own block of
// string ids is 8900 to 8929.

// A place of the navigation history without a record: the index's name given.
#define IDS_HISTORY_EMPTY_INDEX 8900

// The label of the index chooser in every record view, which also sets the least width of the label
// column of the view selector bars.
#define IDS_RV_VIEW_LABEL 8901
// The refusal to change the record type or the index while the form designer is open.
#define IDS_RV_FINISH_DESIGNING 8902

// The record view's form: the " View:" label and the index chooser, the " Find:" label and the quick
// search box; the record list is made at run time below them. Template 660 holds the same controls
// in a shorter form.
#define IDD_RECORD_VIEW 596
#define IDD_RECORD_VIEW_SHORT 660
#define IDC_RV_SELECTOR 39115
#define IDC_RV_VIEW_LABEL 39116
#define IDC_RV_QUICK_SEARCH 40042
#define IDC_RV_LIST 40043

// The hints of the record view's chooser and quick search box.
#define IDS_RV_CHOOSER_HINT 8903
#define IDS_RV_QUICK_SEARCH_HINT 8904

// The question before going to a record that the active index does not list: the singular name, the
// record's name, the singular name, the active index's and the target index's titles.
#define IDS_RV_GOTO_NOT_IN_INDEX 8905

// The Record menu's entry commands (Add Record, ID_RECORD_ADD, is in records.h with the record list's
// context menu): duplicate, update and delete, the quick and advanced entry styles, and the shortcuts
// into the Notes and User Fields pages.
#define ID_RECORD_DUPLICATE 33210
#define ID_RECORD_DELETE 33215
#define ID_RECORD_DELETE_MANY 33216
#define ID_RECORD_UPDATE 33229
#define ID_RECORD_UPDATE_NOTES 34462
#define ID_RECORD_UPDATE_USER_FIELDS 34463
#define ID_RECORD_QUICK_DUPLICATE 34464
#define ID_RECORD_QUICK_ADD 34465
#define ID_RECORD_QUICK_UPDATE 34466
#define ID_RECORD_ADVANCED_DUPLICATE 34467
#define ID_RECORD_ADVANCED_ADD 34468
#define ID_RECORD_ADVANCED_UPDATE 34469

// What an added or updated record outside the active index is told with: the singular name, the
// index's title and the singular name again.
#define IDS_RV_ADDED_NOT_IN_INDEX 8906
#define IDS_RV_UPDATED_NOT_IN_INDEX 8907

// The navigation history's commands: Go Back and Go Forward (Alt+Left, Alt+Right, the first two
// toolbar buttons), their lists of places, and F10 into the quick search box.
#define ID_GO_BACK 33212
#define ID_GO_BACK_LIST 33213
#define ID_GO_FORWARD 33218
#define ID_GO_FORWARD_LIST 33219
#define ID_FOCUS_QUICK_SEARCH 34461

// The commands every record answers on its own menu: go to it in its record list, open it for update,
// tag or untag it.
#define ID_RECORD_OBJECT_GOTO 33220
#define ID_RECORD_OBJECT_UPDATE 33230
#define ID_RECORD_OBJECT_TAG 33244

// After tagging the records that meet conditions: the count and the singular or plural name.
#define IDS_RV_TAGS_ADDED 8908

// The Tools, Record and Tag menus' popup of further commands, appended again at each opening; the
// three menus and the accelerators of the record views' commands.
#define IDS_RV_ADVANCED_MENU 8909
#define IDR_RECORD_MENUS 8910
#define IDR_RECORD_VIEW_KEYS 8911
// The fixed items of the two menus that other parts of the record view carry out.
#define ID_RECORD_POWER_FIND 33221
#define ID_TOOLS_PRINT_REPORT 33282
#define ID_RECORD_FIND 33222
#define ID_RECORD_FIND_NEXT 33217
#define ID_RECORD_SEARCH 33224
#define ID_RECORD_FAVOURITES_ADD 33225
#define ID_RECORD_FAVOURITES_ORGANISE 33226
#define ID_TAG_FLIP_ALL 33231
#define ID_TAG_FLIP_INDEX 33232
#define ID_TAG_FIRST 33233
#define ID_TAG_LAST 33234
#define ID_TAG_NEXT 33235
#define ID_TAG_PREVIOUS 33236
#define ID_TAG_SEARCH 33237
#define ID_TAG_FAVOURITES_ADD 33238
#define ID_TAG_FAVOURITES_ORGANISE 33239
#define ID_TAG_RECORD 33241
#define ID_TAG_ALL 33242
#define ID_TAG_ALL_INDEX 33243
#define ID_TAG_UNTAG_ALL 33245
#define ID_TAG_UNTAG_INDEX 33246

// The Go To menu: one command per record type, checked for the record type in front (register
// numbers 0 to 8 in the order contacts, animals, matings, vaccination records, trial matings, vet
// records, appointments and tasks, accounts, show records).
#define ID_GOTO_CONTACTS 33182
#define ID_GOTO_ANIMALS 33180
#define ID_GOTO_MATINGS 35226
#define ID_GOTO_VACCINATIONS 35225
#define ID_GOTO_TRIAL_MATINGS 35228
#define ID_GOTO_VET_RECORDS 35229
#define ID_GOTO_APPOINTMENTS 33181
#define ID_GOTO_ACCOUNTS 35224
#define ID_GOTO_SHOWS 35227
