#pragma once
// Ids of the field families' dialogs: the Value dialog and the match and replace editors of flag,
// number, amount and date fields. Included by the resource script and by the program's C++ code, so it holds
// nothing but #define lines of numbers.

// The Value dialog, which edits one whole number.
#define IDD_VALUE 550
#define IDC_VALUE_PROMPT 39168
#define IDC_VALUE_EDIT 39803
#define IDC_VALUE_SPIN 39804

// Controls the Field Match and Field Replace hosts fill and exchange in every editor's template.
#define IDC_MATCH_PROMPT 39454
#define IDC_MATCH_GROUP 39456
#define IDC_MATCH_ANY 39457
#define IDC_MATCH_NONE 39458
#define IDC_MATCH_SPECIFIC 39459
#define IDC_REPLACE_PROMPT 39460
#define IDC_REPLACE_IS_SET 39464
#define IDC_REPLACE_NOT_SET 39465
#define IDC_REPLACE_MATCHES 39466
#define IDC_REPLACE_WITH_VALUE 39467
#define IDC_REPLACE_WITH_NONE 39468

// The flag editors: two value radios each (the second follows the first).
#define IDD_FLAG_MATCH 413
#define IDD_FLAG_REPLACE 414
#define IDC_FLAG_MATCH_FIRST 39068
#define IDC_FLAG_MATCH_SECOND 39071
#define IDC_FLAG_REPLACE_MATCH_FIRST 39069
#define IDC_FLAG_REPLACE_MATCH_SECOND 39072
#define IDC_FLAG_REPLACE_NEW_FIRST 39070
#define IDC_FLAG_REPLACE_NEW_SECOND 39073

// The number editors: a number edit with its up-down and six operator radios (the first starts the group).
#define IDD_INT_MATCH 551
#define IDD_INT_REPLACE 552
#define IDC_INT_MATCH_LABEL 39453
#define IDC_INT_MATCH_EDIT 39799
#define IDC_INT_MATCH_SPIN 39805
#define IDC_INT_MATCH_OP 39798
#define IDC_INT_REPLACE_OP 39800
#define IDC_INT_REPLACE_MATCH_EDIT 39801
#define IDC_INT_REPLACE_NEW_EDIT 39802
#define IDC_INT_REPLACE_MATCH_SPIN 39806
#define IDC_INT_REPLACE_NEW_SPIN 39807

// The amount editors: an amount edit with its calculator button and six operator radios (the first
// starts the group).
#define IDD_AMOUNT_MATCH 449
#define IDD_AMOUNT_REPLACE 450
#define IDC_AMOUNT_MATCH_EDIT 39152
#define IDC_AMOUNT_MATCH_CALCULATOR 39150
#define IDC_AMOUNT_MATCH_OP 39153
#define IDC_AMOUNT_REPLACE_MATCH_EDIT 39154
#define IDC_AMOUNT_REPLACE_MATCH_CALCULATOR 39148
#define IDC_AMOUNT_REPLACE_OP 39155
#define IDC_AMOUNT_REPLACE_NEW_EDIT 39156
#define IDC_AMOUNT_REPLACE_NEW_CALCULATOR 39149

// The date editors: a date edit with its calendar button and six operator radios (the first starts the
// group).
#define IDD_DATE_MATCH 453
#define IDD_DATE_REPLACE 454
#define IDC_DATE_MATCH_LABEL 39453
#define IDC_DATE_MATCH_EDIT 39162
#define IDC_DATE_MATCH_CALENDAR 39161
#define IDC_DATE_MATCH_OP 39163
#define IDC_DATE_REPLACE_MATCH_EDIT 39164
#define IDC_DATE_REPLACE_MATCH_CALENDAR 39160
#define IDC_DATE_REPLACE_OP 39165
#define IDC_DATE_REPLACE_NEW_EDIT 39166
#define IDC_DATE_REPLACE_NEW_CALENDAR 39147

// The flag dialog "Edit Field": three value radios, the first with an id, the other two after it.
#define IDD_CHOICE_EDIT 412
#define IDC_CHOICE_FIRST 39071
#define IDC_CHOICE_SECOND 39074
#define IDC_CHOICE_THIRD 39075

// The Import Field dialogs: starting column and width of a fixed-width column (533), and the same with
// the patterns that mean each value of a flag field (534) or with the date format of a date field (535).
#define IDD_IMPORT_FIELD 533
#define IDD_IMPORT_CHOICE_FIELD 534
#define IDD_IMPORT_DATE_FIELD 535
#define IDC_IMPORT_DATE_FORMAT 39740
#define IDC_IMPORT_COLUMN 39741
#define IDC_IMPORT_COLUMN_LABEL 39742
#define IDC_IMPORT_COLUMN_SPIN 39743
#define IDC_IMPORT_WIDTH 39752
#define IDC_IMPORT_WIDTH_LABEL 39753
#define IDC_IMPORT_WIDTH_SPIN 39754
#define IDC_IMPORT_PATTERN_1 39737
#define IDC_IMPORT_PATTERN_2 39738
#define IDC_IMPORT_PATTERN_3 39739
#define IDC_IMPORT_PATTERN_LABEL_1 39748
#define IDC_IMPORT_PATTERN_LABEL_2 39749
#define IDC_IMPORT_PATTERN_LABEL_3 39750
