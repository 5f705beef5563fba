#pragma once
// Ids of the Configure dialogs of the named configuration lists. Included by the resource script and
// by the program's C++ code, so it holds nothing but #define lines of numbers.

// "Configure %s" in its sizes: 427 (standard), 428 (wider names), 429 (no summary, short), 434 (plain
// name list), 439 (wide, with buttons wide enough for a long word), 440 (with a default), 441 (no
// summary, tall); 430 to 433, 435 to 438 and 442 are further sizes of the same layout.
#define IDD_CONFIGURE_ITEMS 427
#define IDD_CONFIGURE_ITEMS_WIDE_NAMES 428
#define IDD_CONFIGURE_ITEMS_NO_SUMMARY 429
#define IDD_CONFIGURE_ITEMS_430 430
#define IDD_CONFIGURE_ITEMS_431 431
#define IDD_CONFIGURE_ITEMS_432 432
#define IDD_CONFIGURE_ITEMS_433 433
#define IDD_CONFIGURE_NAME_LIST 434
#define IDD_CONFIGURE_ITEMS_435 435
#define IDD_CONFIGURE_ITEMS_436 436
#define IDD_CONFIGURE_ITEMS_437 437
#define IDD_CONFIGURE_ITEMS_438 438
#define IDD_CONFIGURE_ITEMS_WIDE 439
#define IDD_CONFIGURE_ITEMS_DEFAULT 440
#define IDD_CONFIGURE_ITEMS_TALL 441
#define IDD_CONFIGURE_ITEMS_442 442
#define IDC_NAMED_LIST 39121
#define IDC_NAMED_SUMMARY 39119
#define IDC_NAMED_NEW 39122
#define IDC_NAMED_DUPLICATE 39117
#define IDC_NAMED_UPDATE 39120
#define IDC_NAMED_DELETE 39118
#define IDC_NAMED_RENAME 39123
#define IDC_NAMED_COUNT 39124
#define IDC_NAMED_NOTE 39933
#define IDC_NAMED_SET_DEFAULT 40159
#define IDC_NAMED_DEFAULT 40158

// The properties of one VAT or tax code.
#define IDD_VAT_CODE 887
#define IDC_VAT_CODE 41712
#define IDC_VAT_RATE 41713

// The list entries editors: autocompletion terms (480), selector list entries (481) and the values
// always listed for a field beside those of existing records (565).
#define IDD_LIST_ENTRIES_TERMS 480
#define IDD_LIST_ENTRIES_SELECTOR 481
#define IDD_LIST_ENTRIES_VALUES 565
#define IDC_ENTRIES_LIST 40091
#define IDC_ENTRIES_ADD 40087
#define IDC_ENTRIES_UPDATE 40092
#define IDC_ENTRIES_DELETE 40088
#define IDC_ENTRIES_DELETE_ALL 40089
#define IDC_ENTRIES_MOVE_UP 40093
#define IDC_ENTRIES_MOVE_DOWN 40090
#define IDC_ENTRIES_RECORD_VALUES 39855
