// Ids of the accounting records' own texts (accounting.rc2).
#pragma once

// The questions that offer to print an invoice or a receipt once an income has been stored.
#define IDS_ACCOUNTING_PRINT_INVOICE 13600
#define IDS_ACCOUNTING_PRINT_RECEIPT 13601
