// Ids of the accounting records' own texts (accounting.rc2).
#pragma once

// The questions that offer to print an invoice or a receipt once an income has been stored.
#define IDS_ACCOUNTING_PRINT_INVOICE 13600
#define IDS_ACCOUNTING_PRINT_RECEIPT 13601

// The Accounts Configuration dialog: invoice numbering and VAT.
#define IDD_ACCOUNTS_SETUP 800
#define IDC_ACCOUNTS_AUTO_NUMBERING 41000
#define IDC_ACCOUNTS_NEXT_NUMBER 41001
#define IDC_ACCOUNTS_VAT_ENABLED 41002
#define IDC_ACCOUNTS_VAT_NUMBER 41003

// The record menu: the accounting records of the same animal or contact, listed or tagged.
#define IDR_ACCOUNTING_MENU 200
#define ID_ACCOUNTING_SEARCH_SAME_ANIMAL 35000
#define ID_ACCOUNTING_SEARCH_SAME_CONTACT 35001
#define ID_ACCOUNTING_TAG_SAME_ANIMAL 35002
#define ID_ACCOUNTING_TAG_SAME_CONTACT 35003
