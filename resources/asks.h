#pragma once
// Ids of the small dialogs the program asks with: text display, one line of text, error and warning
// lists, choices, options and the long text editor. Included by the resource script and by the
// program's C++ code, so it holds nothing but #define lines of numbers.

// The text display window: with OK (641, 654 wide) or with Yes and No (642, 655 wide).
#define IDD_TEXT_DISPLAY_OK 641
#define IDD_TEXT_DISPLAY_YESNO 642
#define IDD_TEXT_DISPLAY_OK_WIDE 654
#define IDD_TEXT_DISPLAY_YESNO_WIDE 655
#define IDC_TD_COPY 40187
#define IDC_TD_TITLE 40188
#define IDC_TD_TEXT 40189
#define IDC_TD_NO 40190
#define IDC_TD_PRINT 40191
#define IDC_TD_YES 40192

// One line of text: the common one, a wide one, the naming prompt of the named lists, a tall one.
#define IDD_TEXT_ENTRY 496
#define IDD_TEXT_ENTRY_WIDE 497
#define IDD_TEXT_ENTRY_NAME 498
#define IDD_TEXT_ENTRY_TALL 499
#define IDC_TE_PROMPT 39519
#define IDC_TE_EDIT 39520
#define IDS_EMPTY_TEXT_REFUSED 2008

// Error and warning lists: report (OK) and question (Yes/No) forms, each also tall.
#define IDD_ERROR_LIST 485
#define IDD_ERROR_LIST_TALL 486
#define IDD_ERROR_QUESTION 487
#define IDD_ERROR_QUESTION_TALL 488
#define IDC_EL_COPY 39424
#define IDC_EL_LIST 39425
#define IDC_EL_NO 39426
#define IDC_EL_PRINT 39427
#define IDC_EL_TEXT 39428
#define IDC_EL_YES 39429

// One choice among radio buttons; the buttons start at IDC_CHOICE_RADIO_FIRST.
#define IDD_CHOICE_NEW_DATABASE 410
#define IDS_NEW_DATABASE_SAMPLE_DATA 2009
#define IDD_CHOICE_IMPORT_CONFIG 531
#define IDD_CHOICE_IMPORT_FIELD_ERROR 669
#define IDD_CHOICE_UPDATE_BREEDS 886
#define IDC_CHOICE_RADIO_FIRST 40029
#define IDC_CHOICE_RADIO_PROMPT 40030

// Any number of options as check boxes, made below the first at run time.
#define IDD_OPTIONS 424
#define IDD_OPTIONS_WIDE 425
#define IDC_OPTIONS_PROMPT 39110
#define IDC_OPTION_FIRST 39111
#define IDC_OPTION_SECOND 39112

// The long text editor.
#define IDD_EDIT_TEXT_SMALL 567
#define IDD_EDIT_TEXT 568
#define IDD_VERIFY_PEDIGREE 851
#define IDC_LONG_TEXT 39904
