#pragma once
// Ids of the value-entry controls' resources. Included by the resource script and by the program's C++
// code, so it holds nothing but #define lines of numbers.

// The time dialog "Edit Field".
#define IDD_EDIT_TIME 647
#define IDC_TIME_EDIT 40223
#define IDC_TIME_PROMPT 40224
