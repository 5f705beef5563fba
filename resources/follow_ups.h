#pragma once
// Ids of the questions a register hook asks before it adds a follow-up record. Included by the resource
// script and by the program's C++ code, so it holds nothing but #define lines of numbers.

#define IDS_FOLLOWUP_ACCOUNTING 9300
#define IDS_FOLLOWUP_ACCOUNTING_AGAIN 9301
#define IDS_FOLLOWUP_ACCOUNTING_CLEARED 9302
#define IDS_FOLLOWUP_DIARY 9303
#define IDS_FOLLOWUP_DIARY_AGAIN 9304
#define IDS_FOLLOWUP_LINKED 9305
#define IDS_FOLLOWUP_LINKED_AGAIN 9306
