#pragma once
// Ids of the dialog that asks for one record through a record selector (the parent of an animal, the
// organising body of a show). Included by the resource script and by the program's C++ code, so it
// holds nothing but #define lines of numbers.

#define IDD_SELECT_RECORD 605
// The prompt stands right before the selector's field; the selector's clear, details and new-record
// buttons follow the field in this order.
#define IDC_SELECT_RECORD_PROMPT 40063
#define IDC_SELECT_RECORD_FIELD 40064
#define IDC_SELECT_RECORD_CLEAR 40068
#define IDC_SELECT_RECORD_DETAILS 40069
#define IDC_SELECT_RECORD_NEW 40070
