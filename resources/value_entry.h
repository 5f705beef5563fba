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
