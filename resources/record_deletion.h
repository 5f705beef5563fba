#pragma once
// Ids of the texts of deleting records. Included by the resource script and by the program's C++ code,
// so it holds nothing but #define lines of numbers.

// The warning that records of other types go with them, and the final question of deleting many.
#define IDS_DELETE_ASSOCIATED_WARNING 8570
#define IDS_DELETE_MANY_FINAL_QUESTION 8571
// The questions of deleting one record, and their pieces.
#define IDS_DELETE_RECORD_QUESTION 8572
#define IDS_DELETE_LINKED_TO 8573
#define IDS_DELETE_LINK_REQUIRED 8574
#define IDS_DELETE_LINK_NAMED 8575
#define IDS_DELETE_THIS_LINK 8576
#define IDS_DELETE_THESE_LINKS 8577
#define IDS_DELETE_A_LINK 8578
#define IDS_DELETE_LINKS 8579
#define IDS_DELETE_ONLY_RECORD_START 8580
#define IDS_DELETE_LINKS_REMOVED 8581
#define IDS_DELETE_AND 8582
#define IDS_DELETE_TYPES_DELETED 8583
#define IDS_DELETE_ONLY_RECORD_QUESTION 8584
#define IDS_DELETE_OFFER_REPLACEMENT 8585
#define IDS_DELETE_REPLACEMENT_PROMPT 8586
#define IDS_DELETE_ABOUT_TO 8587
#define IDS_DELETE_ABOUT_TO_ASSOCIATED 8588
#define IDS_DELETE_ABOUT_TO_LINKS 8589
#define IDS_DELETE_OTHER 8590
// Deleting many records.
#define IDS_DELETE_MANY_QUESTION 8591
#define IDS_DELETE_MANY_PROGRESS 8592
