// Ids of the show records' menus and of the windows that work on whole shows (shows.rc2).
#pragma once

// The related-record commands' menu, which holds their texts, and the wizard's command.
#define IDR_SHOW_MENU 203
#define ID_SHOW_SEARCH_SAME_ANIMAL 35249
#define ID_SHOW_SEARCH_SAME_ANIMAL_AND_JUDGE 35250
#define ID_SHOW_SEARCH_SAME_JUDGE 35252
#define ID_SHOW_SEARCH_SAME_SHOW 35253
#define ID_SHOW_SEARCH_SAME_CLASS 35254
#define ID_SHOW_TAG_SAME_ANIMAL 35255
#define ID_SHOW_TAG_SAME_ANIMAL_AND_JUDGE 35256
#define ID_SHOW_TAG_SAME_JUDGE 35258
#define ID_SHOW_TAG_SAME_SHOW 35259
#define ID_SHOW_TAG_SAME_CLASS 35260
#define ID_SHOW_RECORDS_WIZARD 35302

// Show Info: one show's information, edited before the wizard writes it into the show's records.
#define IDD_SHOW_INFO 864
#define IDC_SHOW_INFO_BIS_JUDGE 41579
#define IDC_SHOW_INFO_CLOSING_DATE 41580
#define IDC_SHOW_INFO_DATE 41581
#define IDC_SHOW_INFO_LOCATION 41582
#define IDC_SHOW_INFO_MANAGER 41583
#define IDC_SHOW_INFO_ORGANISING_BODY 41584
#define IDC_SHOW_INFO_KIND 41586
#define IDC_SHOW_INFO_KINDS 41587
#define IDC_SHOW_INFO_NAME 41588
#define IDC_SHOW_INFO_STATUS 41589
#define IDC_SHOW_INFO_STATUSES 41590

// The Show Records Wizard: the shows, and the classes of the chosen show.
#define IDD_SHOW_RECORDS_WIZARD 873
#define IDC_SHOW_WIZARD_CLASS_ENTRIES 41683
#define IDC_SHOW_WIZARD_CLASS_INFO 41684
#define IDC_SHOW_WIZARD_CLASSES 41685
#define IDC_SHOW_WIZARD_DELETE_CLASS 41686
#define IDC_SHOW_WIZARD_DELETE_SHOW 41687
#define IDC_SHOW_WIZARD_NEW_CLASS 41688
#define IDC_SHOW_WIZARD_NEW_SHOW 41689
#define IDC_SHOW_WIZARD_SHOW_INFO 41690
#define IDC_SHOW_WIZARD_SHOWS 41691

// The questions after a show record the register would not give for changing or deleting.
#define IDS_SHOW_RECORD_NOT_CHANGED 13000
#define IDS_SHOW_RECORD_NOT_DELETED 13001
