/*
 * Fills in the fields of an accounting record that follow from its net amount, and finds the
 * database settings this needs. A caller first gets the settings for the record's register, then
 * passes them to the completion, which picks the income or expense side, may take an invoice
 * number and works out VAT and gross. Taking a number changes the accounts settings, so a record
 * that is then dropped needs its number handed back.
 */
#include "records/accounting/AccountingCompletion.h"

#include "persist/AccountsConfig.h"
#include "persist/UiServices.h"
#include "records/accounting/AccountingFields.h"
#include "records/accounting/AccountingMoney.h"
#include "resources/follow_ups.h"
#include "store/document/DatabaseDocument.h"
#include "store/document/DatabaseSettings.h"
#include "store/document/NamedListCollection.h"
#include "store/namedlists/DocumentNamedLists.h"
#include "store/namedlists/NamedItemType.h"
#include "store/namedlists/VatCodeItem.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/TransactionHost.h"
#include "text/TermTable.h"

namespace af = accounting_fields;

namespace {

// These names are looked up in the database's VAT code list, so an entry renamed there is no
// longer found.
constexpr LPCTSTR kStandardVatCode = "Standard";
constexpr LPCTSTR kNotRegisteredVatCode = "Not Registered";
// What a record stores for VAT while the accounts use none.
constexpr LPCTSTR kNoVatCode = "N";

// The database's list of that entry, known by its words.
CNamedItemType* AccountingListOf(CDatabaseDocument& doc, EDocumentNamedList list)
{
    // Terms are substituted first because the list's plural name is compared as finished words,
    // not as a pattern with "~" marks.
    const CString plural = SubstitutedTerms(kDocumentNamedLists[list].plural);
    for (int n = 0; n < doc.GetItemTypeCount(); ++n) {
        auto* collection = dynamic_cast<CNamedListCollection*>(doc.GetItemType(n));
        if (collection && collection->GetList().GetPluralName() == plural) return &collection->GetList();
    }
    return nullptr;
}

// The list's entry of that name read as a VAT code; FALSE when it has none or its text is refused.
BOOL ReadNamedVatCode(const CNamedItemType* list, LPCTSTR name, CVatCodeItem& code)
{
    CString text;
    return list && list->m_items.Lookup(name, text) && code.FromText(text);
}

CCurrencyAmount AmountOf(CRecord& record, int fieldId)
{
    CCurrencyAmount amount;
    record.GetFieldPairOrDefault(amount, fieldId, 0, FALSE, CFieldType::kCurrentValues);
    return amount;
}

void ClearAmount(CRecord& record, int fieldId)
{
    if (!record.IsFieldEmpty(fieldId, CFieldType::kCurrentValues)) record.ClearField(fieldId);
}

} // namespace

CAccountingSettings FindAccountingSettings(const CRegister& reg)
{
    CAccountingSettings settings;
    // The register belongs to the document whose table is the very same object, so addresses are
    // compared. The cast passes over documents that are not databases; with no match the settings
    // stay null.
    for (CRegistersDocument* registers : CRegistersDocument::GetDocumentList()) {
        auto* doc = dynamic_cast<CDatabaseDocument*>(registers);
        if (!doc || &doc->GetRegisterTable() != reg.GetTable()) continue;
        settings.accounts = &doc->GetAccountsConfig();
        settings.incomeTypes = AccountingListOf(*doc, kIncomeTypesList);
        settings.expenseTypes = AccountingListOf(*doc, kExpenseTypesList);
        settings.vatCodes = AccountingListOf(*doc, kVatCodesList);
        settings.remembered = dynamic_cast<CDatabaseSettings*>(doc->GetSettings());
        settings.context = reinterpret_cast<LPARAM>(doc);
        break;
    }
    return settings;
}

BOOL DefaultVatCodeLookup(CRecord& record, DWORD flags, const CAccountingSettings& settings)
{
    // Here only emptiness counts: a net income of 0.00 is still an income.
    const BOOL expense = record.IsFieldEmpty(af::kNetIncome, CFieldType::kCurrentValues);
    // The net income decides alone: with both net fields filled the record is an income, with both
    // empty an expense.
    record.SetFieldFlag(af::kIsExpense, expense);
    const int netField = expense ? af::kNetExpense : af::kNetIncome;
    const int grossField = expense ? af::kGrossExpense : af::kGrossIncome;
    const int vatField = expense ? af::kVatExpense : af::kVatIncome;
    CAccountsConfig* accounts = settings.accounts;

    // The number is taken before any amount is worked out, so it stays used even when the
    // completion returns FALSE.
    if (!expense && accounts && accounts->m_bAutoInvoiceNumbers && !(flags & kCompletionNoInvoiceNumber)) {
        record.SetFieldText(af::kNum, accounts->TakeNextInvoiceNumber());
        // The host is marked modified because the numbering has moved on, not just the record.
        if (record.m_pRegister)
            if (CTransactionHost* host = record.m_pRegister->GetTransactionHost()) host->SetModified();
    }

    BOOL complete = TRUE;
    const CCurrencyAmount net = AmountOf(record, netField);
    // Without a net amount there is nothing to derive from, so gross and VAT amounts left from
    // before are cleared; the code and rate stay.
    if (!net.m_bHasValue) {
        ClearAmount(record, grossField);
        ClearAmount(record, vatField);
    } else if (accounts && accounts->m_bVatEnabled) {
        CVatCodeItem code;
        const LPCTSTR name = (flags & kCompletionNotRegistered) ? kNotRegisteredVatCode : kStandardVatCode;
        CCurrencyAmount vat, gross;
        // A missing default code does not fail the completion: after the warning gross equals net,
        // VAT is empty and the result is still TRUE.
        if (!ReadNamedVatCode(settings.vatCodes, name, code)) {
            GetUiServices().ShowMessage(SubstitutedTerms(LoadedString(IDS_FOLLOWUP_NO_DEFAULT_VAT_CODE)),
                                        kMessageBoxWarning, 0);
            record.SetFieldCurrency(grossField, net);
            // Both results are worked out before any field is set, so a failure leaves no
            // half-updated record. A net of 100.00 at 20% gives 10000 + 2000 = 12000 hundredths, a
            // gross of 120.00. The sum is made in hundredths and converted back, which is where a
            // gross too large for an amount is refused.
            ClearAmount(record, vatField);
        } else if (ComputeVatAmount(net, code.m_rate, vat) &&
                   AmountFromHundredths(AmountHundredths(net) + AmountHundredths(vat), gross)) {
            record.SetFieldText(af::kVatRate, code.m_rate.FormatPercent());
            record.SetFieldText(af::kVatCode, code.m_strCode);
            record.SetFieldCurrency(vatField, vat);
            record.SetFieldCurrency(grossField, gross);
        } else {
            complete = FALSE;
        }
    } else {
        // With VAT off or no accounts settings, gross is net, and a zero rate with the code "N"
        // replaces whatever the record held.
        record.SetFieldCurrency(grossField, net);
        ClearAmount(record, vatField);
        record.SetFieldText(af::kVatRate, CFixedDecimal().FormatPercent());
        record.SetFieldText(af::kVatCode, kNoVatCode);
    }
    // Paid follows from the date paid and is set on every path, a failed VAT calculation included.
    record.SetFieldFlag(af::kPaid, !record.IsFieldEmpty(af::kDatePaid, CFieldType::kCurrentValues));
    return complete;
}

void GiveBackInvoiceNumber(const CRegister& accounts, const CString& number)
{
    // A register of no open database has no accounts settings, and the call then does nothing.
    if (CAccountsConfig* config = FindAccountingSettings(accounts).accounts)
        config->GiveBackInvoiceNumber(number);
}
