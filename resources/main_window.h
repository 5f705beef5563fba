#pragma once
// Ids of the main window: its menus, toolbars, texts and commands. Included by the resource script and
// by the program's C++ code, so it holds nothing but #define lines of numbers. Ids of our own choosing
// are in the block 9700 to 9799.

// The debug menu added to the Database menu when the setting "EnableDebugMenu" is on: one popup.
#define IDR_DEBUG_MENU 93
#define ID_DEBUG_TEST_COMMAND 33276
#define ID_DEBUG_ASSERT_VALID 33110

// The main window: its menu bar, accelerators and icon share the document template's id (the template
// string IDS_DOCUMENT_TEMPLATE of database.h, whose first line is the window's title).
#define IDR_MAIN_MENU 103
#define IDR_MAIN_KEYS 103
// The toolbars: large (48 by 51 images) and small (16 by 15), each a TOOLBAR with its BITMAP.
#define IDR_LARGE_TOOLBAR 103
#define IDR_SMALL_TOOLBAR 104
// The pictures the menus show for commands that are on no toolbar, a TOOLBAR with its BITMAP that is
// never shown as a bar.
#define IDR_MENU_IMAGES 18200

// The framework's commands of the main window.
#define ID_FILE_NEW 0xE100
#define ID_FILE_OPEN 0xE101
#define ID_FILE_SAVE_AS 0xE104
#define ID_APP_ABOUT 0xE140
#define ID_APP_EXIT 0xE141
#define ID_HELP_FINDER 0xE143
// Showing and hiding the bars; the large toolbar's and the status bar's are also their control ids.
#define ID_VIEW_TOOLBAR 0xE800
#define ID_VIEW_STATUS_BAR 0xE801
#define ID_VIEW_SMALL_TOOLBAR 90
#define ID_CUSTOMISE_LARGE_TOOLBAR 33126
#define ID_CUSTOMISE_SMALL_TOOLBAR 33127

// The status bar's panes after the message pane: caps lock, num lock and the clock, whose text sets
// its width.
#define ID_INDICATOR_CAPS 0xE701
#define ID_INDICATOR_NUM 0xE702
#define ID_INDICATOR_CLOCK 33193

// Help menu items: the tutorials (34300 onwards, one per tutorial) go before Frequently Asked Questions.
#define ID_HELP_TUTORIAL 34300
#define ID_HELP_FAQ 33183
#define ID_HELP_WEB_SITE 33188
#define ID_HELP_SEND_MAIL 33185

// Shows the next of the information messages queued by operations that have ended.
#define ID_SHOW_QUEUED_MESSAGE 33142

// The questions and notes of an installation run ("/install"), in the program's own words.
#define IDS_INSTALL_CONTACT_QUESTION 9700
#define IDS_INSTALL_CONTACT_NOTE 9701
#define IDS_INSTALL_ENTRY_QUESTION 9702
#define IDS_INSTALL_ENTRY_NOTE 9703
#define IDS_INSTALL_LANGUAGE_NOTE 9704
#define IDS_INSTALL_DONE 9705

// The question before a changed database is left: its file name.
#define IDS_SAVE_CHANGES_QUESTION 9706

// Start-up's notes: the warning on a screen only 600 pixels high and the offer of the tutorial.
#define IDS_DISPLAY_SIZE_WARNING 9707
#define IDS_RUN_TUTORIAL_QUESTION 9708

// The hint of the record-type bar's selector.
#define IDS_RECORD_TYPE_HINT 9709

// The refusal of a database holding records of types this version cannot show: file name, the types.

// The status bar's message pane when no menu item is pointed at.
#define AFX_IDS_IDLEMESSAGE 0xE001

// The texts of commands that are no fixed item of the menu bar, which menus built at run time take.
#define IDR_COMMAND_TEXTS 105

// The program's notice (formatted with its years) and the About box's text (title, version, notice).
#define IDS_PROGRAM_NOTICE 9711
#define IDS_ABOUT_TEXT 9712

// The databases opened last, in the Database menu above Exit.
#define ID_FILE_MRU_FILE1 0xE110
#define ID_FILE_MRU_LAST 0xE11F
