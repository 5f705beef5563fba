#pragma once
// The texts of the accounting type's stock forms: the receipt, the tax and non-tax invoices and the
// sample of the invoice forms, the sample letter, and the issuer blocks above invoices and letters.
// Kept as texts until the form subsystem turns them into form objects, as the other types keep theirs.

#include "platform/base/String.h"

// The invoice forms by stock index: 0 "Receipt", 1 "Invoice (Tax)", 2 "Invoice (Non-Tax)", 3 "Sample";
// any other (4 "Blank") the empty text. The business forms show an expense record only as a notice.
CString GetAccountingInvoiceText(int index);
// The letter forms by stock index: 0 "Sample"; any other (1 "Blank") the empty text.
CString GetAccountingLetterText(int index);
// The header of the invoice forms, the user's own business (LicUser); of the letters, the breeder.
CString GetAccountingInvoiceHeader();
CString GetAccountingLetterHeader();
