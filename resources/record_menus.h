#pragma once
// Ids of the record menus: the popups of associated and linked records and the items of a record in
// another record's menu. Included by the resource script and by the program's C++ code, so it holds
// nothing but #define lines of numbers. The block of string ids is 9650 to 9699.

// The popup of the records a record's links reach.
#define ID_LINKED_RECORDS 33196
#define IDS_LINKED_RECORDS_MENU 9650
// The popups of associated records: add one, search for them, tag them. Their images are those of
// Add Record (ID_RECORD_ADD), Search (ID_RECORD_SEARCH) and Search and Tag (ID_TAG_SEARCH).
#define IDS_ADD_ASSOCIATED_MENU 9651
#define IDS_SEARCH_ASSOCIATED_MENU 9652
#define IDS_TAG_ASSOCIATED_MENU 9653
// A record's items in another record's menu, titled with the record's title.
#define IDS_GOTO_TITLED_ITEM 9654
#define IDS_TAG_TITLED_ITEM 9655
#define IDS_UPDATE_TITLED_ITEM 9656
// The menu texts of the commands on a given record, which no main menu holds.
#define IDR_RECORD_COMMAND_TEXTS 9657
