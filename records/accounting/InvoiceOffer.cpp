/*
 * Asks the print questions for a stored income record and keeps track of the form used for each. A
 * form name is looked up among the database's remembered texts, falling back to a stock form, and
 * passed to the installed print dialog as its preselection. The form chosen there is written back
 * through the matching setter, so the next offer starts from it.
 */
#include "records/accounting/InvoiceOffer.h"

#include "persist/AccountsConfig.h"
#include "records/accounting/AccountingCompletion.h"
#include "records/accounting/AccountingFields.h"
#include "resources/accounting.h"
#include "store/document/DatabaseSettings.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterHook.h"

namespace {

// Shared by the whole program and null until SetPrintFormPrompt is called.
CPrintFormPrompt g_printFormPrompt = nullptr;

// The form type the invoices and the receipt belong to, before the form's own name.
constexpr LPCTSTR kInvoiceFormTypePrefix = "Invoice - ";

// The fallback carries the type prefix, so the stock receipt becomes "Invoice - Receipt". A
// remembered text is returned as it stands, without adding the prefix again.
CString RememberedOr(const CAccountingSettings& settings, RecentText which, LPCTSTR stockForm)
{
    if (settings.remembered && !settings.remembered->GetRecentText(which).IsEmpty())
        return settings.remembered->GetRecentText(which);
    return CString(kInvoiceFormTypePrefix) + stockForm;
}

void Remember(const CAccountingSettings& settings, RecentText which, LPCTSTR name)
{
    if (settings.remembered && name && *name) settings.remembered->SetRecentText(which, name);
}

// One question; on Yes the Print Form dialog with the remembered form, which remembers the form chosen
// with OK.
void OfferForm(CWnd* parent, CRegister& reg, int record, UINT question, const CString& preselected,
               void (*remember)(const CAccountingSettings&, LPCTSTR), const CAccountingSettings& settings)
{
    if (!CRegisterHook::AskFollowUpYesNo(LoadedString(question)) || !g_printFormPrompt) return;
    CString chosen;
    // The setter is passed in by the caller, which keeps the invoice and receipt choices apart.
    if (g_printFormPrompt(parent, reg, record, preselected, chosen)) remember(settings, chosen);
}

} // namespace

CPrintFormPrompt SetPrintFormPrompt(CPrintFormPrompt prompt)
{
    // Returned so that a caller can put the earlier prompt back afterwards.
    const CPrintFormPrompt previous = g_printFormPrompt;
    g_printFormPrompt = prompt;
    return previous;
}

CString GetInvoiceFormName(const CAccountingSettings& settings)
{
    // Without account settings the non-tax form is the fallback.
    const BOOL vat = settings.accounts && settings.accounts->m_bVatEnabled;
    return RememberedOr(settings, RecentText::InvoiceForm,
                        vat ? kTaxInvoiceFormName : kNonTaxInvoiceFormName);
}

CString GetReceiptFormName(const CAccountingSettings& settings)
{
    return RememberedOr(settings, RecentText::ReceiptForm, kReceiptFormName);
}

void SetInvoiceFormName(const CAccountingSettings& settings, LPCTSTR name)
{
    Remember(settings, RecentText::InvoiceForm, name);
}

void SetReceiptFormName(const CAccountingSettings& settings, LPCTSTR name)
{
    Remember(settings, RecentText::ReceiptForm, name);
}

void OfferInvoiceOrReceipt(CWnd* parent, CRegister& reg, int record, const CAccountingSettings& settings)
{
    OfferForm(parent, reg, record, IDS_ACCOUNTING_PRINT_INVOICE, GetInvoiceFormName(settings),
              SetInvoiceFormName, settings);
    // The record is fetched after the invoice question and not before, so the paid flag is the one
    // stored at this moment. A record no longer there ends the offer.
    CRecord* stored = reg.GetRecord(record);
    if (!stored || stored->GetFieldInt(accounting_fields::kPaid, 0, CFieldType::kCurrentValues) == 0) return;
    OfferForm(parent, reg, record, IDS_ACCOUNTING_PRINT_RECEIPT, GetReceiptFormName(settings),
              SetReceiptFormName, settings);
}
