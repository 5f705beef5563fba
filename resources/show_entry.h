// Ids of the show records' windows (show_entry.rc2): the show entry sheet's pages.
#pragma once

// The pages: the simplified form's General page, the full form's Entry, Show and Class pages, and
// the Results page both forms share.
#define IDD_SHOW_GENERAL_PAGE 871
#define IDD_SHOW_ENTRY_PAGE 867
#define IDD_SHOW_INFO_PAGE 870
#define IDD_SHOW_CLASS_PAGE 866
#define IDD_SHOW_RESULTS_PAGE 869

// The controls; a field's control has the same id on every page that shows it.
#define IDC_SHOW_SEX_FEMALE 41591
#define IDC_SHOW_BOB_JUDGE 41592
#define IDC_SHOW_JUDGE 41596
#define IDC_SHOW_CLASS_NAME 41597
#define IDC_SHOW_CLASS_NUMBER 41598
#define IDC_SHOW_NUMBER_ENTERED 41599
#define IDC_SHOW_NUMBER_SHOWN 41600
#define IDC_SHOW_SPONSOR 41601
#define IDC_SHOW_CLASS_TYPE 41602
#define IDC_SHOW_CLASS_TYPES 41603
#define IDC_SHOW_ENTRY_FEE 41604
#define IDC_SHOW_ENTERED_DATE 41605
#define IDC_SHOW_ANIMAL 41606
#define IDC_SHOW_CATALOGUE_NUMBER 41607
#define IDC_SHOW_PRIZE_MONEY 41608
#define IDC_SHOW_BIS 41616
#define IDC_SHOW_RBIS 41619
#define IDC_SHOW_BOB 41620
#define IDC_SHOW_RBOB 41621
#define IDC_SHOW_CC 41645
#define IDC_SHOW_CC_WITHHELD 41646
#define IDC_SHOW_GCC 41648
#define IDC_SHOW_GCC_RESERVE 41649
#define IDC_SHOW_PLACINGS 41666
#define IDC_SHOW_COMMENTS 41667
#define IDC_SHOW_OTHER_AWARDS 41668
#define IDC_SHOW_PLACING 41669
#define IDC_SHOW_POINTS 41670
#define IDC_SHOW_CLOSING_DATE 41671
#define IDC_SHOW_DATE 41672
#define IDC_SHOW_KINDS 41673
#define IDC_SHOW_BIS_JUDGE 41674
#define IDC_SHOW_MANAGER 41675
#define IDC_SHOW_ORGANISING_BODY 41676
#define IDC_SHOW_STATUSES 41678
#define IDC_SHOW_LOCATION 41679
#define IDC_SHOW_KIND 41680
#define IDC_SHOW_NAME 41681
#define IDC_SHOW_STATUS 41682
#define IDC_SHOW_WANT_MORE_FIELDS 41368
// The sex group's second and third buttons, which follow the first.
#define IDC_SHOW_SEX_MALE 11951
#define IDC_SHOW_SEX_EITHER 11952

// The message of "Want More Fields? - Click Here".
#define IDS_SHOW_WANT_MORE_FIELDS 11950

// Class Entries: the entries of one class of one show, in the linked-records list of
// select_dialogs.h with its buttons.
#define IDD_CLASS_ENTRIES 830
#define IDC_CLASS_ENTRIES_CAPTION 41316

// Class Info: one class's information, edited before the wizard writes it into the class's records.
#define IDD_CLASS_INFO 831
#define IDC_CLASS_INFO_BOB_JUDGE 41317
#define IDC_CLASS_INFO_SEX_FEMALE 41319
#define IDC_CLASS_INFO_JUDGE 41322
#define IDC_CLASS_INFO_NAME 41323
#define IDC_CLASS_INFO_NUMBER 41324
#define IDC_CLASS_INFO_NUMBER_ENTERED 41325
#define IDC_CLASS_INFO_NUMBER_SHOWN 41326
#define IDC_CLASS_INFO_SPONSOR 41327
#define IDC_CLASS_INFO_TYPE 41328
#define IDC_CLASS_INFO_TYPES 41329
// The sex group's second and third buttons, which follow the first.
#define IDC_CLASS_INFO_SEX_MALE 11953
#define IDC_CLASS_INFO_SEX_BOTH 11954
