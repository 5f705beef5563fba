#pragma once
// The accounting type's form types with their stock forms, and the texts of its stock forms: the receipt, the
// tax and non-tax invoices and the sample of the invoice forms, the sample letter, and the issuer blocks
// above invoices and letters. Kept as texts until the form subsystem turns them into form objects, as the
// other types keep theirs.

#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <vector>

class CRecordSchema;

// The names of the form types' stock forms and the second names a new database lists them by; the
// record details forms are named for VAT or tax as `taxIsVat` says, the invoices never are.
struct CAccountingStockForm
{
    int number;
    CString name;
};
struct CAccountingFormType
{
    // The form type's class as the form subsystem will know it.
    LPCTSTR kind;
    // Its own name, or the markup its forms are titled by; empty when the class names it.
    CString name;
    std::vector<CAccountingStockForm> forms;
};
std::vector<CAccountingFormType> AccountingFormTypes(BOOL taxIsVat);
// A stock form's second name: the caption (terms substituted) names the form, `entryName` is the name
// given; with `makeDefault` it is also the form type's default.
struct CAccountingFormTitle
{
    LPCTSTR kind;
    CString caption;
    CString entryName;
    bool makeDefault;
};
std::vector<CAccountingFormTitle> AccountingFormTitles(BOOL taxIsVat);

// The invoice forms by stock index: 0 "Receipt", 1 "Invoice (Tax)", 2 "Invoice (Non-Tax)", 3 "Sample";
// any other (4 "Blank") the empty text. The business forms show an expense record only as a notice.
CString GetAccountingInvoiceText(int index);
// The letter forms by stock index: 0 "Sample"; any other (1 "Blank") the empty text.
CString GetAccountingLetterText(int index);
// The header of the invoice forms, the user's own business (LicUser); of the letters, the breeder.
CString GetAccountingInvoiceHeader();
CString GetAccountingLetterHeader();

// Files the invoice and letter form types in the schema with their stock forms, each form made from
// its stock text under the issuer's block and listed by its second name ("Invoice - Receipt").
void AddAccountingLetterFormTypes(CRecordSchema& schema, BOOL taxIsVat);
