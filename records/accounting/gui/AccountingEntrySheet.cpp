/*
 * Runs the entry sheet of an accounting record, whose general page holds the side, amounts, VAT,
 * invoice number, payment and category. The sheet fills in defaults for a new record, then the
 * page loads its controls from the record and writes them back on OK through the same exchange
 * methods. The side is settled first, because the amounts, the number and the category depend on
 * it. Between load and save, change handlers keep the enabled states and the calculated VAT in
 * step. A failed check stops the save, and an invoice number already taken is then held until the
 * next OK or a cancel.
 */
#include "records/accounting/gui/AccountingEntrySheet.h"

#include "persist/AccountsConfig.h"
#include "persist/PreferenceValues.h"
#include "platform/base/CmdUI.h"
#include "platform/base/Exception.h"
#include "platform/gui/DataExchange.h"
#include "records/accounting/AccountingFields.h"
#include "records/accounting/AccountingMoney.h"
#include "records/contacts/OwnContacts.h"
#include "resources/accounting_entry.h"
#include "resources/named_lists.h"
#include "resources/record_entry.h"
#include "store/namedlists/NamedItemType.h"
#include "store/namedlists/VatCodeItem.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/schema/RecordSchema.h"
#include "text/TermTable.h"
#include "ui/config/gui/NamedItemsDlg.h"
#include "ui/controls/gui/HintCtrl.h"
#include "ui/dialogs/MessageHelpers.h"
#include "ui/values/gui/AmountExchange.h"
#include "values/PartialDate.h"
#include "ui/config/gui/ListChooserExchange.h"

#include <memory>

IMPLEMENT_DYNAMIC(CAccountingGeneralPage, CRecordEntryPage)
IMPLEMENT_DYNAMIC(CAccountingEntrySheet, CRecordEntrySheet)

BEGIN_MESSAGE_MAP(CAccountingGeneralPage, CRecordEntryPage)
ON_BN_CLICKED(IDC_ACCOUNTING_INCOME, &CAccountingGeneralPage::OnSideChanged)
ON_BN_CLICKED(IDC_ACCOUNTING_EXPENSE, &CAccountingGeneralPage::OnSideChanged)
ON_BN_CLICKED(IDC_ACCOUNTING_PAID, &CAccountingGeneralPage::OnPaidChanged)
ON_BN_CLICKED(IDC_ACCOUNTING_VAT_AUTO, &CAccountingGeneralPage::OnVatAutoChanged)
ON_BN_CLICKED(IDC_ACCOUNTING_NUM_AUTO, &CAccountingGeneralPage::OnNumberChanged)
ON_EN_CHANGE(IDC_ACCOUNTING_NUM, &CAccountingGeneralPage::OnNumberChanged)
ON_EN_CHANGE(IDC_ACCOUNTING_NET, &CAccountingGeneralPage::OnAmountChanged)
ON_EN_CHANGE(IDC_ACCOUNTING_VAT_RATE, &CAccountingGeneralPage::OnAmountChanged)
ON_CBN_SELCHANGE(IDC_ACCOUNTING_VAT_CHOOSER, &CAccountingGeneralPage::OnVatCodeChosen)
ON_COMMAND(IDC_ACCOUNTING_INCOME_TYPES, &CAccountingGeneralPage::OnIncomeTypes)
ON_COMMAND(IDC_ACCOUNTING_EXPENSE_TYPES, &CAccountingGeneralPage::OnExpenseTypes)
ON_UPDATE_COMMAND_UI(IDC_ACCOUNTING_INCOME_TYPES, &CAccountingGeneralPage::OnUpdateIncomeTypes)
ON_UPDATE_COMMAND_UI(IDC_ACCOUNTING_EXPENSE_TYPES, &CAccountingGeneralPage::OnUpdateExpenseTypes)
END_MESSAGE_MAP()

namespace af = accounting_fields;

const char* const kAccountingNoAmountMessage = "You have not entered an amount.";
const char* const kAccountingNoPaymentDateMessage = "You need to give the date on which payment was made.";
const char* const kAccountingNoUserExpenseQuestion =
    "You have not set up the user field.\n\nDo you want to continue without having set the user?";
const char* const kAccountingNoUserIncomeQuestion =
    "You have not set up the user field.\n\nYou should set this if you want to print any invoice, receipt or "
    "other form that includes the user details (i.e, name & address).\n\nDo you want to continue without "
    "having set the user?";
// The terms between tildes are substituted first; the result then serves as the format string that
// receives the code.
const char* const kAccountingUnknownVatCodeMessage =
    "~VAT~ Code %s is not in the list of standard ~vat~ codes.\n\nYou should probably add it to the ~vat~ "
    "code list.";

namespace {

// Preselected when the record has no category yet, and in the chooser of the side the record is
// not on.
constexpr LPCTSTR kDefaultIncomeCategory = "Misc Income";
constexpr LPCTSTR kDefaultExpenseCategory = "Misc Expense";
// The list entry selected when the record has no VAT code or one that the list does not hold.
constexpr LPCTSTR kStandardVatCode = "Standard";

// Details and new-record buttons allowed; the user selector offers details only.
constexpr DWORD kPartySelectorFlags = CRecordSelector::kDetailsAllowed | CRecordSelector::kNewAllowed;
constexpr DWORD kUserSelectorFlags = CRecordSelector::kDetailsAllowed;

// The three money fields of one side.
struct CAmountFields
{
    int net;
    int gross;
    int vat;
};
constexpr CAmountFields kExpenseAmounts{af::kNetExpense, af::kGrossExpense, af::kVatExpense};
constexpr CAmountFields kIncomeAmounts{af::kNetIncome, af::kGrossIncome, af::kVatIncome};

// Passing the negated side yields the fields that a save has to clear.
const CAmountFields& SideAmounts(BOOL expense)
{
    return expense ? kExpenseAmounts : kIncomeAmounts;
}

constexpr LPCTSTR kAnimalHint =
    "Click here to optionally select ~aanimal~. You should do this if the transaction is associated with a "
    "specific ~animal~ e.g. sale of ~achild~.\r\n\r\nTIP: To see every accounting record of ~aanimal~, "
    "select Search For Associated Records and then Accounting Records in the ~animal~'s record list; it is "
    "disabled when the ~animal~ has no accounting records.";
constexpr LPCTSTR kContactHint =
    "Click here to select the other party to the transaction.\r\n\r\nTIP: To see every accounting record of "
    "a contact, select Search For Associated Records and then Accounting Records Concerning in the "
    "contact's record list.";
constexpr LPCTSTR kUserHint =
    "This field names the contact record that represents you, the user of ~AppName~. When several users "
    "are named, choose the user to whom this transaction belongs.";
constexpr LPCTSTR kVatAutoHint =
    "If you have enabled taxes for the accounts, you can use this box to control whether or not the ~vat~ is "
    "automatically calculated from the selected rate, or whether you want to manually enter it.\r\n\r\n"
    "Taxes are enabled using the Accounts Setup window (from the Configure menu, select Accounts and then "
    "Setup).";
constexpr LPCTSTR kNumberAutoHint =
    "Tick this box to give an income record the next invoice number when it is saved without one.";

struct CItemHint
{
    UINT id;
    LPCTSTR text;
};
constexpr CItemHint kItemHints[] = {
    {IDC_ACCOUNTING_INCOME, "Click here if this accounting record is for an income item."},
    {IDC_ACCOUNTING_EXPENSE, "Click here if this accounting record is for an expense item."},
    {IDC_ACCOUNTING_INCOME_TYPES, "Click here to ~customise~ the list of standard income types."},
    {IDC_ACCOUNTING_EXPENSE_TYPES, "Click here to ~customise~ the list of standard expense types."},
    {IDC_ACCOUNTING_VAT_AUTO, kVatAutoHint},
    {IDC_ACCOUNTING_NUM_AUTO, kNumberAutoHint},
};

// The list's entry of that name read as a VAT code; FALSE when it has none or its text is refused.
BOOL ReadVatCode(const CNamedItemType& list, const CString& name, CVatCodeItem& code)
{
    CString text;
    return !name.IsEmpty() && list.m_items.Lookup(name, text) && code.FromText(text);
}

// An empty field gives an amount without a value, which callers tell apart from a stored zero.
CCurrencyAmount FieldAmount(CRecord& record, int fieldId)
{
    CCurrencyAmount amount;
    record.GetFieldPairOrDefault(amount, fieldId, 0, FALSE, CFieldType::kCurrentValues);
    return amount;
}

// As the amount exchange writes amounts into edits.
CString AmountEntryText(const CCurrencyAmount& amount)
{
    return amount.m_bHasValue ? amount.Format(PositiveDataEntryCurrencyFormat,
                                              NegativeDataEntryCurrencyFormat, PreferredCurrencySettings())
                              : CString();
}

// The first of the user's own contacts in record-number order: the contacts the index "d-c-aha" lists,
// those that carry the own-user flag. kNoRecord when there is none or the record has no contacts.
int FirstOwnContact(CRecord& record)
{
    if (!record.m_pRegister || !record.m_pSchema) return CRecordSchema::kNoRecord;
    const int linkId = record.m_pSchema->m_linkIdByField[af::kUserContact];
    // The link number indexes the target table below, so a field that is not a link or is out of
    // range has to stop here.
    if (linkId < 0 || linkId >= CRecordSchema::kLinkIdCount) return CRecordSchema::kNoRecord;
    CRegister* contacts = record.m_pRegister->GetSiblingRegister(record.m_pSchema->m_targetByLinkId[linkId]);
    return contacts ? FirstUsersOwnContact(*contacts) : CRecordSchema::kNoRecord;
}

} // namespace

CAccountingGeneralPage::CAccountingGeneralPage(CRecord* pRecord, const CAccountingSheetSettings& settings)
    : CRecordEntryPage(pRecord, IDD_ACCOUNTING_GENERAL_PAGE), m_settings(settings)
{
    AddPageFields({af::kAnimal, af::kContact, af::kDate, af::kDescription, af::kNum, af::kCategory,
                   af::kNetExpense, af::kIsExpense, af::kPaid, af::kDatePaid, af::kVatRate, af::kVatCode,
                   af::kUserContact});
}

// Missing account settings count as VAT switched off.
BOOL CAccountingGeneralPage::VatEnabled() const
{
    return m_settings.accounts && m_settings.accounts->m_bVatEnabled;
}

BOOL CAccountingGeneralPage::AutoNumbering() const
{
    return m_settings.accounts && m_settings.accounts->m_bAutoInvoiceNumbers;
}

BOOL CAccountingGeneralPage::IsIncomeChosen()
{
    return IsDlgButtonChecked(IDC_ACCOUNTING_INCOME) == BST_CHECKED;
}

// The fields are declared before the base class initialises the page and labelled after it. Then
// the fixed fields are locked and the handlers are run once by hand, so that the enabled states
// match the loaded record.
BOOL CAccountingGeneralPage::OnInitDialog()
{
    m_animalSelector.m_strHintPrefix = SubstitutedTerms(kAnimalHint);
    m_contactSelector.m_strHintPrefix = SubstitutedTerms(kContactHint);
    m_userSelector.m_strHintPrefix = SubstitutedTerms(kUserHint);
    DeclareLink(this, IDC_ACCOUNTING_ANIMAL, af::kAnimal, m_animalSelector, kPartySelectorFlags, 0, 0,
                nullptr, "d-uniq", nullptr);
    DeclareLink(this, IDC_ACCOUNTING_CONTACT, af::kContact, m_contactSelector, kPartySelectorFlags, 0, 0,
                nullptr, "d-uniq", nullptr);
    DeclareLink(this, IDC_ACCOUNTING_USER, af::kUserContact, m_userSelector, kUserSelectorFlags, 0, 0,
                nullptr, "d-uniq", "d-c-aha");
    DeclareDate(this, IDC_ACCOUNTING_DATE, af::kDate, &m_btnDate);
    DeclareDate(this, IDC_ACCOUNTING_DATE_PAID, af::kDatePaid, &m_btnDatePaid);
    DeclareText(this, IDC_ACCOUNTING_DESCRIPTION, af::kDescription, &m_editDescription, nullptr);
    const BOOL result = CRecordEntryPage::OnInitDialog();
    LabelLink(this, IDC_ACCOUNTING_ANIMAL, af::kAnimal, m_animalSelector, kPartySelectorFlags, 0, 0, nullptr,
              "d-uniq", nullptr);
    LabelLink(this, IDC_ACCOUNTING_CONTACT, af::kContact, m_contactSelector, kPartySelectorFlags, 0, 0,
              nullptr, "d-uniq", nullptr);
    LabelLink(this, IDC_ACCOUNTING_USER, af::kUserContact, m_userSelector, kUserSelectorFlags, 0, 0, nullptr,
              "d-uniq", "d-c-aha");

    // The box is not stored in the record: it starts ticked each time the page opens.
    CheckDlgButton(IDC_ACCOUNTING_VAT_AUTO, BST_CHECKED);
    // A caller that opened the sheet for a given animal, contact or user locks that link;
    // RefreshState below follows the change of these members.
    m_animalSelector.m_bEnabled = (m_nEntryFlags & kAnimalFixed) == 0;
    m_contactSelector.m_bEnabled = (m_nEntryFlags & kContactFixed) == 0;
    m_userSelector.m_bEnabled = (m_nEntryFlags & kUserFixed) == 0;
    m_animalSelector.RefreshState();
    m_contactSelector.RefreshState();
    m_userSelector.RefreshState();

    // While a flag is set, its handler returns at once. They are cleared here, when the controls
    // hold the record's values, and the calls below then do the work.
    m_bSuppressSide = m_bSuppressPaid = m_bSuppressVatAuto = false;
    OnSideChanged();
    OnPaidChanged();
    OnVatAutoChanged();
    // A record that already has a code keeps it together with its own rate, even if the list now
    // gives that code another rate.
    if (GetRecord()->IsFieldEmpty(af::kVatCode, CFieldType::kCurrentValues))
        ApplyVatCode(m_vatChooser.GetSelName());
    CheckDlgButton(IDC_ACCOUNTING_NUM_AUTO, (m_nEntryFlags & kNoAutoNumber) ? BST_UNCHECKED : BST_CHECKED);
    m_bSuppressNumber = false;
    OnNumberChanged();
    // Cleared last, after the VAT code and rate edits have been written. While it is set,
    // Recalculate returns early, so opening a record does not replace the VAT shown from its
    // stored amounts.
    m_bSuppressRecalculation = false;
    SetHints();
    return result;
}

void CAccountingGeneralPage::SetHints()
{
    auto* hints = dynamic_cast<CHintCtrl*>(GetHints());
    if (!hints) return;
    for (const CItemHint& hint : kItemHints)
        hints->AddHintForItem(this, int(hint.id), SubstitutedTerms(hint.text));
}

// Runs in both directions: from the record into the controls on loading, and back on OK. The side
// is worked out before the amounts and the rest, which take it as an argument.
void CAccountingGeneralPage::DoDataExchange(CDataExchange* pDX)
{
    CRecordEntryPage::DoDataExchange(pDX);
    CRecord* pRecord = GetRecord();
    ExchangeLink(pDX, IDC_ACCOUNTING_ANIMAL, af::kAnimal, m_animalSelector);
    ExchangeLink(pDX, IDC_ACCOUNTING_CONTACT, af::kContact, m_contactSelector);
    ExchangeLink(pDX, IDC_ACCOUNTING_USER, af::kUserContact, m_userSelector);
    ExchangeDate(pDX, IDC_ACCOUNTING_DATE, af::kDate, &m_btnDate);
    ExchangeText(pDX, IDC_ACCOUNTING_DESCRIPTION, af::kDescription, &m_editDescription, nullptr);

    // The two radio buttons share their group with the income chooser, so they are set one by one.
    BOOL expense = pRecord->GetFieldInt(af::kIsExpense, 0, CFieldType::kCurrentValues) != 0;
    if (pDX->m_bSaveAndValidate) {
        // Anything but a ticked income button counts as an expense.
        expense = !IsIncomeChosen();
        pRecord->SetFieldFlag(af::kIsExpense, expense);
    } else {
        CheckDlgButton(IDC_ACCOUNTING_INCOME, expense ? BST_UNCHECKED : BST_CHECKED);
        CheckDlgButton(IDC_ACCOUNTING_EXPENSE, expense ? BST_CHECKED : BST_UNCHECKED);
    }

    ExchangeAmounts(pDX, expense);
    ExchangeRest(pDX, expense);
}

// Cancelling after a stopped OK returns the invoice number which that OK had taken, so that it
// does not leave a gap in the sequence.
void CAccountingGeneralPage::OnCancel()
{
    if (!m_strTakenNumber.IsEmpty() && m_settings.accounts)
        m_settings.accounts->GiveBackInvoiceNumber(m_strTakenNumber);
    // Emptied so that the same number cannot be given back a second time.
    m_strTakenNumber.Empty();
    CRecordEntryPage::OnCancel();
}

// The question about the missing user comes last, so it is put once the payment check has passed
// and not again for each earlier mistake.
void CAccountingGeneralPage::ExchangeRest(CDataExchange* pDX, BOOL expense)
{
    CRecord* pRecord = GetRecord();
    ExchangeInvoiceNumber(pDX, expense);
    CString text = pRecord->GetFieldTextOrDefault(af::kVatRate, "", CFieldType::kCurrentValues);
    DDX_Text(pDX, IDC_ACCOUNTING_VAT_RATE, text);
    if (pDX->m_bSaveAndValidate) StoreFieldText(af::kVatRate, text, "");
    text = pRecord->GetFieldTextOrDefault(af::kVatCode, "", CFieldType::kCurrentValues);
    DDX_Text(pDX, IDC_ACCOUNTING_VAT_CODE, text);
    if (pDX->m_bSaveAndValidate) StoreFieldText(af::kVatCode, text, "");
    ExchangePayment(pDX);
    ExchangeCategories(pDX, expense);
    ExchangeVatCode(pDX);
    if (pDX->m_bSaveAndValidate) AskAboutMissingUser(pDX, expense);
}

// On loading, the VAT is derived as gross less net: 120.00 gross and 100.00 net show 20.00. With
// VAT off the same record shows 120.00 and a VAT of 0.00. On saving, the gross is rebuilt as net
// plus VAT and the other side is emptied.
void CAccountingGeneralPage::ExchangeAmounts(CDataExchange* pDX, BOOL expense)
{
    CRecord& record = *GetRecord();
    const CAmountFields& side = SideAmounts(expense);
    if (!pDX->m_bSaveAndValidate) {
        // With VAT off the amount shown is the gross, the VAT nothing; the record is not touched, so that
        // merely opening it cannot change what it stores.
        const CCurrencyAmount gross = FieldAmount(record, side.gross);
        CCurrencyAmount net = FieldAmount(record, side.net);
        if (!VatEnabled() && gross.m_bHasValue) net = gross;
        DDX_CurrencyAmount(pDX, IDC_ACCOUNTING_NET, net);
        CCurrencyAmount vat;
        // With neither amount present the VAT edit stays blank instead of showing a zero.
        if (gross.m_bHasValue || net.m_bHasValue)
            AmountFromHundredths(AmountHundredths(gross) - AmountHundredths(net), vat);
        DDX_CurrencyAmount(pDX, IDC_ACCOUNTING_VAT, vat);
        // Kept as the edit displays it, so that a save can tell whether the user changed the
        // amount.
        GetDlgItemText(IDC_ACCOUNTING_NET, m_strShownAmount);
        m_bShownExpense = expense;
        // The exchange runs more than once on the same page, but the calculator button is to be
        // attached once.
        if (!m_btnNet.m_hWnd) DDX_CalculatorButton(pDX, IDC_ACCOUNTING_NET, m_btnNet);
        if (!m_btnVat.m_hWnd)
            DDX_CalculatorButton(pDX, IDC_ACCOUNTING_VAT, m_btnVat,
                                 SubstitutedTerms("Enter the amount of ~vat~ here."));
        return;
    }
    CString typed;
    GetDlgItemText(IDC_ACCOUNTING_NET, typed);
    // With VAT off, a record stored as net 100.00, VAT 20.00 and gross 120.00 shows 120.00. Saving
    // that text would turn it into net 120.00 with no VAT, so an unchanged amount on an unchanged
    // side leaves the three stored values alone. A record without a net amount does not qualify
    // and is written in full.
    const BOOL untouched = !VatEnabled() && typed == m_strShownAmount && expense == m_bShownExpense &&
                           FieldAmount(record, side.net).m_bHasValue;
    CCurrencyAmount net;
    DDX_CurrencyAmount(pDX, IDC_ACCOUNTING_NET, net);
    const CAmountFields& other = SideAmounts(!expense);
    // A record that switched sides would otherwise keep its old amounts and count as both income
    // and expense.
    for (int fieldId : {other.net, other.gross, other.vat})
        if (!record.IsFieldEmpty(fieldId, CFieldType::kCurrentValues)) record.ClearField(fieldId);
    if (!net.m_bHasValue) {
        ShowWarningMsg(nullptr, 0, "%s", kAccountingNoAmountMessage);
        pDX->PrepareEditCtrl(IDC_ACCOUNTING_NET);
        // Fail leaves by an exception, so nothing after it runs and the sheet stays open at the
        // control prepared above.
        pDX->Fail();
    }
    if (untouched) return;
    CCurrencyAmount vat;
    DDX_CurrencyAmount(pDX, IDC_ACCOUNTING_VAT, vat);
    // A blank VAT is stored as a real zero, so the three fields of the side have a value together.
    if (!vat.m_bHasValue) AmountFromHundredths(0, vat);
    CCurrencyAmount gross;
    // The sum is made in whole hundredths: 100.00 and 20.00 become 10000 + 2000 = 12000, or
    // 120.00. A sum that an amount cannot hold is refused before any of the three fields is
    // written.
    if (!AmountFromHundredths(AmountHundredths(net) + AmountHundredths(vat), gross)) {
        ShowWarningMsg(nullptr, 0, "%s", "The amount and its ~vat~ together are too large.");
        pDX->PrepareEditCtrl(IDC_ACCOUNTING_VAT);
        pDX->Fail();
    }
    record.SetFieldCurrency(side.net, net);
    record.SetFieldCurrency(side.vat, vat);
    record.SetFieldCurrency(side.gross, gross);
}

// On saving, a blank number on an income is replaced by the next one when both the tick box and
// the account settings allow it. The edit itself stays blank, so a second OK comes the same way
// and finds the number kept in m_strTakenNumber.
void CAccountingGeneralPage::ExchangeInvoiceNumber(CDataExchange* pDX, BOOL expense)
{
    CString number = GetRecord()->GetFieldTextOrDefault(af::kNum, "", CFieldType::kCurrentValues);
    DDX_Text(pDX, IDC_ACCOUNTING_NUM, number);
    if (!pDX->m_bSaveAndValidate) return;
    // A number made of spaces counts as none and can still be assigned automatically.
    number.Trim();
    // A number taken here stays this record's when a later check stops the save: the next OK stores it.
    if (number.IsEmpty() && !expense && IsDlgButtonChecked(IDC_ACCOUNTING_NUM_AUTO) == BST_CHECKED &&
        AutoNumbering()) {
        // A stopped OK is pressed again: each pass gives the same number.
        if (m_strTakenNumber.IsEmpty()) m_strTakenNumber = m_settings.accounts->TakeNextInvoiceNumber();
        number = m_strTakenNumber;
    } else if (!m_strTakenNumber.IsEmpty() && number != m_strTakenNumber && m_settings.accounts) {
        // Since the stopped OK the record became an expense or was given a number of its own.
        m_settings.accounts->GiveBackInvoiceNumber(m_strTakenNumber);
        // Forgotten once returned; a later OK that needs an automatic number takes a fresh one.
        m_strTakenNumber.Empty();
    }
    StoreFieldText(af::kNum, number, "");
}

// Loading shows the date whatever the paid flag says. Saving keeps a date just for a paid record
// and insists on one there.
void CAccountingGeneralPage::ExchangePayment(CDataExchange* pDX)
{
    CRecord& record = *GetRecord();
    int paid = record.GetFieldInt(af::kPaid, 0, CFieldType::kCurrentValues) ? 1 : 0;
    DDX_Check(pDX, IDC_ACCOUNTING_PAID, paid);
    if (!pDX->m_bSaveAndValidate) {
        ExchangeDate(pDX, IDC_ACCOUNTING_DATE_PAID, af::kDatePaid, &m_btnDatePaid);
        return;
    }
    record.SetFieldFlag(af::kPaid, paid != 0);
    if (!paid) {
        // An unpaid record must not keep the date of a payment that was unticked.
        if (!record.IsFieldEmpty(af::kDatePaid, CFieldType::kCurrentValues)) record.ClearField(af::kDatePaid);
        return;
    }
    ExchangeDate(pDX, IDC_ACCOUNTING_DATE_PAID, af::kDatePaid, &m_btnDatePaid);
    // Tested on the record after the exchange, so this sees what was really stored from the edit.
    if (record.IsFieldEmpty(af::kDatePaid, CFieldType::kCurrentValues)) {
        ShowWarningMsg(nullptr, 0, "%s", kAccountingNoPaymentDateMessage);
        pDX->PrepareEditCtrl(IDC_ACCOUNTING_DATE_PAID);
        pDX->Fail();
    }
}

// Loading fills both choosers, so the user can switch sides and find a usable category there.
// Saving reads the chooser of the chosen side alone.
void CAccountingGeneralPage::ExchangeCategories(CDataExchange* pDX, BOOL expense)
{
    CRecord& record = *GetRecord();
    const CString category = record.GetFieldTextOrDefault(af::kCategory, "", CFieldType::kCurrentValues);
    // A category the caller fixed is kept as given, whether the list holds it or not.
    const BOOL fixed = (m_nEntryFlags & kCategoryFixed) != 0;
    // Returning here leaves the record's category untouched by whatever the disabled chooser
    // displays.
    if (fixed && pDX->m_bSaveAndValidate) return;
    struct
    {
        BOOL expense;
        CNamedItemChooser& chooser;
        CNamedItemType* list;
        UINT id, buttonId;
        LPCTSTR defaultName;
    } sides[] = {
        {FALSE, m_incomeChooser, m_settings.incomeTypes, IDC_ACCOUNTING_INCOME_CATEGORY,
         IDC_ACCOUNTING_INCOME_CATEGORY_BUTTON, kDefaultIncomeCategory},
        {TRUE, m_expenseChooser, m_settings.expenseTypes, IDC_ACCOUNTING_EXPENSE_CATEGORY,
         IDC_ACCOUNTING_EXPENSE_CATEGORY_BUTTON, kDefaultExpenseCategory},
    };
    for (auto& side : sides) {
        // A side without a list is passed over, and its chooser is left as it is.
        if (!side.list || (pDX->m_bSaveAndValidate && side.expense != expense)) continue;
        // The other side's chooser offers its own list's default: the category names the record's side.
        CString value = category.IsEmpty() || side.expense != expense ? CString(side.defaultName) : category;
        ExchangeListChooser(side.chooser, *side.list, pDX, side.id, side.buttonId, value, m_settings.context,
                            0);
        // On loading, a category that the chooser did not show, such as one missing from the list,
        // is written into the combo as plain text so the user still sees it.
        if (pDX->m_bSaveAndValidate)
            StoreFieldText(af::kCategory, value, "");
        else if (side.chooser.m_combo.GetWindowTextLength() == 0)
            side.chooser.m_combo.SetWindowText(value);
    }
}

// The record stores a code while the chooser works with entry names, so loading searches the list
// for the entry with that code. The record is not written here: the code and rate are saved from
// their own edits in ExchangeRest.
void CAccountingGeneralPage::ExchangeVatCode(CDataExchange* pDX)
{
    if (!m_settings.vatCodes) return;
    CString name = kStandardVatCode;
    const CString code = GetRecord()->GetFieldTextOrDefault(af::kVatCode, "", CFieldType::kCurrentValues);
    if (!pDX->m_bSaveAndValidate && !code.IsEmpty()) {
        BOOL found = FALSE;
        CVatCodeItem item;
        CString entry, entryText;
        // The first entry with the code wins. Entries whose text cannot be read as a VAT code are
        // skipped.
        for (POSITION pos = m_settings.vatCodes->m_items.GetStartPosition(); pos && !found;) {
            m_settings.vatCodes->m_items.GetNextAssoc(pos, entry, entryText);
            if (item.FromText(entryText) && item.m_strCode == code) {
                name = entry;
                found = TRUE;
            }
        }
        // This is a warning and no more: the chooser falls back to the standard entry, while the
        // edit goes on showing the record's own code.
        if (!found)
            ShowWarningMsg(nullptr, 0, SubstitutedTerms(kAccountingUnknownVatCodeMessage), code.GetString());
    }
    // The current selection is handed back in, so that saving does not reset the chooser to the
    // standard entry.
    if (pDX->m_bSaveAndValidate) name = m_vatChooser.GetSelName();
    ExchangeListChooser(m_vatChooser, *m_settings.vatCodes, pDX, IDC_ACCOUNTING_VAT_CHOOSER,
                        IDC_ACCOUNTING_VAT_CHOOSER_BUTTON, name, m_settings.context,
                        CNamedItemChooser::kEmptyAccepted | CNamedItemChooser::kUnchecked);
}

// The user may save without a user contact, but has to say so each time; any answer but Yes stops
// the save and keeps the sheet open.
void CAccountingGeneralPage::AskAboutMissingUser(CDataExchange* pDX, BOOL expense)
{
    if (!GetRecord()->IsFieldEmpty(af::kUserContact, CFieldType::kCurrentValues)) return;
    if (!AskYesNoDefaultNo(nullptr, 0, "%s",
                           expense ? kAccountingNoUserExpenseQuestion : kAccountingNoUserIncomeQuestion))
        pDX->Fail();
}

void CAccountingGeneralPage::EnableItem(UINT nId, BOOL enable)
{
    // A control that the dialog does not have is passed over.
    if (CWnd* item = GetDlgItem(int(nId))) item->EnableWindow(enable);
}

// A fixed category also locks the two side buttons, since switching sides would leave the record
// with a category from the wrong list.
void CAccountingGeneralPage::EnableSide()
{
    const BOOL unfixed = (m_nEntryFlags & kCategoryFixed) == 0;
    const BOOL income = IsIncomeChosen();
    m_incomeChooser.Enable(income && unfixed);
    m_expenseChooser.Enable(!income && unfixed);
    EnableItem(IDC_ACCOUNTING_INCOME, unfixed);
    EnableItem(IDC_ACCOUNTING_EXPENSE, unfixed);
    EnableItem(IDC_ACCOUNTING_INCOME_TYPES, income && unfixed);
    EnableItem(IDC_ACCOUNTING_EXPENSE_TYPES, !income && unfixed);
}

void CAccountingGeneralPage::OnSideChanged()
{
    if (m_bSuppressSide) return;
    EnableSide();
    // The rules for the invoice number differ between income and expense, so they are applied
    // again for the new side.
    OnNumberChanged();
}

void CAccountingGeneralPage::OnPaidChanged()
{
    if (m_bSuppressPaid) return;
    const BOOL paid = IsDlgButtonChecked(IDC_ACCOUNTING_PAID) == BST_CHECKED;
    EnableItem(IDC_ACCOUNTING_DATE_PAID_LABEL, paid);
    EnableItem(IDC_ACCOUNTING_DATE_PAID, paid);
    // The button may not exist yet when this runs, so its window is checked first.
    if (m_btnDatePaid.m_hWnd) m_btnDatePaid.EnableWindow(paid);
}

// The VAT edit is open for typing just when VAT is enabled and the automatic box is unticked. The
// code, rate and chooser follow the VAT setting alone, because they are of use in both modes.
void CAccountingGeneralPage::OnVatAutoChanged()
{
    if (m_bSuppressVatAuto) return;
    const BOOL vat = VatEnabled();
    const BOOL typed = vat && IsDlgButtonChecked(IDC_ACCOUNTING_VAT_AUTO) != BST_CHECKED;
    EnableItem(IDC_ACCOUNTING_VAT, typed);
    if (m_btnVat.m_hWnd) m_btnVat.EnableWindow(typed);
    for (UINT nId : {IDC_ACCOUNTING_VAT_AUTO, IDC_ACCOUNTING_VAT_CODE, IDC_ACCOUNTING_VAT_CODE_LABEL,
                     IDC_ACCOUNTING_VAT_RATE, IDC_ACCOUNTING_VAT_RATE_LABEL})
        EnableItem(nId, vat);
    m_vatChooser.Enable(vat);
    // Ticking the box again replaces a VAT typed by hand with the calculated one; in the other
    // cases Recalculate returns without a change.
    Recalculate();
}

// An expense takes a typed number and has no automatic one. For an income the tick box is open
// while the number is blank and the accounts number automatically, and a ticked box then locks the
// edit. To type a number the user unticks the box first; the first character typed disables the
// box, and clearing the edit enables it again.
void CAccountingGeneralPage::OnNumberChanged()
{
    if (m_bSuppressNumber) return;
    if (!IsIncomeChosen()) {
        EnableItem(IDC_ACCOUNTING_NUM, TRUE);
        EnableItem(IDC_ACCOUNTING_NUM_AUTO, FALSE);
        return;
    }
    CString number;
    GetDlgItemText(IDC_ACCOUNTING_NUM, number);
    number.Trim();
    const BOOL automatic = number.IsEmpty() && AutoNumbering();
    EnableItem(IDC_ACCOUNTING_NUM_AUTO, automatic);
    EnableItem(IDC_ACCOUNTING_NUM,
               !(automatic && IsDlgButtonChecked(IDC_ACCOUNTING_NUM_AUTO) == BST_CHECKED));
}

void CAccountingGeneralPage::OnAmountChanged()
{
    if (!m_bSuppressRecalculation) Recalculate();
}

// Writes the VAT for the net amount and rate now in the edits. Whatever cannot be read or computed
// leaves the VAT edit as it was, which matters because this runs on each keystroke, when an amount
// may be half typed.
void CAccountingGeneralPage::Recalculate()
{
    if (m_bSuppressRecalculation || !VatEnabled() ||
        IsDlgButtonChecked(IDC_ACCOUNTING_VAT_AUTO) != BST_CHECKED)
        return;
    CString text;
    GetDlgItemText(IDC_ACCOUNTING_NET, text);
    CCurrencyAmount net;
    if (!net.Parse(text, PositiveDataEntryCurrencyFormat, NegativeDataEntryCurrencyFormat,
                   CCurrencySettings()))
        return;
    GetDlgItemText(IDC_ACCOUNTING_VAT_RATE, text);
    // Only the leading run of the number counts, so that "17.5%" reads as 17.5.
    int length = 0;
    // The cast to BYTE keeps characters above 127 from reaching isdigit as negative values, for
    // which it is undefined.
    while (length < text.GetLength() &&
           (isdigit(BYTE(text[length])) || text[length] == '-' || text[length] == '.'))
        ++length;
    CFixedDecimal rate;
    // A blank rate, or one that starts with other text, is not parsed and leaves the rate at its
    // default; it is not treated as an error.
    if (length > 0 && !rate.Parse(text.Left(length))) return;
    CCurrencyAmount vat;
    if (!ComputeVatAmount(net, rate, vat)) return;
    SetDlgItemText(IDC_ACCOUNTING_VAT, AmountEntryText(vat));
}

// Copies an entry's code and rate into the edits. A name that is empty or not in the list leaves
// both as they are. Setting the rate text raises the edit's change notification, which leads
// through OnAmountChanged to a new VAT.
void CAccountingGeneralPage::ApplyVatCode(const CString& name)
{
    CVatCodeItem code;
    if (!m_settings.vatCodes || !ReadVatCode(*m_settings.vatCodes, name, code)) return;
    SetDlgItemText(IDC_ACCOUNTING_VAT_CODE, code.m_strCode);
    SetDlgItemText(IDC_ACCOUNTING_VAT_RATE, code.m_rate.FormatPercent());
}

void CAccountingGeneralPage::OnVatCodeChosen()
{
    CString name;
    const int row = m_vatChooser.m_combo.GetCurSel();
    // Taken from the selected row, because the combo's own text is not yet updated while the
    // selection-change notification is being handled. With no row selected the name stays empty
    // and nothing is applied.
    if (row >= 0) m_vatChooser.m_combo.GetLBText(row, name);
    ApplyVatCode(name);
}

// Opens the list editor for one side, starting at the entry its chooser has selected.
void CAccountingGeneralPage::ConfigureCategories(BOOL income)
{
    CNamedItemType* list = income ? m_settings.incomeTypes : m_settings.expenseTypes;
    CNamedItemChooser& chooser = income ? m_incomeChooser : m_expenseChooser;
    if (!list) return;
    CNamedItemsDlg dialog(m_settings.context, IDD_CONFIGURE_NAME_LIST, this);
    dialog.m_strSingular = list->GetSingularName();
    dialog.m_strPlural = list->GetPluralName();
    dialog.m_strHelp = list->GetHelpText();
    dialog.m_bNoProperties = TRUE;
    dialog.m_bPlainList = TRUE;
    CString selected;
    // The chooser is refilled just when the editor reports success, and it then selects the entry
    // picked there.
    if (ConfigureNamedList(*list, dialog, m_settings.context, selected, chooser.GetSelName()))
        chooser.Fill(selected);
}

void CAccountingGeneralPage::OnIncomeTypes()
{
    // The click and the update handler build the same command with the same arguments, so the
    // button's state and its action follow one rule.
    CAccountingTypesCommand(*this, IDC_ACCOUNTING_INCOME_TYPES, TRUE).Run();
}

void CAccountingGeneralPage::OnExpenseTypes()
{
    CAccountingTypesCommand(*this, IDC_ACCOUNTING_EXPENSE_TYPES, FALSE).Run();
}

void CAccountingGeneralPage::OnUpdateIncomeTypes(CCmdUI* pCmdUI)
{
    CAccountingTypesCommand(*this, IDC_ACCOUNTING_INCOME_TYPES, TRUE).UpdateUI(pCmdUI);
}

void CAccountingGeneralPage::OnUpdateExpenseTypes(CCmdUI* pCmdUI)
{
    CAccountingTypesCommand(*this, IDC_ACCOUNTING_EXPENSE_TYPES, FALSE).UpdateUI(pCmdUI);
}

BOOL CAccountingTypesCommand::IsEnabled()
{
    auto& page = *static_cast<CAccountingGeneralPage*>(m_pOwner);
    // The types of a side can be edited while that side is chosen and the category is not fixed,
    // the same rule by which EnableSide sets the buttons. Both operands of the comparison are
    // exactly TRUE or FALSE.
    return CCommand::IsEnabled() && (page.m_nEntryFlags & CAccountingGeneralPage::kCategoryFixed) == 0 &&
           page.IsIncomeChosen() == m_bIncome;
}

void CAccountingTypesCommand::Execute()
{
    // The cast holds because the page passes itself as the owner wherever it builds this command.
    static_cast<CAccountingGeneralPage*>(m_pOwner)->ConfigureCategories(m_bIncome);
}

// The pages are members of the sheet and are added by address, so they last as long as it does.
// They share one record, and the order of the AddPage calls is the order of the tabs.
CAccountingEntrySheet::CAccountingEntrySheet(CRecord* pRecord, BOOL bNewRecord, int nEntryFlags,
                                             LPCTSTR pszCaption, CWnd* pParentWnd,
                                             const CAccountingSheetSettings& settings)
    : CRecordEntrySheet(pRecord, bNewRecord, nEntryFlags, pszCaption, pParentWnd),
      m_general(pRecord, settings), m_notes(pRecord, IDD_RECORD_NOTES_PAGE),
      m_userFields(pRecord, IDD_RECORD_USER_FIELDS_PAGE), m_admin(pRecord, IDD_RECORD_ADMIN_PAGE)
{
    AddPage(&m_general);
    AddPage(&m_notes);
    AddPage(&m_userFields);
    AddPage(&m_admin);
}

// The defaults are put into the record before the base class initialises the sheet, so the pages
// load them like any other value. Existing records are left alone, and so is a new record's field
// that the caller already filled, such as the date of a booked fee.
BOOL CAccountingEntrySheet::OnInitDialog()
{
    CRecord* pRecord = GetRecord();
    if (m_bNewRecord && pRecord && pRecord->IsFieldEmpty(af::kDate, CFieldType::kCurrentValues)) {
        CPartialDate today;
        today.SetToday();
        pRecord->SetFieldDate(af::kDate, today);
    }
    if (m_bNewRecord && pRecord && pRecord->IsFieldEmpty(af::kUserContact, CFieldType::kCurrentValues)) {
        const int own = FirstOwnContact(*pRecord);
        // Without an own contact the field stays empty, and the general page asks about it on OK.
        if (own != CRecordSchema::kNoRecord) pRecord->SetFieldLink(af::kUserContact, own);
    }
    return CRecordEntrySheet::OnInitDialog();
}
