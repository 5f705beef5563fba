#pragma once
// Ids of the value-entry controls' resources. Included by the resource script and by the program's C++
// code, so it holds nothing but #define lines of numbers.

// The time dialog "Edit Field".
#define IDD_EDIT_TIME 647
#define IDC_TIME_EDIT 40223
#define IDC_TIME_PROMPT 40224

// The Amount dialog: an amount edit with the calculator button after it.
#define IDD_AMOUNT 448
#define IDC_AMOUNT_EDIT 39157
#define IDC_AMOUNT_CALCULATOR 39159

// The Date dialog: a date edit with the calendar button after it.
#define IDD_DATE 452
#define IDC_DATE_PROMPT 39168
#define IDC_DATE_EDIT 39167
#define IDC_DATE_CALENDAR 39169

// The style chooser: the Advanced page and the empty options pages (their check boxes are made at run
// time), twelve at most.
#define IDD_STYLE_ADVANCED 611
#define IDD_STYLE_OPTIONS1 612
#define IDD_STYLE_OPTIONS2 613
#define IDD_STYLE_OPTIONS11 614
#define IDD_STYLE_OPTIONS12 615
#define IDD_STYLE_OPTIONS3 616
#define IDD_STYLE_OPTIONS4 617
#define IDD_STYLE_OPTIONS5 618
#define IDD_STYLE_OPTIONS6 619
#define IDD_STYLE_OPTIONS7 620
#define IDD_STYLE_OPTIONS8 621
#define IDD_STYLE_OPTIONS9 622
#define IDD_STYLE_OPTIONS10 623
#define IDC_STYLE_ALIGN 40094
#define IDC_STYLE_ALIGN_LABEL 40095
#define IDC_STYLE_DOWN 40096
#define IDC_STYLE_LIST 40097
#define IDC_STYLE_SHOW_EMPTY 40098
#define IDC_STYLE_UP 40099
#define IDC_STYLE_USE_LABEL 40100
#define IDC_STYLE_LABEL 40101
