#pragma once
// Completing an accounting record from its net amount, as the follow-ups that turn a fee into an
// accounting record do before the entry sheet opens on it: the expense flag, the invoice number of an
// income, the VAT code, rate and amount, the gross amount and the paid flag. And the database settings
// that the completion and the entry sheet read.

#include "platform/base/String.h"
#include "platform/base/Types.h"

class CAccountsConfig;
class CDatabaseSettings;
class CNamedItemType;
class CRecord;
class CRegister;

// The database's accounts settings (invoice numbering, VAT) and its income types, expense types and VAT
// codes, and the database's own settings, which remember the forms last printed. `context` names the lists'
// holder for the Configure dialogs and the choosers' Properties, which mark it modified. Any may be null for
// a register of no open database.
struct CAccountingSettings
{
    CAccountsConfig* accounts = nullptr;
    CNamedItemType* incomeTypes = nullptr;
    CNamedItemType* expenseTypes = nullptr;
    CNamedItemType* vatCodes = nullptr;
    CDatabaseSettings* remembered = nullptr;
    LPARAM context = 0;
};

// The settings of the open database whose register table holds `reg`; all null when none does.
CAccountingSettings FindAccountingSettings(const CRegister& reg);

// Completion flags: never take an invoice number; apply "Not Registered" instead of "Standard".
constexpr DWORD kCompletionNoInvoiceNumber = 0x1;
constexpr DWORD kCompletionNotRegistered = 0x2;

// Completes `record` (an accounting record) from the net amount of its side: an expense unless the net
// income holds a value. An income takes the next invoice number while numbering is on, unless the flags
// say not (a record then not kept gives it back: GiveBackInvoiceNumber). With VAT on, the default code is
// looked up by name; when it is missing or unreadable the warning is shown and gross is net. Without
// accounts settings VAT counts as off and no number is taken. FALSE, with the VAT and gross amounts of
// the side left as they were, when the gross amount is beyond what an amount holds.
BOOL DefaultVatCodeLookup(CRecord& record, DWORD flags, const CAccountingSettings& settings);

// A new record completed above that the user did not keep gives its invoice number back to the accounts
// settings of `accounts`' database, when no number was taken after it: the first invoice kept is then
// numbered as if the record had never been offered.
void GiveBackInvoiceNumber(const CRegister& accounts, const CString& number);
