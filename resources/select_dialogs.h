#pragma once
// Ids of the dialogs that choose records to act on or to pick: the choice of records of the dialogs that
// act on many records (Delete Records), the record pick dialog (Select Record), the lists of the mail
// and web site commands, and the linked-records list. Included by the resource script and by the
// program's C++ code, so it holds nothing but #define lines of numbers.

// The choice of records, in every dialog that acts on the records of one type.
#define IDC_RECORD_SCOPE 40066

#define IDD_DELETE_RECORDS 456

// The record pick dialog: a prompt above a list of an index's records.
#define IDD_PICK_RECORD 606
#define IDC_PICK_PROMPT 40035
#define IDC_PICK_LIST 40065
// Its caption when it picks the record that takes over the links to a record being deleted.
#define IDS_PICK_REPLACE_LINK_CAPTION 8640

// Picking one row of a list of an index's records.
#define IDD_SEND_MAIL_MESSAGE 608
#define IDD_VISIT_WEBSITE 652
#define IDC_SELECT_FROM_LIST 40041

// The linked-records list and its buttons.
#define IDC_LINKED_ADD 40044
#define IDC_LINKED_DUPLICATE 40045
#define IDC_LINKED_DELETE 40046
#define IDC_LINKED_LIST 40047
#define IDC_LINKED_UPDATE 40048
