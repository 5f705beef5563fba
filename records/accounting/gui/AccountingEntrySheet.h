#pragma once
// The accounting entry sheet: the General page (income or expense with its category, date, invoice
// number, the net amount with its VAT, the description, the other party, the user, the animal and the
// payment), then the common Notes, User Fields and Admin pages.
//
// The page keeps the six amount fields consistent: it stores net, VAT and gross on the side the record
// belongs to (income or expense) and clears the other side's three.

#include "records/accounting/AccountingCompletion.h"
#include "ui/config/gui/NamedItemChooser.h"
#include "ui/controls/gui/MyEdit.h"
#include "ui/dialogs/Command.h"
#include "ui/entry/RecordPages.h"
#include "ui/entry/RecordEntrySheet.h"
#include "ui/entry/RecordSelector.h"
#include "ui/values/gui/CalculatorButton.h"
#include "ui/values/gui/DateButton.h"

// What the sheet reads and changes beside the record: the database's accounts settings and lists.
using CAccountingSheetSettings = CAccountingSettings;

class CAccountingGeneralPage : public CRecordEntryPage
{
    DECLARE_DYNAMIC(CAccountingGeneralPage)
public:
    // Entry flags: the animal, the other party or the user fixed; income or expense and the category
    // fixed; the invoice number's Auto box starting unticked.
    static constexpr int kAnimalFixed = 0x1;
    static constexpr int kContactFixed = 0x2;
    static constexpr int kUserFixed = 0x4;
    static constexpr int kCategoryFixed = 0x8;
    static constexpr int kNoAutoNumber = 0x10;

    CAccountingGeneralPage(CRecord* pRecord, const CAccountingSheetSettings& settings);

    BOOL OnInitDialog() override;
    // Cancel gives back the invoice number an OK that was stopped took, when no other was taken since.
    void OnCancel() override;

    // Income is chosen on the radio buttons.
    BOOL IsIncomeChosen();
    // Opens the Configure dialog of the income or expense types with the chooser's name chosen; after OK
    // the chooser offers the list anew with the name chosen when the dialog closed.
    void ConfigureCategories(BOOL income);

    CRecordSelector m_animalSelector;
    CRecordSelector m_contactSelector;
    CRecordSelector m_userSelector;
    CNamedItemChooser m_incomeChooser;
    CNamedItemChooser m_expenseChooser;
    CNamedItemChooser m_vatChooser;
    CMyEdit m_editDate;
    CDateButton m_btnDate;
    CMyEdit m_editDatePaid;
    CDateButton m_btnDatePaid;
    CMyEdit m_editDescription;
    CCalculatorButton m_btnNet;
    CCalculatorButton m_btnVat;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    void OnSideChanged();
    void OnPaidChanged();
    void OnVatAutoChanged();
    void OnNumberChanged();
    void OnAmountChanged();
    void OnVatCodeChosen();
    void OnIncomeTypes();
    void OnExpenseTypes();
    void OnUpdateIncomeTypes(CCmdUI* pCmdUI);
    void OnUpdateExpenseTypes(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    void ExchangeAmounts(CDataExchange* pDX, BOOL expense);
    // The exchange after the amounts; a failed check in it gives the invoice number taken up.
    void ExchangeRest(CDataExchange* pDX, BOOL expense);
    void ExchangeInvoiceNumber(CDataExchange* pDX, BOOL expense);
    void ExchangePayment(CDataExchange* pDX);
    void ExchangeCategories(CDataExchange* pDX, BOOL expense);
    void ExchangeVatCode(CDataExchange* pDX);
    void AskAboutMissingUser(CDataExchange* pDX, BOOL expense);
    // The VAT of the typed net amount at the typed rate, into the VAT edit, while VAT is used and worked
    // out; an unreadable net or rate leaves the VAT as it is.
    void Recalculate();
    // The code and rate of the chosen VAT code into their edits.
    void ApplyVatCode(const CString& name);
    void EnableSide();
    void EnablePayment();
    void EnableVat();
    void EnableNumber();
    BOOL VatEnabled() const;
    BOOL AutoNumbering() const;
    void EnableItem(UINT nId, BOOL enable);
    void SetHints();

    CAccountingSheetSettings m_settings;
    // Raised while the page changes its own controls, so that their change handlers leave them alone.
    bool m_bSuppressSide = true;
    bool m_bSuppressPaid = true;
    bool m_bSuppressVatAuto = true;
    bool m_bSuppressRecalculation = true;
    bool m_bSuppressNumber = true;
    // The amount text and side shown when the record was read: with VAT off the stored amounts are
    // written again only when the user changed either.
    CString m_strShownAmount;
    BOOL m_bShownExpense = FALSE;
    // The invoice number an OK took: a stopped OK keeps it for the next, so that a question answered No
    // leaves no gap in the invoices.
    CString m_strTakenNumber;
};

// "Income Types..." and "Expense Types...", each enabled while its side is chosen and the category is
// not fixed.
class CAccountingTypesCommand : public CCommand
{
public:
    CAccountingTypesCommand(CAccountingGeneralPage& page, UINT nId, BOOL income)
        : CCommand(&page, nId), m_bIncome(income)
    {
    }
    BOOL IsEnabled() override;
    void Execute() override;

private:
    BOOL m_bIncome;
};

class CAccountingEntrySheet : public CRecordEntrySheet
{
    DECLARE_DYNAMIC(CAccountingEntrySheet)
public:
    CAccountingEntrySheet(CRecord* pRecord, BOOL bNewRecord, int nEntryFlags, LPCTSTR pszCaption,
                          CWnd* pParentWnd, const CAccountingSheetSettings& settings);

    // A record being added starts on today's date when it has none.
    BOOL OnInitDialog() override;

    CAccountingGeneralPage m_general;
    CRecordNotesPage m_notes;
    CRecordUserFieldsPage m_userFields;
    CRecordAdminPage m_admin;
};

// The messages of the page's checks.
extern const char* const kAccountingNoAmountMessage;
extern const char* const kAccountingNoPaymentDateMessage;
extern const char* const kAccountingNoUserExpenseQuestion;
extern const char* const kAccountingNoUserIncomeQuestion;
extern const char* const kAccountingUnknownVatCodeMessage;
