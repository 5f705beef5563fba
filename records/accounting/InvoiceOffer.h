#pragma once
// Offering to print an invoice and a receipt once an income record has been stored, with the forms the
// database remembers as last chosen for each.

#include "platform/base/String.h"

class CDatabaseSettings;
class CRegister;
class CWnd;
struct CAccountingSettings;

// The Print Form dialog over `parent` printing record `record` of `reg`, with the form `preselected`
// chosen. TRUE, with the form the user chose, when it ended with OK. The printing subsystem installs
// it; without one nothing is printed and nothing is remembered.
using CPrintFormPrompt = BOOL (*)(CWnd* parent, CRegister& reg, int record, const CString& preselected,
                                  CString& chosen);
// Returns the prompt it replaces.
CPrintFormPrompt SetPrintFormPrompt(CPrintFormPrompt prompt);

// The stock invoice and receipt forms of accounting records.
inline constexpr LPCTSTR kTaxInvoiceFormName = "Invoice (Tax)";
inline constexpr LPCTSTR kNonTaxInvoiceFormName = "Invoice (Non-Tax)";
inline constexpr LPCTSTR kReceiptFormName = "Receipt";

// The forms the print questions preselect: the one last chosen, or for a database where none was the
// tax or non-tax invoice as the accounts use VAT, and the receipt, all under the form type "Invoice".
CString GetInvoiceFormName(const CAccountingSettings& settings);
CString GetReceiptFormName(const CAccountingSettings& settings);
// Remember a chosen form; an empty name keeps the one remembered.
void SetInvoiceFormName(const CAccountingSettings& settings, LPCTSTR name);
void SetReceiptFormName(const CAccountingSettings& settings, LPCTSTR name);

// Asks whether to print an invoice of the stored income record `record` of `reg`, then, when it is
// paid, whether to print a receipt, whatever the first answer was. `settings` are those of the
// record's database (FindAccountingSettings).
void OfferInvoiceOrReceipt(CWnd* parent, CRegister& reg, int record, const CAccountingSettings& settings);
